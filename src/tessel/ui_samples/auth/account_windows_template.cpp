/*
 * Builds the account windows as widgets under one canvas object and returns a reference to each.
 * Build makes the root inactive, fills it form by form, adds the controller last, activates the
 * root and then hides the forms. The small helpers place the shared parts: titles, fields and
 * error lines are measured from a window's top, buttons from its bottom. Click handlers reach
 * their form through a Ref, so they do not depend on its lifetime.
 */
#include "tessel/ui_samples/auth/account_windows_template.h"

#include <string>

#include "ui/widget_builder.h"

namespace Tessel::MasterServer {

namespace {

const ui::Color kInk = ui::Color::FromBytes(236, 228, 210);
const ui::Color kError = ui::Color::FromBytes(230, 90, 80);
// Fields are 64 high, so a step of 84 leaves 20 between rows.
constexpr float kRow = 84;

engine::GameObject& Window(const char* name, engine::GameObject& canvas, float height) {
  auto& panel = ui::build::Picture(name, canvas, ui::Placement::Centre({0, 0}, {620, height}), "panel",
                                   ui::Color::White(), ui::Image::Type::Sliced);
  // Sliced drawing keeps this border unstretched, so one picture fits windows from 360 to 680
  // high.
  panel.sliceBorder = 16;
  return panel.gameObject();
}

void Title(engine::GameObject& window, const char* text) {
  auto& title =
      ui::build::Text("Title", window, ui::Placement::At({0.5f, 1}, {0, -40}, {560, 50}), text, 34, kInk);
  title.bold = true;
}

// A field at row `row` from the top (0 is the first below the title).
ui::InputField& Field(engine::GameObject& window, const char* name, int row, const char* hint,
                      bool masked = false) {
  // Offsets from the top edge are negative: row 0 lies at -110, row 3 at -110 - 3 * 84 = -362.
  auto& field = ui::build::TextInput(
      name, window, ui::Placement::At({0.5f, 1}, {0, -110 - row * kRow}, {520, 64}), hint, 28);
  if (masked) field.contentType = ui::InputField::ContentType::Password;
  return field;
}

ui::Label& ErrorLine(engine::GameObject& window, float y) {
  auto& label =
      ui::build::Text("Error", window, ui::Placement::At({0.5f, 1}, {0, y}, {540, 80}), "", 24, kError);
  // Messages are shown as they are, with no markup read from them.
  label.richText = false;
  return label;
}

ui::Button& Button(engine::GameObject& window, const char* name, const char* caption, float x, float y) {
  // Anchored to the bottom edge, so y counts upwards. Two buttons at x -130 and 130 are 260 apart
  // and 240 wide, which leaves 20 between them.
  return ui::build::TextButton(name, window, ui::Placement::At({0.5f, 0}, {x, y}, {240, 70}), caption,
                               "button", 28);
}

ui::Toggle& RememberToggle(engine::GameObject& window, int row) {
  auto& box = ui::build::Picture("Remember", window,
                                 ui::Placement::At({0.5f, 1}, {-230, -110 - row * kRow}, {48, 48}),
                                 "input_field", ui::Color::White(), ui::Image::Type::Sliced);
  box.sliceBorder = 8;
  auto& tick = ui::build::Picture("Checkmark", box.gameObject(), ui::Placement::Stretch(10), "white",
                                  ui::Color::FromBytes(114, 198, 80));
  // The toggle sits on the box's own object, so the tick and the label are its children.
  auto& toggle = box.gameObject().AddComponent<ui::Toggle>();
  toggle.targetGraphic = engine::Ref<ui::Graphic>(&box);
  toggle.graphic = engine::Ref<ui::Graphic>(&tick);
  ui::build::Text("Label", box.gameObject(), ui::Placement::At({1, 0.5f}, {215, 0}, {200, 48}), "Remember me",
                  26, kInk, ui::TextAnchor::MiddleLeft);
  return toggle;
}

// Only the new-version button is handed over by reference. LoginUi finds its fields by object
// name, so the names given here must match the ones it looks for.
LoginUi& BuildLogin(engine::GameObject& canvas, platform::StoredSettings* settings) {
  auto& go = Window("Login Window", canvas, 560);
  Title(go, "Log in");
  Field(go, "Username", 0, "Username");
  Field(go, "Password", 1, "Password", true);
  RememberToggle(go, 2);
  // Placed below the toggle, whose row 2 lies at -110 - 2 * 84 = -278.
  ErrorLine(go, -335);
  Button(go, "Button", "Log in", 130, 60);
  auto& forgot = Button(go, "Forgot", "Forgot password", -130, 60);
  auto& newVersion = Button(go, "Get New Version", "Get new version", 0, 150);
  auto& login = go.AddComponent<LoginUi>();
  login.Settings = settings;
  login.GetNewVersionButton = engine::Ref<ui::Button>(&newVersion);
  // The handler keeps a Ref, not the address: once the form is gone, Get() gives null and the
  // click does nothing.
  const engine::Ref<LoginUi> self(&login);
  forgot.onClick.AddPermanent([self] {
    if (auto* window = self.Get()) window->OnPasswordForgotClick();
  });
  return login;
}

// Unlike the log-in form, this one gets its fields, error line and button by reference.
RegisterUi& BuildRegister(engine::GameObject& canvas) {
  auto& go = Window("Register Window", canvas, 680);
  Title(go, "Create an account");
  auto& registration = go.AddComponent<RegisterUi>();
  registration.Username = engine::Ref<ui::InputField>(&Field(go, "Username", 0, "Username"));
  registration.Email = engine::Ref<ui::InputField>(&Field(go, "Email", 1, "E-mail"));
  registration.Password = engine::Ref<ui::InputField>(&Field(go, "Password", 2, "Password", true));
  registration.RepeatPassword =
      engine::Ref<ui::InputField>(&Field(go, "RepeatPassword", 3, "Repeat password", true));
  // Row 3 is the last field at -362; in a window 680 high, -470 is 210 above the bottom, clear of
  // the button at 60.
  registration.ErrorText = engine::Ref<ui::Label>(&ErrorLine(go, -470));
  auto& button = Button(go, "Button", "Register", 0, 60);
  registration.RegisterButton = engine::Ref<ui::Button>(&button);
  const engine::Ref<RegisterUi> self(&registration);
  button.onClick.AddPermanent([self] {
    if (auto* window = self.Get()) window->OnRegisterClick();
  });
  return registration;
}

PasswordResetUi& BuildPasswordReset(engine::GameObject& canvas) {
  // Four rows reach -362, which in a window 640 high is 278 above the bottom, so both buttons at
  // 60 fit below.
  auto& go = Window("Password Reset Window", canvas, 640);
  Title(go, "Reset password");
  auto& reset = go.AddComponent<PasswordResetUi>();
  reset.Email = engine::Ref<ui::InputField>(&Field(go, "Email", 0, "E-mail"));
  reset.ResetCode = engine::Ref<ui::InputField>(&Field(go, "Code", 1, "Code from the e-mail"));
  reset.Password = engine::Ref<ui::InputField>(&Field(go, "Password", 2, "New password", true));
  reset.PasswordRepeat =
      engine::Ref<ui::InputField>(&Field(go, "PasswordRepeat", 3, "Repeat new password", true));
  reset.SendCodeButton = engine::Ref<ui::Button>(&Button(go, "Send Code", "Send code", -130, 60));
  reset.ResetButton = engine::Ref<ui::Button>(&Button(go, "Reset", "Reset", 130, 60));
  return reset;
}

EmailConfirmUi& BuildEmailConfirm(engine::GameObject& canvas) {
  // The single row at -110 is 250 above the bottom of a window this high.
  auto& go = Window("Email Confirmation Window", canvas, 360);
  Title(go, "Confirm your e-mail");
  auto& confirm = go.AddComponent<EmailConfirmUi>();
  confirm.Code = engine::Ref<ui::InputField>(&Field(go, "Code", 0, "Code from the e-mail"));
  auto& button = Button(go, "Confirm", "Confirm", 130, 60);
  auto& resend = Button(go, "Resend", "Send again", -130, 60);
  // The form gets only the resend button by reference; the confirm button is tied to it by its
  // click alone.
  confirm.ResendButton = engine::Ref<ui::Button>(&resend);
  const engine::Ref<EmailConfirmUi> self(&confirm);
  button.onClick.AddPermanent([self] {
    if (auto* window = self.Get()) window->OnConfirmClick();
  });
  resend.onClick.AddPermanent([self] {
    if (auto* window = self.Get()) window->OnResendClick();
  });
  return confirm;
}

QuickAuthUi& BuildQuickAuth(engine::GameObject& canvas) {
  auto& bar = ui::build::Picture("Quick Auth", canvas, ui::Placement::At({0.5f, 0}, {0, 80}, {680, 100}),
                                 "panel", ui::Color::White(), ui::Image::Type::Sliced);
  bar.sliceBorder = 16;
  auto& go = bar.gameObject();
  auto& quick = go.AddComponent<QuickAuthUi>();
  const engine::Ref<QuickAuthUi> self(&quick);
  // Each handler copies `self` and the member pointer, because it outlives this function; `go` is
  // used only while the button is made.
  const auto bind = [&](const char* name, const char* caption, float x, void (QuickAuthUi::*click)()) {
    auto& button =
        ui::build::TextButton(name, go, ui::Placement::Centre({x, 0}, {200, 70}), caption, "button", 28);
    button.onClick.AddPermanent([self, click] {
      if (auto* target = self.Get()) (target->*click)();
    });
  };
  // Centres 215 apart with a width of 200 leave gaps of 15; the three span 630 of the bar's 680.
  bind("Log In", "Log in", -215, &QuickAuthUi::OnLoginClick);
  bind("Register", "Register", 0, &QuickAuthUi::OnRegisterClick);
  bind("Guest", "Guest", 215, &QuickAuthUi::OnGuestAccessClick);
  return quick;
}

ClientConnectionStatusUi& BuildLamp(engine::GameObject& canvas) {
  auto& go = ui::build::Rect("Connection Status", canvas, ui::Placement::At({0, 1}, {150, -50}, {260, 50}));
  // serverType keeps its default of 0, so the lamp watches the root tier.
  auto& lamp = go.AddComponent<ClientConnectionStatusUi>();
  lamp.Image = engine::Ref<ui::Image>(
      &ui::build::Picture("Lamp", go, ui::Placement::At({0, 0.5f}, {20, 0}, {32, 32}), "white"));
  lamp.Text =
      engine::Ref<ui::Label>(&ui::build::Text("Text", go, ui::Placement::At({0, 0.5f}, {64, 0}, {200, 40}),
                                              "", 26, kInk, ui::TextAnchor::MiddleLeft));
  return lamp;
}

}  // namespace

AccountWindowsTemplate AccountWindowsTemplate::Build(platform::StoredSettings* settings,
                                                     engine::GameObject* parent) {
  AccountWindowsTemplate built;
  auto& go = ui::CreateUiObject("Account Windows", parent);
  // Inactive while it is filled, so the components do not run before their references are set.
  go.SetActive(false);
  auto& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  built.canvas = engine::Ref<ui::Canvas>(&canvas);
  built.lamp = engine::Ref<ClientConnectionStatusUi>(&BuildLamp(go));
  built.quickAuth = engine::Ref<QuickAuthUi>(&BuildQuickAuth(go));
  built.login = engine::Ref<LoginUi>(&BuildLogin(go, settings));
  built.registration = engine::Ref<RegisterUi>(&BuildRegister(go));
  built.passwordReset = engine::Ref<PasswordResetUi>(&BuildPasswordReset(go));
  built.emailConfirm = engine::Ref<EmailConfirmUi>(&BuildEmailConfirm(go));
  auto& controller = go.AddComponent<AuthUiController>();
  // Only the bar is set here. The controller's Awake looks up the four forms by type, so they must
  // exist before the object is made active.
  controller.QuickAuthUi = built.quickAuth;
  built.controller = engine::Ref<AuthUiController>(&controller);
  go.SetActive(true);
  // The forms wait hidden until a button opens them; each has made its references first.
  for (engine::GameObject* form : {&built.login->gameObject(), &built.registration->gameObject(),
                                   &built.passwordReset->gameObject(), &built.emailConfirm->gameObject()})
    form->SetActive(false);
  return built;
}

}  // namespace Tessel::MasterServer
