#include "game/client/rate_us.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/client/rate_packet.h"
#include "game/network/player_account.h"
#include "game/services/i_loading_overlay.h"
#include "support/fake_root_connection.h"
#include "tessel/networking/incomming_message.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::IncommingMessage;
using Tessel::Networking::ResponseCallback;
using Tessel::Networking::ResponseStatus;
using vellgard_test::FakeRootConnection;

class RecordingOverlay final : public ILoadingOverlay {
 public:
  std::vector<std::string> events;
  std::function<void()> retry;
  void Show(const std::string& text, const std::string& label, std::function<void()> action) override {
    events.push_back(text + " / " + label);
    retry = std::move(action);
  }
  void Hide() override { events.push_back("hide"); }
};

TEST(RatePacketTest, WritesStarsThenFeedback) {
  RatePacket packet;
  packet.Stars = 2;
  packet.Feedback = "Ok";
  EXPECT_EQ(packet.ToBytes(), (Bytes{0, 0, 0, 2, 0, 2, 'O', 'k'}));
}

class RateUsTest : public ::testing::Test {
 protected:
  RateUsTest() {
    LoadingOverlay::Set(overlay);
    account.SetPlayer(std::make_shared<PlayerDbEntry>());
    dialog.laterPanel = engine::Ref<engine::GameObject>(&engine::GameObject::Create("later"));
    dialog.feedbackButton = engine::Ref<engine::GameObject>(&engine::GameObject::Create("send"));
    dialog.Setup(connection, [this] { ++storePageOpened; });
  }
  ~RateUsTest() override { LoadingOverlay::Reset(); }

  RatePacket Sent(std::size_t i) { return connection->Decrypted<RatePacket>(i); }

  engine::Engine world_;
  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  RateUs& dialog = engine::GameObject::Create("rate").AddComponent<RateUs>();
  int storePageOpened = 0;
};

TEST_F(RateUsTest, FiveStarsAfterTwoOpenTheStoreAndSaveWithoutFeedback) {
  dialog.Rate(2);
  EXPECT_EQ(dialog.confirmationText, "Selected: <b>2</b> = <b>Weak</b>");
  EXPECT_TRUE(connection->sent.empty());
  dialog.Rate(5);
  EXPECT_EQ(storePageOpened, 1);  // before the server answers
  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(connection->sent[0].opCode, 8);
  EXPECT_EQ(Sent(0).Stars, 5);
  EXPECT_EQ(Sent(0).Feedback, "");
  connection->Answer(0, ResponseStatus::Success, {});
  EXPECT_EQ(account.PlayerData()->GivenRating, 5);
  EXPECT_EQ(overlay->events, (std::vector<std::string>{"Saving / Retry", "hide"}));
}

TEST_F(RateUsTest, FailedSaveShowsRetryThatOnlyHidesTheOverlay) {
  dialog.OnInputEntered("Too hard");
  EXPECT_TRUE(dialog.feedbackButton->activeSelf());
  dialog.OnInputEntered("");
  EXPECT_FALSE(dialog.feedbackButton->activeSelf());
  dialog.Rate(1);
  dialog.OnInputEntered("Too hard");
  dialog.OnClickSendFeedback();
  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(Sent(0).Stars, 1);
  EXPECT_EQ(Sent(0).Feedback, "Too hard");
  connection->Answer(0, ResponseStatus::Failed, Bytes{'n', 'o'});
  EXPECT_EQ(account.PlayerData()->GivenRating, 0);
  EXPECT_EQ(overlay->events,
            (std::vector<std::string>{"Saving / Retry", "hide", "Unable to save the rating / Retry"}));
  ASSERT_TRUE(overlay->retry);
  overlay->retry();
  EXPECT_EQ(overlay->events.back(), "hide");
  EXPECT_EQ(connection->sent.size(), 1u);  // retry sends nothing
  dialog.OnClickSendFeedback();            // the dialog is still there to try again
  EXPECT_EQ(connection->sent.size(), 2u);
}

}  // namespace
}  // namespace Vellgard
