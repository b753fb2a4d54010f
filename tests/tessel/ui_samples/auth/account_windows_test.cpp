/*
 * Tests the account windows without a server, by replacing the application's services with ones
 * the test controls. Log-in requests are recorded together with their callbacks, so a test decides
 * when and how each is answered. The logged-in, logged-out and connected events are fixture
 * members raised by hand, and time passes only through engine.Step. Click handlers are called
 * directly and the checks read the labels, the dialog, the stored settings or the active flags of
 * the windows. The services and the event system are global, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "support/temp_dir.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/account_windows_template.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {
namespace {

using Networking::ConnectionStatus;

// One recorded log-in request. Keeping the callback lets a test answer it at once, too late or not
// at all.
struct LogInCall {
  std::string username;
  std::string password;
  std::string version;
  SuccessCallback callback;
};

// The account windows over the dialog window, with the device store in a temporary file and
// the application's services recorded.
class AccountWindows : public testing::Test {
 protected:
  AccountWindows() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    auto& services = AccountWindowServices::Current();
    // Stands in for the real log-in: it sends nothing and leaves the form waiting until a test
    // calls the stored callback.
    services.LogIn = [this](const std::string& u, const std::string& p, const std::string& v,
                            SuccessCallback cb) {
      logIns.push_back({u, p, v, std::move(cb)});
    };
    // The explicit return type is needed. Without it the lambda would return a copy, and the event
    // raised by a test would not be the one the windows listen to.
    services.LoggedInRoot = [this]() -> engine::Event<>& { return loggedIn; };
    services.LoggedOutRoot = [this]() -> engine::Event<>& { return loggedOut; };
    services.ConnectedToRoot = [this]() -> engine::Event<>& { return connected; };
    zull = ZullUiTemplate::Build();
    windows = AccountWindowsTemplate::Build(&settings);
  }
  // The windows are destroyed before the services are cleared, so they can still reach the
  // fixture's events while they go. The service callbacks capture this and must not outlive the
  // fixture.
  ~AccountWindows() override {
    engine::DestroyImmediate(&windows.canvas->gameObject());
    engine::DestroyImmediate(&zull.canvas->gameObject());
    AccountWindowServices::Current() = {};
    ui::EventSystem::Reset();
  }

  static void Type(const engine::Ref<ui::InputField>& field, const std::string& text) {
    field->SetText(text);
  }
  // The name must be that of a child of the login window that carries an InputField, since the
  // result is used without a check.
  ui::InputField& LoginField(const char* name) {
    return *windows.login->transform().Find(name)->gameObject().GetComponent<ui::InputField>();
  }
  ui::Label& LoginError() {
    return *windows.login->transform().Find("Error")->gameObject().GetComponent<ui::Label>();
  }
  ui::Toggle& RememberToggle() {
    return *windows.login->transform().Find("Remember")->gameObject().GetComponent<ui::Toggle>();
  }
  // The dialog shown now, or nothing.
  std::optional<std::string> Dialog() {
    // No value means that no dialog is open, which a test can tell from a dialog with an empty
    // text.
    if (!zull.dialogBox->gameObject().activeSelf()) return std::nullopt;
    return zull.dialogBox->Text->text();
  }
  // The extra frame lets the window finish whatever it does on being shown before a test types
  // into it.
  void OpenLogin() {
    windows.controller->ShowLoginWindow();
    engine.Step(1.0 / 30);
  }

  // The engine comes first so that it is destroyed last, and dir comes before settings because the
  // store's file lies in it.
  engine::Engine engine;
  support::TempDir dir;
  platform::StoredSettings settings{dir / "settings.db"};
  engine::Event<> loggedIn;
  engine::Event<> loggedOut;
  engine::Event<> connected;
  std::vector<LogInCall> logIns;
  ZullUiTemplate zull;
  AccountWindowsTemplate windows;
};

TEST_F(AccountWindows, LogInChecksBothLengthsAndSendsOnlyValidInput) {
  struct Case {
    const char* username;
    const char* password;
    std::optional<std::string> error;
  };
  // Three characters are the least for both fields: "ab" fails, "abc" and "cde" pass. When both
  // fail, the texts are joined by a line break. The space at the end of each text is part of what
  // is compared.
  const std::vector<Case> cases = {
      {"ab", "cd", "Username is too short \nPassword is too short "},
      {"ab", "cde", "Username is too short "},
      {"abc", "cd", "Password is too short "},
      {"abc", "cde", std::nullopt},
  };
  OpenLogin();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.username) + "/" + c.password);
    logIns.clear();
    LoginField("Username").SetText(c.username);
    LoginField("Password").SetText(c.password);
    windows.login->OnLoginClick();
    // The valid case follows a failing one, so it also shows that an old error is hidden again.
    EXPECT_EQ(LoginError().gameObject().activeSelf(), c.error.has_value());
    if (c.error) {
      EXPECT_EQ(LoginError().text(), *c.error);
      EXPECT_TRUE(logIns.empty());
    } else {
      ASSERT_EQ(logIns.size(), 1u);
      EXPECT_EQ(logIns[0].username, c.username);
      EXPECT_EQ(logIns[0].password, c.password);
      EXPECT_EQ(logIns[0].version, "0");
      // Answers the request so that the form is not left waiting.
      logIns[0].callback(true, std::nullopt);
    }
  }
}

TEST_F(AccountWindows, RememberMeStoresTheNameAndForgetsItWhenSwitchedOff) {
  OpenLogin();
  LoginField("Username").SetText("Sigrid");
  LoginField("Password").SetText("hunter2");
  RememberToggle().SetIsOn(true);
  windows.login->OnLoginClick();
  // The request has been recorded but not answered, so the choice is stored on the press itself
  // and not on a successful log-in.
  EXPECT_EQ(settings.GetInt("zull.auth.remember", -1), 1);
  EXPECT_EQ(settings.GetString("zull.auth.username"), "Sigrid");
  // The password is never kept.
  EXPECT_EQ(settings.GetString("zull.auth.password", "none"), "none");

  LoginField("Username").SetText("Sigrid");
  LoginField("Password").SetText("hunter2");
  windows.login->RestoreRememberedValues();
  EXPECT_TRUE(RememberToggle().isOn());
  // Restoring overwrites what was typed as long as a name is remembered.
  LoginField("Username").SetText("typed");
  windows.login->RestoreRememberedValues();
  EXPECT_EQ(LoginField("Username").text(), "Sigrid");

  RememberToggle().SetIsOn(false);
  LoginField("Password").SetText("hunter2");
  windows.login->OnLoginClick();
  // Both keys are removed and not merely set to 0 or an empty text. The restore below then finds
  // nothing to apply and leaves the typed name alone.
  EXPECT_FALSE(settings.HasKey("zull.auth.remember"));
  EXPECT_FALSE(settings.HasKey("zull.auth.username"));
  LoginField("Username").SetText("own text");
  windows.login->RestoreRememberedValues();
  EXPECT_FALSE(RememberToggle().isOn());
  EXPECT_EQ(LoginField("Username").text(), "own text");
}

TEST_F(AccountWindows, LogInWithoutAnAnswerGivesTheFormBackAfterTenSeconds) {
  OpenLogin();
  LoginField("Username").SetText("Sigrid");
  LoginField("Password").SetText("hunter2");
  windows.login->OnLoginClick();
  ASSERT_EQ(logIns.size(), 1u);
  auto& button = *windows.login->LoginButton;
  // The button is locked while an answer is awaited, which guards against a second press.
  EXPECT_FALSE(button.interactable());
  // 270 frames of 1/30 s are nine seconds, still inside the limit.
  for (int i = 0; i < 9 * 30; ++i) engine.Step(1.0 / 30);
  EXPECT_TRUE(windows.login->IsWaitingForAnswer());
  EXPECT_FALSE(LoginError().gameObject().activeSelf());
  // That makes 301 frames, a little over ten seconds. The one beyond 300 keeps rounding in the
  // summed frame times from deciding the result.
  for (int i = 0; i < 31; ++i) engine.Step(1.0 / 30);
  EXPECT_FALSE(windows.login->IsWaitingForAnswer());
  EXPECT_TRUE(button.interactable());
  EXPECT_TRUE(LoginError().gameObject().activeSelf());
  EXPECT_EQ(LoginError().text(), LoginUi::kNoAnswerText);

  // A late answer to the abandoned press changes nothing; a new press is answered.
  logIns[0].callback(false, "late");
  EXPECT_EQ(LoginError().text(), LoginUi::kNoAnswerText);
  // The timeout must have ended the first request completely, or this press would not produce a
  // second one.
  windows.login->OnLoginClick();
  ASSERT_EQ(logIns.size(), 2u);
  logIns[1].callback(false, "Outdated client version");
  EXPECT_EQ(LoginError().text(), "Outdated client version");
  EXPECT_TRUE(windows.login->GetNewVersionButton->gameObject().activeSelf());
  EXPECT_TRUE(button.interactable());
}

TEST_F(AccountWindows, RegistrationChecksEveryFieldBeforeSending) {
  struct Case {
    const char* name;
    const char* username;
    const char* password;
    const char* repeat;
    const char* email;
    std::string error;
  };
  // Each text needs at least four characters here, one more than the log-in form asks for. All
  // failures are listed together, in the order name, password, repeat, email. The second case has
  // lengths that just pass, so that only the differing passwords are reported.
  const std::vector<Case> cases = {
      {"three characters fail", "abc", "abc", "abc", "a@b",
       "Username too short\nPassword is too short\nEmail too short"},
      {"passwords differ", "abcd", "abcd", "abce", "a@bc", "Passwords don't match"},
      {"everything wrong", "", "x", "y", "",
       "Username too short\nPassword is too short\nPasswords don't match\nEmail too short"},
  };
  auto& form = *windows.registration;
  windows.controller->ShowRegisterWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(form.Username, c.username);
    Type(form.Password, c.password);
    Type(form.RepeatPassword, c.repeat);
    Type(form.Email, c.email);
    // ValidateInput does two things: it returns the verdict and shows the reasons in the form.
    EXPECT_FALSE(form.ValidateInput());
    EXPECT_TRUE(form.ErrorText->gameObject().activeSelf());
    EXPECT_EQ(form.ErrorText->text(), c.error);
  }
  // Four characters in each field is the lower edge, and "a@bc" just reaches it.
  Type(form.Username, "abcd");
  Type(form.Password, "abcd");
  Type(form.RepeatPassword, "abcd");
  Type(form.Email, "a@bc");
  EXPECT_TRUE(form.ValidateInput());
}

TEST_F(AccountWindows, PasswordResetShowsOnlyTheFirstFailingCheck) {
  struct Case {
    const char* name;
    const char* email;
    const char* code;
    const char* password;
    const char* repeat;
    const char* dialog;
  };
  // The checks run in the order matching passwords, password length, code, address. The first case
  // fails all four and shows only the first; the next ones mend one problem at a time. In the
  // last, "  @a  " has six characters and contains an @, but only two are left after trimming.
  const std::vector<Case> cases = {
      {"differing passwords win over everything", "", "", "ab", "abc", "Passwords do not match"},
      {"short password", "", "", "ab", "ab", "Password is too short"},
      {"no code", "bad", "", "abc", "abc", "Invalid code"},
      {"no @", "bad", "1234", "abc", "abc", "Invalid e-mail address provided"},
      {"too short after trimming", "  @a  ", "1234", "abc", "abc", "Invalid e-mail address provided"},
  };
  auto& form = *windows.passwordReset;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(form.Email, c.email);
    Type(form.ResetCode, c.code);
    Type(form.Password, c.password);
    Type(form.PasswordRepeat, c.repeat);
    form.OnResetClick();
    // No frame is stepped in between, so the form must open the dialog during the click itself.
    EXPECT_EQ(Dialog(), std::optional<std::string>(c.dialog));
    // Closed so that the next case cannot read this dialog as its own.
    zull.dialogBox->CloseDialog();
  }
  // Asking for a code checks the address alone. The code and passwords from the last case are
  // still filled in and play no part.
  Type(form.Email, "x");
  form.OnSendCodeClick();
  EXPECT_EQ(Dialog(), std::optional<std::string>("Invalid e-mail address provided"));
}

TEST_F(AccountWindows, LampShowsEachConnectionStatusInItsColour) {
  struct Case {
    ConnectionStatus status;
    const char* label;
    ui::Color color;
  };
  const std::vector<Case> cases = {
      {ConnectionStatus::Connecting, "Connecting", ui::Color::FromBytes(220, 160, 50)},
      {ConnectionStatus::Connected, "Connected", ui::Color::FromBytes(114, 198, 80)},
      {ConnectionStatus::Disconnected, "Offline", ui::Color::FromBytes(200, 60, 60)},
      {ConnectionStatus::None, "Unknown", ui::Color::FromBytes(90, 90, 90)},
  };
  auto& lamp = *windows.lamp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Called directly, so the mapping from status to text and colour is tested without any
    // connection.
    lamp.UpdateStatusView(c.status);
    EXPECT_EQ(lamp.Text->text(), c.label);
    EXPECT_EQ(lamp.Image->color, c.color);
    EXPECT_EQ(lamp.Text->color, c.color);
  }
  // With the flag off the label must keep its white, although Connected would otherwise turn it
  // green.
  lamp.ChangeTextColor = false;
  lamp.Text->color = ui::Color::White();
  lamp.UpdateStatusView(ConnectionStatus::Connected);
  EXPECT_EQ(lamp.Text->color, ui::Color::White());
}

TEST_F(AccountWindows, LampWatchesTheConnectionOfItsTier) {
  auto socket = std::make_shared<Networking::ClientSocketWs>();
  std::vector<int32_t> asked;
  AccountWindowServices::Current().TierConnection = [&](int32_t tier) {
    asked.push_back(tier);
    // Only tier 2 has a socket. A lamp that asked for another tier would get null and have nothing
    // to watch.
    return tier == 2 ? std::static_pointer_cast<Networking::IClientSocket>(socket) : nullptr;
  };
  // Taken before the lamp exists, so the last check can show that the lamp removed its own handler
  // and no other.
  const std::size_t listeners = socket->StatusChanged().Count();
  auto& go = ui::build::Rect("Lamp", windows.canvas->gameObject(), ui::Placement::Centre({0, 0}, {100, 40}));
  auto& lamp = go.AddComponent<ClientConnectionStatusUi>();
  // The tier and the label are set before the first frame, so that the lamp finds them when it
  // looks up its connection.
  lamp.serverType = 2;
  lamp.Text = engine::Ref<ui::Label>(&go.AddComponent<ui::Label>());
  engine.Step(1.0 / 30);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), 2);
  // Nothing has been asked of the new socket yet.
  EXPECT_EQ(lamp.Text->text(), "Unknown");
  EXPECT_EQ(lamp.Text->color, ui::Color::FromBytes(90, 90, 90));
  // Raised by hand: the socket never connects, and the lamp must follow the event without another
  // frame.
  socket->StatusChanged().Invoke(ConnectionStatus::Connecting);
  EXPECT_EQ(lamp.Text->text(), "Connecting");
  engine::DestroyImmediate(&go);
  // The destroyed lamp no longer listens.
  socket->StatusChanged().Invoke(ConnectionStatus::Connected);
  EXPECT_EQ(socket->StatusChanged().Count(), listeners);
}

TEST_F(AccountWindows, ControllerFollowsTheRootTiersConnectionLogInAndLogOut) {
  auto& shownOnLogIn = ui::build::Rect("Profile", windows.canvas->gameObject(), ui::Placement::Stretch());
  auto& hiddenOnLogOut = ui::build::Rect("Log Out", windows.canvas->gameObject(), ui::Placement::Stretch());
  // Hidden at the start, so that only the log-in can have made it visible. The other object stays
  // visible until the log-out.
  shownOnLogIn.SetActive(false);
  windows.controller->EnableObjectsOnLogIn = {engine::Ref<engine::GameObject>(&shownOnLogIn)};
  windows.controller->DisableObjectsOnLogout = {engine::Ref<engine::GameObject>(&hiddenOnLogOut)};
  auto& bar = windows.quickAuth->gameObject();
  OpenLogin();

  // The controller must react within the call, as no frame is stepped before the checks.
  loggedIn.Invoke();
  EXPECT_TRUE(shownOnLogIn.activeSelf());
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_FALSE(windows.login->gameObject().activeSelf());

  loggedOut.Invoke();
  EXPECT_TRUE(bar.activeSelf());
  EXPECT_FALSE(hiddenOnLogOut.activeSelf());

  // Hidden by hand, so that its return can only be due to the connected event.
  bar.SetActive(false);
  connected.Invoke();
  EXPECT_TRUE(bar.activeSelf());

  // The quick bar opens the forms while logged out.
  windows.quickAuth->OnRegisterClick();
  EXPECT_TRUE(windows.registration->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tessel::MasterServer
