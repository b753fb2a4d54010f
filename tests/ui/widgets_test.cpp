/*
 * Drives the input field, slider, toggles, dropdown and joystick through simulated pointer and key
 * events, then checks their values, callbacks and visible parts. Each test gets its own UiWorld,
 * whose canvas units equal screen pixels, so a box's position and size tell which points hit it.
 * The events go through the static EventSystem, which UiWorld resets at both ends of its life.
 * Callbacks append to vectors, so the tests can check how often a change was reported as well as
 * its value.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/joystick.h"
#include "ui/slider.h"
#include "ui/toggle.h"
#include "ui_test_support.h"

namespace ui {
namespace {

class Widgets : public testing::Test {
 protected:
  // Lives in the base class so that it is built before InputFieldTest's members, whose
  // initialisers already call Box on it.
  ui_test::UiWorld world;
};

class InputFieldTest : public Widgets {
 protected:
  InputFieldTest()
      : fieldObject(world.Box("Field", world.canvasObject, {100, 100}, {400, 60})),
        field(fieldObject.AddComponent<InputField>()) {
    auto& textObject = ui::CreateUiObject("Text", &fieldObject);
    label = &textObject.AddComponent<Label>();
    field.textComponent = engine::Ref<Label>(label);
    field.onEndEdit.AddPermanent([this](const std::string& t) { ended.push_back(t); });
  }
  // The field covers x 100 to 500 and y 100 to 160, so this point lies inside it.
  void Focus() { EventSystem::Tap({150, 130}); }

  // Must stay declared before field, which is initialised by adding a component to this object.
  engine::GameObject& fieldObject;
  InputField& field;
  Label* label = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndReturnOrKeypadEnterEndsTheEdit) {
  EventSystem::TypeText("ignored");
  EXPECT_EQ(field.text(), "");
  // The second round appends to the text left by the first, and the callback receives the whole
  // text, hence "ab" and then "abab".
  for (auto key : {engine::KeyCode::Return, engine::KeyCode::KeypadEnter}) {
    Focus();
    EXPECT_TRUE(field.isFocused());
    EventSystem::TypeText("ab");
    EventSystem::PressKey(key);
    EXPECT_FALSE(field.isFocused());
  }
  EXPECT_EQ(field.text(), "abab");
  EXPECT_EQ(ended, (std::vector<std::string>{"ab", "abab"}));
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditOnce) {
  Focus();
  EventSystem::TypeText("x");
  EventSystem::Tap({600, 1000});
  // The field has already lost focus here, so this tap must not report a second end.
  EventSystem::Tap({600, 1000});
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndLimitCountsCharacters) {
  field.characterLimit = 4;
  Focus();
  EventSystem::TypeText("h\xC3\xA9\n\x01llo");  // "hé", a break and a control character, "llo"
  // The limit of four is filled by h, é, l and l, which take five bytes. The break and the control
  // character are dropped without using up room, and the final o no longer fits.
  EXPECT_EQ(field.text(), "h\xC3\xA9ll");
  EventSystem::PressKey(engine::KeyCode::Backspace);
  EventSystem::PressKey(engine::KeyCode::Backspace);
  EventSystem::PressKey(engine::KeyCode::Backspace);
  EXPECT_EQ(field.text(), "h");
}

TEST_F(InputFieldTest, PasswordIsMaskedAndTypedMarkupStaysLiteral) {
  Focus();
  EventSystem::TypeText("<b>pw</b>");
  EXPECT_FALSE(label->richText);
  EXPECT_EQ(label->VisibleText(), "<b>pw</b>");
  field.contentType = InputField::ContentType::Password;
  // The literal is split because c is a hex digit and would otherwise be read as part of the \xA9
  // escape. Setting the text after the content type means the label is checked on text written in
  // password mode.
  field.SetText("s\xC3\xA9" "cret");
  // Six stars for seven bytes: the mask counts é once.
  EXPECT_EQ(label->text(), "******");
  EXPECT_EQ(field.text(), "s\xC3\xA9" "cret");
}

TEST_F(Widgets, SliderFollowsThePointerWithinItsRange) {
  auto& go = world.Box("Slider", world.canvasObject, {100, 100}, {400, 40});
  auto& slider = go.AddComponent<Slider>();
  auto& fill = ui::CreateUiObject("Fill", &go);
  slider.fillRect = engine::Ref<RectTransform>(fill.GetComponent<RectTransform>());
  slider.minValue = 0;
  slider.maxValue = 10;
  std::vector<float> changes;
  slider.onValueChanged.AddPermanent([&](float v) { changes.push_back(v); });
  EventSystem::PointerDown({400, 120});  // three quarters along
  EXPECT_FLOAT_EQ(slider.value(), 7.5f);
  // The fill shows the value as a fraction of the range, here 7.5 / 10, by moving its right
  // anchor.
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.75f);
  EventSystem::PointerMove({700, 120});  // past the end
  EventSystem::PointerUp({700, 120});
  EXPECT_FLOAT_EQ(slider.value(), 10);
  slider.wholeNumbers = true;
  slider.SetValue(3.4f);
  slider.SetValue(-5);
  // Releasing at the same point adds no second 10. Once whole numbers are on, 3.4 is rounded to 3,
  // and -5 is clamped to the minimum.
  EXPECT_EQ(changes, (std::vector<float>{7.5f, 10, 3, 0}));
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
  auto& groupObject = ui::CreateUiObject("Group", &world.canvasObject);
  groupObject.GetComponent<RectTransform>()->Stretch();
  auto& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The boxes span x 100 to 200, 250 to 350 and 400 to 500, so a tap at x 300 lands in the
    // middle of the second.
    auto& go = world.Box("Toggle" + std::to_string(i), groupObject, {100.0f + 150 * i, 100}, {100, 100});
    auto& check = ui::CreateUiObject("Check", &go);
    auto& t = go.AddComponent<Toggle>();
    t.graphic = engine::Ref<Graphic>(&check.AddComponent<Image>());
    t.group = engine::Ref<ToggleGroup>(&group);
    toggles.push_back(&t);
  }
  toggles[0]->SetIsOn(true);
  EventSystem::Tap({300, 150});  // the second one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(toggles[1]->graphic->gameObject().activeSelf());
  EXPECT_FALSE(toggles[0]->graphic->gameObject().activeSelf());
  EventSystem::Tap({300, 150});  // the only one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  // With this set, the same tap that was refused above turns the last toggle off.
  group.allowSwitchOff = true;
  EventSystem::Tap({300, 150});
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Widgets, DropdownListOpensAndChoosingAnOptionClosesIt) {
  auto& go = world.Box("Dropdown", world.canvasObject, {100, 800}, {300, 60});
  auto& caption = ui::CreateUiObject("Caption", &go).AddComponent<Label>();
  auto& dropdown = go.AddComponent<Dropdown>();
  dropdown.captionText = engine::Ref<Label>(&caption);
  dropdown.itemHeight = 50;
  dropdown.AddOptions({"Valhalla", "Jormungandr", "Naglfar"});
  std::vector<int> chosen;
  dropdown.onValueChanged.AddPermanent([&](int v) { chosen.push_back(v); });
  // Adding options shows the first one in the caption without any choice being made.
  EXPECT_EQ(caption.text(), "Valhalla");
  EventSystem::Tap({150, 830});
  ASSERT_TRUE(dropdown.IsExpanded());
  // Rows are 50 high and start at the dropdown's lower edge, y 800: the first spans 750 to 800,
  // the second 700 to 750, with 725 in its middle.
  EventSystem::Tap({150, 800 - 75});  // the second row of the list below the dropdown
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(caption.text(), "Jormungandr");
  EventSystem::Tap({150, 830});
  EventSystem::Tap({600, 100});  // outside: closes, keeps the value
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(Widgets, JoystickGivesClampedDirectionAndResetsOnRelease) {
  auto& go = world.Box("Stick", world.canvasObject, {100, 100}, {200, 200});
  auto& knob = ui::CreateUiObject("Knob", &go);
  auto& stick = go.AddComponent<Joystick>();
  stick.handle = engine::Ref<RectTransform>(knob.GetComponent<RectTransform>());
  stick.deadZone = 0.1f;
  // The stick's centre is (200, 200) and its radius 100, so an offset of 50 gives 0.5 and moves
  // the knob by 50.
  EventSystem::PointerDown({250, 200}, 0);  // half way to the right edge
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
  EXPECT_NEAR(stick.Vertical(), 0, 1e-5f);
  EXPECT_FLOAT_EQ(knob.GetComponent<RectTransform>()->anchoredPosition.x, 50);
  EventSystem::PointerMove({200, 290}, 0);
  EventSystem::PointerMove({200, 600}, 0);  // far above: length 1
  EXPECT_NEAR(stick.Vertical(), 1, 1e-5f);
  // An offset of 5 over the radius of 100 is 0.05, below the dead zone of 0.1.
  EventSystem::PointerMove({205, 200}, 0);  // inside the dead zone
  EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
  // Leaves the dead zone again, so that the zero direction after release comes from the reset and
  // not from the previous move.
  EventSystem::PointerMove({300, 300}, 0);
  EventSystem::PointerUp({300, 300}, 0);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
  EXPECT_EQ(knob.GetComponent<RectTransform>()->anchoredPosition, (Vector2{0, 0}));
}

}  // namespace
}  // namespace ui
