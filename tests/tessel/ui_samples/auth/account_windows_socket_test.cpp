/*
 * Drives the account forms against a package server in the same process, over a real loopback
 * connection. The fixture connects a client socket, hands out a ZullAuthClient on it as the root
 * authentication service and builds the dialog and account windows. A test fills in a form, calls
 * its click handler and pumps engine frames until a dialog or error text appears, then checks what
 * the server has stored or mailed. The services and the event channel are shared by the whole
 * process, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "platform/config.h"
#include "support/frame_pump.h"
#include "support/package_server/package_server.h"
#include "support/temp_dir.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/account_windows_template.h"
#include "tessel/ui_samples/auth/client_connection_status_ui.h"
#include "tessel/ui_samples/auth/login_form_data.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {
namespace {

// The account forms against the package server over a real loopback connection.
class AccountFlows : public testing::Test {
 protected:
  // The connection must stand before the forms are used, so the constructor pumps frames until the
  // socket reports it. The event system and the event channel outlive a single test and are reset
  // before anything here subscribes.
  AccountFlows() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    socket->Connect("127.0.0.1", server.Port());
    EXPECT_TRUE(Pump([&] { return socket->IsConnected(); }));
    AccountWindowServices::Current().RootAuth = [this] { return auth; };
    zull = ZullUiTemplate::Build();
    windows = AccountWindowsTemplate::Build(&settings);
    restored = Zull::Events().SubscribeManual(ZullEventNames::RestoreLoginForm,
                                              [this](const std::any& a, const std::any&) {
                                                // The pointer form of any_cast gives null for
                                                // another type, so an event with a different payload
                                                // is skipped instead of throwing.
                                                if (const auto* form = std::any_cast<LoginFormData>(&a))
                                                  restoredForms.push_back(*form);
                                              });
  }
  // The handler and the RootAuth callback both capture this, so they must be gone before the
  // fixture is. The windows are destroyed while their services are still set. The last pump waits
  // for a condition that is never true, which gives the disconnect a tenth of a second of frames
  // to finish.
  ~AccountFlows() override {
    Zull::Events().Unsubscribe(ZullEventNames::RestoreLoginForm, restored);
    engine::DestroyImmediate(&windows.canvas->gameObject());
    engine::DestroyImmediate(&zull.canvas->gameObject());
    AccountWindowServices::Current() = {};
    socket->Disconnect();
    Pump([] { return false; }, 0.1);
  }

  // Waits for the next dialog and closes it.
  std::string NextDialog() {
    // A dialog that is already open ends the wait at once, so each one has to be closed before the
    // next is awaited. On a timeout the placeholder text makes the caller's comparison fail with a
    // readable message.
    auto& dialog = *zull.dialogBox;
    if (!Pump([&] { return dialog.gameObject().activeSelf(); })) return "(no dialog)";
    std::string text = dialog.Text->text();
    dialog.CloseDialog();
    return text;
  }
  bool LoadingShown() { return zull.loading->gameObject().activeSelf(); }
  // Shows the form again, since a successful registration hides it, and sends it with the password
  // "longsword" in both fields. It does not wait: the caller has to pump frames to see the answer.
  void Register(const std::string& username, const std::string& email) {
    auto& form = *windows.registration;
    form.gameObject().SetActive(true);
    form.Username->SetText(username);
    form.Password->SetText("longsword");
    form.RepeatPassword->SetText("longsword");
    form.Email->SetText(email);
    form.OnRegisterClick();
  }

  bool Pump(const std::function<bool()>& done, double realSeconds = 5) {
    return support::PumpFrames(engine, done, realSeconds);
  }

  // The order of these members matters. auth is built from socket and settings from dir, and
  // destruction runs backwards, so the socket and the server go while the engine still exists.
  engine::Engine engine;
  support::PackageServer server{platform::Config::Default().AesSalt()};
  std::shared_ptr<Networking::ClientSocketWs> socket = std::make_shared<Networking::ClientSocketWs>();
  std::shared_ptr<ZullAuthClient> auth = std::make_shared<ZullAuthClient>(socket);
  support::TempDir dir;
  platform::StoredSettings settings{dir / "settings.db"};
  ZullUiTemplate zull;
  AccountWindowsTemplate windows;
  EventsChannel::HandlerRef restored;
  std::vector<LoginFormData> restoredForms;
};

TEST_F(AccountFlows, RegisterThenConfirmTheMailedCode) {
  Register("Sigrid", "sigrid@fjord.no");
  // Checked before any further frame is pumped, while the registration still waits for its answer.
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(NextDialog(), "Registration successful!");
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(windows.registration->gameObject().activeSelf());
  // A successful registration passes the new name on to the login form but leaves the password
  // empty.
  ASSERT_EQ(restoredForms.size(), 1u);
  EXPECT_EQ(restoredForms[0].Username, "Sigrid");
  EXPECT_EQ(restoredForms[0].Password, "");
  ASSERT_NE(server.PasswordOf("Sigrid"), nullptr);
  EXPECT_EQ(*server.PasswordOf("Sigrid"), "longsword");
  ASSERT_EQ(server.Mails().size(), 1u);

  auto& confirm = *windows.emailConfirm;
  confirm.gameObject().SetActive(true);
  confirm.Code->SetText("wrong");
  confirm.OnConfirmClick();
  EXPECT_EQ(NextDialog(), "Confirmation failed: Invalid confirmation code");
  EXPECT_TRUE(confirm.gameObject().activeSelf());

  int confirmedEvents = 0;
  // Subscribed after the refused code, so the count covers the accepted one alone.
  auto counted = EmailConfirmUi::OnEmailConfirmed.Add([&] { ++confirmedEvents; });
  confirm.Code->SetText(server.Mails()[0].Code);
  confirm.OnConfirmClick();
  EXPECT_EQ(NextDialog(), "Email confirmed successfully");
  EXPECT_FALSE(confirm.gameObject().activeSelf());
  EXPECT_EQ(confirmedEvents, 1);
  EXPECT_TRUE(server.IsConfirmed("Sigrid"));
}

TEST_F(AccountFlows, RegistrationFailuresStayInTheFormWithTheirText) {
  Register("Sigrid", "sigrid@fjord.no");
  NextDialog();
  // Only the name is repeated and the address is new, so the refusal must come from the name.
  Register("Sigrid", "other@fjord.no");
  auto& error = *windows.registration->ErrorText;
  ASSERT_TRUE(Pump([&] { return error.gameObject().activeSelf(); }));
  EXPECT_EQ(error.text(), "Username is already taken");

  // A refusal that carries no text is no success either.
  server.FailRegistrationsWithoutText();
  Register("Astrid", "astrid@fjord.no");
  // If the error from the attempt above were still showing, this wait would end at once and the
  // check below would see the old text. Sending the form again therefore has to hide it first.
  ASSERT_TRUE(Pump([&] { return error.gameObject().activeSelf(); }));
  EXPECT_EQ(error.text(), "Unknown error");
  EXPECT_TRUE(windows.registration->gameObject().activeSelf());
  EXPECT_FALSE(zull.dialogBox->gameObject().activeSelf());
  // The one event comes from the first, successful registration; neither refusal adds another.
  EXPECT_EQ(restoredForms.size(), 1u);
}

TEST_F(AccountFlows, ResetThePasswordWithTheMailedCode) {
  Register("Sigrid", "sigrid@fjord.no");
  NextDialog();
  auto& reset = *windows.passwordReset;
  reset.gameObject().SetActive(true);
  // The spaces and capitals must be gone by the time the mail is addressed, as the check of To
  // below shows.
  reset.Email->SetText("  Sigrid@Fjord.NO ");
  reset.OnSendCodeClick();
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(NextDialog(), "Reset code has been sent to the provided e-mail address.");
  // The first mail is the confirmation code from the registration, so the reset code is in the
  // second.
  ASSERT_EQ(server.Mails().size(), 2u);
  EXPECT_EQ(server.Mails()[1].To, "sigrid@fjord.no");

  reset.ResetCode->SetText("0000");
  reset.Password->SetText("battleaxe");
  reset.PasswordRepeat->SetText("battleaxe");
  reset.OnResetClick();
  EXPECT_EQ(NextDialog(), "Invalid code");
  EXPECT_EQ(*server.PasswordOf("Sigrid"), "longsword");

  // Only the code is replaced: the refused attempt must have left both password fields filled.
  reset.ResetCode->SetText(server.Mails()[1].Code);
  reset.OnResetClick();
  EXPECT_EQ(NextDialog(), "Password changed successfully");
  EXPECT_EQ(*server.PasswordOf("Sigrid"), "battleaxe");
  EXPECT_FALSE(reset.gameObject().activeSelf());
  // The first event came from the registration. The one from the reset carries no name.
  ASSERT_EQ(restoredForms.size(), 2u);
  EXPECT_EQ(restoredForms[1].Username, "");

  // The form is hidden by now, but the click handler is called directly and still works.
  reset.Email->SetText("nobody@fjord.no");
  reset.OnSendCodeClick();
  EXPECT_EQ(NextDialog(), "No user with such an e-mail address");
}

TEST_F(AccountFlows, LampTellsAClosedConnectionFromOneNeverStarted) {
  const auto fresh = std::make_shared<Networking::ClientSocketWs>();
  std::shared_ptr<Networking::IClientSocket> watched = fresh;
  // Captures watched by reference, so that assigning another socket below changes what the next
  // lamp is given.
  AccountWindowServices::Current().TierConnection = [&](int32_t) { return watched; };
  // Builds a new lamp for each reading, gives it one frame to look up its connection, and removes
  // it. The text is therefore what a lamp finds when it starts, not what a later status change
  // told it. It is copied before the label is destroyed.
  const auto lampText = [&] {
    auto& go =
        ui::build::Rect("Lamp", windows.canvas->gameObject(), ui::Placement::Centre({0, 0}, {100, 40}));
    auto& lamp = go.AddComponent<ClientConnectionStatusUi>();
    lamp.Text = engine::Ref<ui::Label>(&go.AddComponent<ui::Label>());
    engine.Step(1.0 / 30);
    std::string text = lamp.Text->text();
    engine::DestroyImmediate(&go);
    return text;
  };
  EXPECT_EQ(lampText(), "Unknown");
  watched = socket;
  EXPECT_EQ(lampText(), "Connected");
  socket->Disconnect();
  // Pumps frames until the status has really changed, because the next lamp reads it only once.
  ASSERT_TRUE(Pump([&] { return socket->Status() == Networking::ConnectionStatus::Disconnected; }));
  EXPECT_EQ(lampText(), "Offline");
}

}  // namespace
}  // namespace Tessel::MasterServer
