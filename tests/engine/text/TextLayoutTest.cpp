/*
 * Checks the way from markup to placed glyphs: which tags are taken out, what size and colour each
 * character gets, and how lines are wrapped, shrunk and aligned in a box. Expected positions are
 * worked out from the font's own advance and line height, so they hold for another font too.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Font.h"

namespace engine {
namespace {

TEST(RichText, StripsItsOwnTagsAndKeepsEverythingElse) {
    // A tag is removed only if its name is known, its value can be read and it is closed by a
    // bracket; otherwise it stays as text. Closing tags without an opening one vanish, carriage
    // returns are dropped, and a broken UTF-8 byte is passed through.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=green><size=55>X2 MORE</size></color> \r\nBALLS", "X2 MORE \nBALLS"},
        {"New\n<size='74'>Appears</size>", "New\nAppears"},
        {"LEVEL <lvl>", "LEVEL <lvl>"},
        {"1 < 2 <color=#FF000080>é</color>", "1 < 2 é"},
        {"<size=big>a<color=#12>b<size=3", "<size=big>a<color=#12>b<size=3"},
        {"</color></size>a\xC3", "a\xC3"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST(RichText, ClosingATagReturnsToTheOneAroundIt) {
    const auto text =
        ParseRichText("<size=80><color=#FF0000>a<size=50%><color=white>×</color></size>c</color></size>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].character, U'×');
    // The percentage is taken from the base size and not from the tag around it: 50% of 40 is 20,
    // where 50% of 80 would be 40.
    EXPECT_EQ((std::array{text[0].size, text[1].size, text[2].size, text[3].size}),
              (std::array{80.f, 20.f, 80.f, 40.f}));
    EXPECT_EQ(text[1].color, Color{});
    EXPECT_EQ(text[2].color, Color::Hex(0xFF0000));
    // Outside every colour tag a character has no colour of its own, which differs from being
    // white.
    EXPECT_FALSE(text[3].color);
}

TEST(TextLayout, WrapsAtBlanksAndShrinksToFit) {
    const char* words = "one two three four five six";
    const TextLayout free = LayOutText(words, {.fontSize = 50}, {});
    // The box has 0.6 of the width of the unwrapped line, so text that may not wrap has to shrink
    // from 50 to 30, while wrapped text keeps its size on two lines.
    const Vec2 box{free.size.x * 0.6f, 400};

    const TextLayout wrapped = LayOutText(words, {.fontSize = 50, .wrap = true}, box);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.glyphs[0].size, 50);
    EXPECT_LE(wrapped.size.x, box.x);

    EXPECT_NEAR(LayOutText(words, {.fontSize = 50}, box).glyphs[0].size, 30, 0.01);

    const TextLayout both = LayOutText(words, {.fontSize = 50, .wrap = true}, {box.x / 2, 90});
    EXPECT_EQ(both.glyphs.size(), free.glyphs.size());
    EXPECT_TRUE(both.size.x <= box.x / 2 && both.size.y <= 90 && both.lineCount > 1);
}

TEST(TextLayout, AlignsEachLineAndFollowsChangedFields) {
    TextBlock block;
    block.text = "1\n<size=96>1</size>";
    block.alignment = anchor::kTopRight;
    const Vec2 box{500, 500};
    // The two lines differ in width, yet each must end at the right edge, 500.
    for (const PlacedGlyph& glyph : block.LayoutIn(box).glyphs)
        EXPECT_NEAR(glyph.pen.x + font::Advance('1') * glyph.size, 500, 0.01);
    // Heights grow upwards: the first line hangs from the top of the box, within one line height
    // at the block's default size of 48.
    EXPECT_GT(block.LayoutIn(box).glyphs[0].pen.y, 500 - 48 * font::kLineHeight);
    EXPECT_FLOAT_EQ(block.Measure().y, (48 + 96) * font::kLineHeight);

    // Changed fields have to show in the next layout, so nothing worked out for the old alignment
    // or text may be used again.
    block.alignment = anchor::kLeft;
    EXPECT_EQ(block.LayoutIn(box).glyphs[0].pen.x, 0);
    block.text = "";
    EXPECT_TRUE(block.LayoutIn(box).glyphs.empty());
}

}  // namespace
}  // namespace engine
