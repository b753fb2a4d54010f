/*
 * Shows the progress of one spawn request and, once it is finalized, asks for access to the new
 * room. Display stores the request, subscribes to its status and starts the timer that enables the
 * abort button, while Update redraws the status text. A negative status closes the window;
 * Finalized leads through GetFinalizationData to OnFinalizationDataRetrieved and the access
 * request. The timers carry a spawn id, so one started for an earlier request does nothing once
 * another is followed.
 */
#include "tessel/ui_samples/rooms/create_game_progress_ui.h"

#include <charconv>

#include "engine/game_object.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/rotating_image_ui.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

namespace {

const char* NameOf(SpawnStatus status) {
  switch (status) {
    case SpawnStatus::Killed:
      return "Killed";
    case SpawnStatus::Aborted:
      return "Aborted";
    case SpawnStatus::Aborting:
      return "Aborting";
    case SpawnStatus::None:
      return "None";
    case SpawnStatus::InQueue:
      return "InQueue";
    case SpawnStatus::StartingProcess:
      return "StartingProcess";
    case SpawnStatus::WaitingForProcess:
      return "WaitingForProcess";
    case SpawnStatus::ProcessRegistered:
      return "ProcessRegistered";
    case SpawnStatus::Finalized:
      return "Finalized";
  }
  // Reached by a value that no case names, so the status text still has something to show.
  return "Unknown";
}

void ShowAndLog(const std::string& text) {
  DialogBoxUi::ShowError(text);
  Logs::Error(text);
}

}  // namespace

void CreateGameProgressUi::OnEnable() {
  if (SetAsLastSiblingOnEnable) transform().SetAsLastSibling();
  // The window can be enabled many times; testing the held subscription keeps a single click
  // handler, so one press sends one abort.
  if (auto* button = AbortButton.Get(); button != nullptr && !abortClick_) {
    const engine::Ref<CreateGameProgressUi> self(this);
    abortClick_ = button->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnAbortClick();
    });
  }
}

void CreateGameProgressUi::OnDestroy() { statusChanged_.Reset(); }

void CreateGameProgressUi::Display(const std::shared_ptr<SpawnRequestController>& request) {
  // Dropped first, so that status changes of an earlier request no longer reach the window. A null
  // request ends here, with Request cleared and the window's visibility unchanged.
  statusChanged_.Reset();
  Request = request;
  if (request == nullptr) return;
  const engine::Ref<CreateGameProgressUi> self(this);
  statusChanged_ = request->StatusChanged().Add([self](SpawnStatus status) {
    if (auto* window = self.Get()) window->OnStatusChange(status);
  });
  gameObject().SetActive(true);
  if (auto* button = AbortButton.Get()) button->SetInteractable(false);
  StartTask(EnableAbortLater(request->SpawnId()));
  if (auto* label = StatusText.Get()) label->SetText(PleaseWaitText);
}

engine::Task CreateGameProgressUi::EnableAbortLater(int32_t spawnId) {
  co_await engine::WaitSeconds{EnableAbortAfterSeconds};
  // Say request 7 is shown and request 8 replaces it 4 seconds later. With the default delay, the
  // first timer ends at 10 seconds, finds 8 and leaves the button off; the second enables it at
  // 14.
  if (!Follows(spawnId)) co_return;
  if (auto* button = AbortButton.Get()) button->SetInteractable(true);
}

void CreateGameProgressUi::Update() {
  if (auto* image = RotatingImage.Get()) RotatingImageUi::Turn(image->transform(), 2);
  // Without a request the image still turns but the text stays. With one, the next update
  // overwrites the wait text set by Display.
  if (Request == nullptr) return;
  if (auto* label = StatusText.Get())
    label->SetText("Progress: " + std::to_string(static_cast<int32_t>(Request->Status())) + "/5 (" +
                   NameOf(Request->Status()) + ")");
}

void CreateGameProgressUi::OnStatusChange(SpawnStatus status) {
  // Negative statuses are handled alike: the player sees one message and the window closes.
  if (static_cast<int32_t>(status) < 0) {
    ShowAndLog("Game creation aborted");
    gameObject().SetActive(false);
    return;
  }
  // Intermediate statuses need no work here because Update reads them from the request.
  if (status != SpawnStatus::Finalized || Request == nullptr) return;
  const engine::Ref<CreateGameProgressUi> self(this);
  Request->GetFinalizationData([self](const std::optional<Networking::StringDictionary>& data,
                                      const std::optional<std::string>& error) {
    if (auto* window = self.Get()) window->OnFinalizationDataRetrieved(data, error);
  });
}

void CreateGameProgressUi::OnFinalizationDataRetrieved(
    const std::optional<Networking::StringDictionary>& data, const std::optional<std::string>& error) {
  if (!data) {
    ShowAndLog("Failed to retrieve completion data: " + error.value_or("Unknown error"));
    // The window stays open here; a negative status following the abort closes it through
    // OnStatusChange.
    if (Request != nullptr) Request->Abort();
    return;
  }
  const std::string* roomIdText = data->Find(std::string(ZullDictKeys::RoomId));
  if (roomIdText == nullptr) return Logs::Error("Game server finalized, but didn't include room id");
  int32_t roomId = 0;
  const auto [end, ec] = std::from_chars(roomIdText->data(), roomIdText->data() + roomIdText->size(), roomId);
  // The whole text must be a number: "12" gives 12, "12a" stops before its end, and an empty or
  // too large value sets ec.
  if (ec != std::errc{} || end != roomIdText->data() + roomIdText->size())
    return Logs::Error("Game server finalized with a room id that is not a whole number: " + *roomIdText);
  // Optional, unlike the room id: access is requested even when the entry is missing.
  const std::string* password = data->Find(std::string(ZullDictKeys::RoomPassword));
  Zull::Client().Rooms->GetAccess(
      roomId, password != nullptr ? *password : std::string(),
      [](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& accessError) {
        // A granted access goes on to the room connector through the rooms client.
        if (access == nullptr)
          ShowAndLog("Failed to get access to room: " + accessError.value_or("Unknown error"));
      });
}

void CreateGameProgressUi::OnAbortClick() {
  if (Request == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  StartTask(ForceCloseLater(Request->SpawnId()));
  if (auto* button = AbortButton.Get()) button->SetInteractable(false);
  // The callback holds only the button's reference, so it does not depend on the window when the
  // answer arrives.
  const engine::Ref<ui::Button> button = AbortButton;
  // A refused abort gives the button back for another try, while the force-close timer keeps
  // running.
  Request->Abort([button](bool successful, const std::optional<std::string>&) {
    if (auto* abort = button.Get(); abort != nullptr && !successful) abort->SetInteractable(true);
  });
}

engine::Task CreateGameProgressUi::ForceCloseLater(int32_t spawnId) {
  co_await engine::WaitSeconds{ForceCloseAfterAbortRequestTimeout};
  // This check also ensures that Request is not null for the abort below.
  if (!Follows(spawnId)) co_return;
  gameObject().SetActive(false);
  Request->Abort();
}

}  // namespace Tessel::MasterServer
