/*
 * Builds ready-made widgets under a parent object, each on top of a simpler one: Rect places an
 * object, Picture and Text add a component to it, and the button and input field combine these and
 * link the parts by reference. The returned references are to components on the new objects, so
 * callers can go on adjusting them.
 */
#include "ui/widget_builder.h"

#include "ui/canvas.h"

namespace ui::build {

engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, const Placement& at) {
  auto& go = CreateUiObject(name, &parent);
  // Dereferenced without a test: CreateUiObject must return an object that already has a
  // RectTransform.
  auto& rt = *go.GetComponent<RectTransform>();
  rt.anchorMin = at.anchorMin;
  rt.anchorMax = at.anchorMax;
  rt.pivot = at.pivot;
  rt.anchoredPosition = at.position;
  rt.sizeDelta = at.size;
  return go;
}

Image& Picture(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& sprite,
               Color color, Image::Type type) {
  auto& image = Rect(name, parent, at).AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  image.type = type;
  return image;
}

Label& Text(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& text,
            int fontSize, Color color, TextAnchor alignment) {
  auto& label = Rect(name, parent, at).AddComponent<Label>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

Button& TextButton(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& caption,
                   const std::string& sprite, int fontSize) {
  auto& image = Picture(name, parent, at, sprite, Color::White(), Image::Type::Sliced);
  // Button and image share one object, so the rectangle given for the picture is the button's too.
  auto& button = image.gameObject().AddComponent<Button>();
  // Lets the button's state tint the background; the caption keeps its own colour.
  button.targetGraphic = engine::Ref<Graphic>(&image);
  // The caption is a child stretched over the picture with a margin of 8, so it follows the
  // button's size.
  auto& label = Text("Text", image.gameObject(), Placement::Stretch(8), caption, fontSize);
  label.bold = true;
  return button;
}

InputField& TextInput(const std::string& name, engine::GameObject& parent, const Placement& at,
                      const std::string& placeholder, int fontSize) {
  auto& image = Picture(name, parent, at, "input_field", Color::White(), Image::Type::Sliced);
  image.sliceBorder = 8;
  auto& field = image.gameObject().AddComponent<InputField>();
  field.targetGraphic = engine::Ref<Graphic>(&image);
  const Color ink = Color::FromBytes(40, 34, 26);
  // Hint and typed text get the same margin, font size and alignment, so typing begins where the
  // hint stood. The hint uses the same ink at 0.45 alpha, and italics, to set it apart.
  auto& hint = Text("Placeholder", image.gameObject(), Placement::Stretch(12), placeholder, fontSize,
                    ink.WithAlpha(0.45f), TextAnchor::MiddleLeft);
  hint.italic = true;
  auto& text = Text("Text", image.gameObject(), Placement::Stretch(12), "", fontSize, ink, TextAnchor::MiddleLeft);
  // Typed text does not break at spaces when it grows wider than the field.
  text.wrap = false;
  // The field works on these two children through its references, so they are linked only once
  // both exist.
  field.textComponent = engine::Ref<Label>(&text);
  field.placeholder = engine::Ref<Graphic>(&hint);
  return field;
}

}  // namespace ui::build
