/*
 * Checks a list that shows data by filling rows cloned from a template object. Each fill reuses
 * the rows already there, adds copies only when the data is longer, and hides the surplus instead
 * of removing it. Hidden rows keep their last content and still turn up in iteration and searches.
 * The row type can be fixed on the list or given per call, and that choice also decides how a bad
 * index is reported.
 */
#include "tessel/utils/generic_ui_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/objects.h"

namespace Tessel::Utils {
namespace {

// A row's component: what the last fill or action left in it.
class Row : public engine::Behaviour {
 public:
  std::string text;
};

class GenericUIListTest : public testing::Test {
 protected:
  // The template already sits in the container and carries a Row, so its copies have one to fill
  // as well.
  GenericUIListTest()
      : container(engine::GameObject::Create("List")), row(engine::GameObject::Create("Row")) {
    row.transform().SetParent(&container.transform(), false);
    row.AddComponent<Row>();
  }
  // This body runs before the members are destroyed, so the engine is still there when the
  // container goes.
  ~GenericUIListTest() override { engine::DestroyImmediate(&container); }

  // Reads the active children in sibling order, which is how the tests see what a user would see.
  std::vector<std::string> Visible() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < container.transform().childCount(); ++i) {
      const auto& go = container.transform().GetChild(i).gameObject();
      if (go.activeSelf()) shown.push_back(go.GetComponent<Row>()->text);
    }
    return shown;
  }

  // Must precede the references below, whose initialisers create objects in this engine.
  engine::Engine engine;
  engine::GameObject& container;
  engine::GameObject& row;
};

TEST_F(GenericUIListTest, RowsAreReusedAcrossFillsAndSurplusRowsHide) {
  GenericUIList<std::string, Row> list(row, container.transform());
  // Constructing the list hides the template, so nothing shows before the first fill.
  EXPECT_FALSE(row.activeSelf());
  const auto fill = [&](const std::vector<std::string>& data) {
    list.Generate(data, [](const std::string& text, Row& r) { r.text = text; });
  };
  fill({"a", "b", "c"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"a", "b", "c"}));
  fill({"x"});
  EXPECT_EQ(Visible(), std::vector<std::string>{"x"});
  // Grows back to three by reactivating the two rows hidden by the previous fill.
  fill({"1", "2", "3"});
  EXPECT_EQ(Visible(), (std::vector<std::string>{"1", "2", "3"}));
  // The template is the first row: two copies in all.
  EXPECT_EQ(container.transform().childCount(), 3u);
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.GetObjectAt(0), &row);
  fill({});
  EXPECT_TRUE(Visible().empty());
}

TEST_F(GenericUIListTest, IterateAndFindVisitHiddenRowsWithTheirLastState) {
  GenericUIList<std::string> list(row, container.transform());
  list.Generate<Row>({"a", "b"}, [](const std::string& text, Row& r) { r.text = text; });
  // Asking for GameObject hands the transformer the row object itself. This shorter fill
  // overwrites the first row and hides the second, which keeps "b".
  list.Generate<engine::GameObject>(
      {"only"}, [](const std::string& text, engine::GameObject& go) { go.GetComponent<Row>()->text = text; });
  std::vector<std::string> seen;
  list.Iterate<Row>([&](Row& r) { seen.push_back(r.text); });
  EXPECT_EQ(seen, (std::vector<std::string>{"only", "b"}));
  Row* hidden = list.FindObject<Row>([](Row& r) { return r.text == "b"; });
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->gameObject().activeSelf());
  EXPECT_EQ(list.FindObject<Row>([](Row& r) { return r.text == "none"; }), nullptr);
}

TEST_F(GenericUIListTest, IndexPastTheRowsIsAnErrorWithoutARowTypeAndNothingWithOne) {
  GenericUIList<int> untyped(row, container.transform());
  // Only the template exists, so index 0 is the sole valid one.
  EXPECT_THROW(untyped.GetObjectAt(1), engine::ArgumentOutOfRangeException);
  GenericUIList<int, Row> typed(row, container.transform());
  EXPECT_EQ(typed.GetObjectAt(1), nullptr);
  // The template counts as a row even before any fill, so a search finds it.
  EXPECT_NE(typed.FindComponent([](Row&) { return true; }), nullptr);
}

TEST_F(GenericUIListTest, FailingTransformerStopsTheFillAndKeepsWhatWasDone) {
  GenericUIList<int, Row> list(row, container.transform());
  EXPECT_THROW(list.Generate({1, 2, 3},
                             [](int n, Row& r) {
                               // The second row already exists when this throws, so the count is
                               // 2, but it isn't shown yet. The third item is not reached, and the
                               // first row stays filled.
                               if (n == 2) throw engine::ArgumentException("bad row");
                               r.text = std::to_string(n);
                             }),
               engine::ArgumentException);
  EXPECT_EQ(Visible(), std::vector<std::string>{"1"});
  EXPECT_EQ(list.Count(), 2u);
}

}  // namespace
}  // namespace Tessel::Utils
