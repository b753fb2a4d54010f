/*
 * Splits a text into lines of styled runs, following bold, italic, color and size tags.
 * ParseRichText looks for an opening bracket, asks ReadTag whether a valid tag follows, keeps the
 * open tags in a stack and passes the text between them to Builder with the style the stack
 * yields. What is not accepted as a tag stays in the text as typed. PlainTextOf joins the runs
 * again, with a newline between lines.
 */
#include "ui/rich_text.h"

#include <charconv>
#include <optional>

namespace ui {

namespace {

constexpr int kMaxTextSize = 1000;

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing = false;
  TextStyle applied;  // for opening tags: the style after the tag
};

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// Reads the tag that starts at text[0] == '<' and ends at text[length - 1] == '>'.
std::optional<Tag> ReadTag(std::string_view body, const TextStyle& current) {
  // The body excludes both brackets. Bold is only a starting value, as each branch that returns a
  // tag sets the kind.
  Tag tag{TagKind::Bold, false, current};
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body;
  std::string_view value;
  const auto eq = body.find('=');
  if (eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = Unquote(body.substr(eq + 1));
  }
  // A closing tag that carries a value is refused, so it stays visible as text.
  if (tag.closing && eq != std::string_view::npos) return std::nullopt;
  if (name == "b" || name == "i") {
    if (eq != std::string_view::npos) return std::nullopt;
    tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    (name == "b" ? tag.applied.bold : tag.applied.italic) = true;
    return tag;
  }
  if (name == "color") {
    tag.kind = TagKind::Color;
    if (tag.closing) return tag;
    auto color = (!value.empty() && value.front() == '#') ? Color::FromHex(value) : Color::FromName(value);
    if (!color) return std::nullopt;
    tag.applied.color = *color;
    return tag;
  }
  if (name == "size") {
    tag.kind = TagKind::Size;
    if (tag.closing) return tag;
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character it cannot use, so the end is checked too: 12px reads
    // as 12 but leaves px over and is refused.
    if (ec != std::errc{} || end != value.data() + value.size() || size <= 0 || size > kMaxTextSize)
      return std::nullopt;
    tag.applied.size = size;
    return tag;
  }
  return std::nullopt;
}

class Builder {
 public:
  // Starting with one line keeps lines_.back() valid and makes an empty text yield one empty line.
  explicit Builder(std::vector<TextLine>& lines) : lines_(lines) { lines_.emplace_back(); }

  void Append(std::string_view chunk, const TextStyle& style) {
    std::size_t start = 0;
    while (start <= chunk.size()) {
      const auto nl = chunk.find('\n', start);
      const auto piece = chunk.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
      AppendToLine(piece, style);
      if (nl == std::string_view::npos) break;
      lines_.emplace_back();
      start = nl + 1;
    }
  }

 private:
  void AppendToLine(std::string_view piece, const TextStyle& style) {
    if (piece.empty()) return;
    auto& runs = lines_.back().runs;
    // Neighbouring pieces of equal style share a run, so a literal bracket joins the text before
    // it.
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text.append(piece);
    } else {
      runs.push_back({std::string(piece), style});
    }
  }

  std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
  std::vector<TextLine> lines;
  Builder out(lines);
  if (!richText) {
    out.Append(text, base);
    return lines;
  }
  // One stack of open tags; a closing tag ends the latest open tag of its kind.
  std::vector<Tag> open;
  // Rebuilds the style from the base, later tags overriding earlier ones. Each tag contributes
  // only the field of its own kind, so closing a size tag opened before a bold one restores the
  // size and leaves the text bold.
  auto current = [&]() -> TextStyle {
    TextStyle style = base;
    for (const auto& tag : open) {
      switch (tag.kind) {
        case TagKind::Color: style.color = tag.applied.color; break;
        case TagKind::Size: style.size = tag.applied.size; break;
        case TagKind::Bold: style.bold = true; break;
        case TagKind::Italic: style.italic = true; break;
      }
    }
    return style;
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto lt = text.find('<', pos);
    if (lt == std::string_view::npos) {
      out.Append(text.substr(pos), current());
      break;
    }
    out.Append(text.substr(pos, lt - pos), current());
    const auto gt = text.find('>', lt + 1);
    const auto nextLt = text.find('<', lt + 1);
    std::optional<Tag> tag;
    // Another opening bracket before the closing one means this one starts no tag, so a lone
    // less-than sign does not swallow a real tag further on.
    if (gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt)) {
      tag = ReadTag(text.substr(lt + 1, gt - lt - 1), current());
    }
    if (tag && tag->closing) {
      bool matched = false;
      for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->kind == tag->kind) {
          // A reverse iterator's base lies one past its element, so the next one's base is the
          // element to erase.
          open.erase(std::next(it).base());
          matched = true;
          break;
        }
      }
      if (!matched) tag.reset();
    } else if (tag) {
      open.push_back(*tag);
    }
    if (tag) {
      pos = gt + 1;
    } else {
      // Only the bracket is emitted and the scan resumes right after it, so the rest of a refused
      // tag is read as ordinary text.
      out.Append("<", current());
      pos = lt + 1;
    }
  }
  return lines;
}

std::string PlainTextOf(const std::vector<TextLine>& lines) {
  std::string plain;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) plain.push_back('\n');
    for (const auto& run : lines[i].runs) plain += run.text;
  }
  return plain;
}

}  // namespace ui
