/*
 * Loads sprites from a small folder of test pictures and checks their measurements, sharing and
 * handling of bad names. The art folder is a setting shared by all of Sprite, so the fixture
 * points it at the test pictures and sets it to the content folder afterwards. Pivots are given as
 * fractions but read back in pixels, and sizes come out in world units.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine {
namespace {

class SpriteTest : public testing::Test {
 protected:
  SpriteTest() { Sprite::SetArtFolder(std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art"); }
  ~SpriteTest() override { Sprite::SetArtFolder("content/art"); }
};

TEST_F(SpriteTest, LoadMeasuresThePictureWithoutDecodingItAndKeepsOneSpritePerName) {
  const auto sprite = Sprite::Load("halves");
  ASSERT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->texture(), "halves");
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 16, 8}));
  EXPECT_EQ(sprite->pivot(), (Vector2{8, 4}));
  EXPECT_EQ(sprite->normalizedPivot(), (Vector2{0.5f, 0.5f}));
  // 16 pixels wide at 100 pixels per unit gives 0.16.
  EXPECT_FLOAT_EQ(sprite->size().x, 0.16f);
  // A second load returns the same shared sprite, not an equal one.
  EXPECT_EQ(Sprite::Load("halves"), sprite);
}

TEST_F(SpriteTest, SheetRegionsKeepTheirPivotInPixelsAndTheirBorders) {
  const auto sprite = Sprite::Create("right", "halves", {8, 0, 8, 8}, {0.25f, 1}, 16, {1, 2, 3, 4});
  ASSERT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->textureSize(), (Vector2{16, 8}));
  // The pivot is measured within the region and not the sheet: 0.25 and 1 of 8 pixels give (2, 8).
  // At 16 pixels per unit the 8-pixel sides become 0.5.
  EXPECT_EQ(sprite->pivot(), (Vector2{2, 8}));
  EXPECT_EQ(sprite->size(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->border(), (SpriteBorder{1, 2, 3, 4}));
}

TEST_F(SpriteTest, MissingOrUnsafePicturesGivePlaceholdersReportedOncePerName) {
  engine_test::ConsoleCapture console;
  // Five loads of three different names leave three messages, as the repeats of "nope" add none.
  // Each still returns a usable sprite with a width above zero.
  for (const char* name : {"nope", "nope", "../art/halves", "", "nope"}) {
    const auto sprite = Sprite::Load(name);
    EXPECT_TRUE(sprite->isPlaceholder()) << name;
    EXPECT_GT(sprite->size().x, 0) << name;
  }
  ASSERT_EQ(console.lines.size(), 3u);
  EXPECT_EQ(console.lines[0].kind, Console::Kind::Error);
  EXPECT_NE(console.lines[0].text.find("nope"), std::string::npos);
  EXPECT_NE(console.lines[1].text.find("not a picture name"), std::string::npos);
}

}  // namespace
}  // namespace engine
