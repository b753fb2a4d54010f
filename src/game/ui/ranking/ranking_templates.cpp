/*
 * Builds the ranking screen's object tree and wires it to the Ranking component. The root stays
 * inactive while the header, the scrolling list and the foot are made and their references stored,
 * and is activated last. BuildRow serves both the player's own row at the foot and, through
 * rowTemplate, the list rows that Ranking creates later when a reply arrives. Texts and sprites
 * start empty, since the first data fills them.
 */
#include "game/ui/ranking/ranking_templates.h"

#include "game/ui/chests/card_parts.h"
#include "game/ui/panel_parts.h"
#include "game/ui/ranking/ranking_player_entry.h"
#include "game/ui/screen_parts.h"
#include "ui/layout_group.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

// Shared by the list, which leaves this strip free, and the foot panel that stands in it.
constexpr float kFootHeight = 250;

// Returns a row with its references set and its object active, ready for Set.
RankingPlayerEntry& BuildRow(engine::GameObject& parent, const Placement& at, ui::Color tint) {
  auto& root = build::Picture("Row", parent, at, "panel", tint, ui::Image::Type::Sliced);
  // The row's pictures take no presses, so a drag that starts on a row reaches what lies behind
  // it.
  root.raycastTarget = false;
  auto& go = root.gameObject();
  // Held inactive until the references below are set, so the component does not start half wired.
  go.SetActive(false);
  auto& row = go.AddComponent<RankingPlayerEntry>();
  auto& order =
      build::Text("Order", go, Placement::At({0, 0.5f}, {56, 0}, {90, 80}), "", 40, PanelParts::kParchment);
  order.bold = true;
  auto& medal = build::Picture("Medal", go, Placement::At({0, 0.5f}, {56, 0}, {76, 76}), "");
  medal.raycastTarget = false;
  auto& head = build::Picture("Head", go, Placement::At({0, 0.5f}, {160, 0}, {80, 80}), "panel",
                              ui::Color::FromBytes(225, 185, 150), ui::Image::Type::Sliced);
  head.raycastTarget = false;
  // Each part covers the whole head and keeps its sprite's proportions. The order of the calls is
  // the drawing order: the helmet comes last and lies over hair and beard.
  auto part = [&](const std::string& name) {
    auto& image = build::Picture(name, head.gameObject(), Placement::Stretch(), "");
    image.raycastTarget = false;
    image.preserveAspect = true;
    return engine::Ref<ui::Image>(&image);
  };
  row.hairImage = part("Hair");
  row.beardImage = part("Beard");
  row.helmetImage = part("Helmet");
  // Starts 215 from the left, past the head, and is 375 narrower than the row. In a 680 wide row
  // that is 305, ending at 520 and leaving 160 for the kills.
  auto& name = build::Text("Name", go, {{0, 0.45f}, {1, 1}, {0, 0.5f}, {215, 0}, {-375, 0}}, "", 30,
                           ui::Color::White(), ui::TextAnchor::MiddleLeft);
  name.bold = true;
  name.wrap = false;
  // Uses the same columns as the name, in the lower half of the row.
  auto& rank = build::Text("Rank", go, {{0, 0}, {1, 0.5f}, {0, 0.5f}, {215, 0}, {-375, 0}}, "", 24,
                           ui::Color::FromBytes(240, 200, 90), ui::TextAnchor::MiddleLeft);
  rank.wrap = false;
  auto& kills =
      build::Text("Kills", go, Placement::At({1, 0.5f}, {-16, 0}, {140, 60}), "", 34, ui::Color::White());
  kills.bold = true;
  row.orderText = engine::Ref<ui::Label>(&order);
  row.orderImage = engine::Ref<ui::Image>(&medal);
  row.nameTxt = engine::Ref<ui::Label>(&name);
  row.rankTxt = engine::Ref<ui::Label>(&rank);
  row.killsTxt = engine::Ref<ui::Label>(&kills);
  go.SetActive(true);
  return row;
}

}  // namespace

engine::Ref<Ranking> RankingTemplates::Build(engine::GameObject& canvas,
                                             std::shared_ptr<IRootConnection> connection) {
  auto& root = PanelParts::InactiveRoot("Ranking", canvas);
  auto& ranking = root.AddComponent<Ranking>();
  ranking.SetConnection(std::move(connection));
  auto& content = ScreenParts::Content(root);
  ranking.closeButton = engine::Ref<ui::Button>(&ScreenParts::Header(content, "Ranking"));
  auto& caption = build::Text("Caption", content,
                              Placement::At({0.5f, 1}, {0, -ScreenParts::kHeaderHeight - 30}, {680, 40}),
                              "Best warriors by kills", 28, PanelParts::kParchment);
  caption.italic = true;
  auto& scroll = ScreenParts::List(content, kRowHeight * kShownRows + 20, 60, kFootHeight);
  auto& list = scroll.content->gameObject();
  auto& layout = list.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 8;
  layout.padding.top = 10;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // Stands 10 above the bottom and is 230 high, so it ends at 240, inside the 250 strip.
  auto& foot = build::Picture("You", content, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, kFootHeight - 20}},
                              "panel", ui::Color::FromBytes(70, 52, 36), ui::Image::Type::Sliced);
  // The own row is not among the list's entries, so clearing the list leaves it in place.
  auto& own = BuildRow(foot.gameObject(), Placement::At({0.5f, 1}, {0, -14}, {660, kRowHeight}),
                       ui::Color::FromBytes(95, 75, 50));
  auto& bar = CardParts::Bar("Progress", foot.gameObject(), Placement::At({0.5f, 0}, {0, 50}, {640, 36}),
                             ui::Color::FromBytes(200, 60, 50));
  auto& progress = build::Text("ProgressText", bar.gameObject(), Placement::Stretch(), "", 24);
  progress.bold = true;
  // Captures nothing, so it can be called long after Build has returned. The layout group arranges
  // the rows, which is why they all get the same placement.
  ranking.rowTemplate = [](engine::Transform& parent) -> RankingPlayerEntry& {
    return BuildRow(parent.gameObject(), Placement::Centre({0, 0}, {680, kRowHeight}),
                    ui::Color::FromBytes(52, 56, 72));
  };
  ranking.topPlayersT = engine::Ref<engine::Transform>(&list.transform());
  ranking.currentPlayer = engine::Ref<RankingPlayerEntry>(&own);
  ranking.currentPlayerKillProgress = engine::Ref<ui::Label>(&progress);
  ranking.currentPlayerKillProgressSlider = engine::Ref<ui::Slider>(&bar);
  // Takes the root's first child as the panel's content, so it has to run after the content is
  // created.
  ranking.ResetToDefaults();
  // Awake attaches the close handler and ignores an empty reference, so closeButton must be set by
  // now. The secondary and third close buttons are left empty here, and their handlers are skipped
  // in the same way.
  root.SetActive(true);
  return engine::Ref<Ranking>(&ranking);
}

}  // namespace Vellgard
