/*
 * Checks text from its markup to its pixels: splitting a string into tokens, laying tokens out in
 * lines, then drawing blocks through the graphics device. The token and layout tests need just a
 * font, while the drawing tests share a fixture that builds a small world with a device. Caching
 * is judged by the device's count of rasterisations, which adds up over draws and frames, so the
 * expected numbers are running totals.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "RenderTestScene.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

using testing::RenderTestScene;

// The font is loaded at the first call and shared from then on, so blocks in different tests point
// to the same Font object.
std::shared_ptr<Font> Inter() {
    static std::shared_ptr<Font> font =
        Font::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/fonts/Inter-SemiBold.otf");
    return font;
}

TEST(TextTokensTest, SplitsWordsBreaksAndIconTagsAndLeavesLookAlikesAsText) {
    using Kind = TextToken::Kind;
    struct Case {
        const char* text;
        std::vector<std::pair<Kind, std::string>> tokens;  // icons as their number
    };
    // A space belongs to the word before it, so a line can later drop it at its end. After an icon
    // there is no such word, and the space becomes a token of its own.
    const Case cases[] = {
        {"Hello world", {{Kind::Word, "Hello "}, {Kind::Word, "world"}}},
        {"a\nb", {{Kind::Word, "a"}, {Kind::Break, ""}, {Kind::Word, "b"}}},
        {"x<sprite=1>y", {{Kind::Word, "x"}, {Kind::Icon, "1"}, {Kind::Word, "y"}}},
        {"<sprite=12> 5", {{Kind::Icon, "12"}, {Kind::Word, " "}, {Kind::Word, "5"}}},
        {"<sprite=> <sprite=-1> <sprite=2",
         {{Kind::Word, "<sprite=> "}, {Kind::Word, "<sprite=-1> "}, {Kind::Word, "<sprite=2"}}},
        {"Привет мир", {{Kind::Word, "Привет "}, {Kind::Word, "мир"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Kind, std::string>> found;
        for (const TextToken& token : TokeniseText(c.text)) {
            // An icon carries a number instead of text; writing it out lets all three kinds be
            // compared as the same sort of pair.
            found.emplace_back(token.kind, token.kind == Kind::Icon ? std::to_string(token.icon) : token.text);
        }
        EXPECT_EQ(found, c.tokens) << c.text;
    }
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndHonoursLineBreaks) {
    TTF_Font* font = Inter()->AtSize(20);
    // A width of 0 means no wrapping, which gives the full length of the sentence on one line.
    TextLayout one = TextLayout::Build("the quick brown fox jumps over the lazy dog", font, 0, 1);
    ASSERT_EQ(one.lines.size(), 1u);
    // With 2.5 box widths of text, two lines could hold at most 80% of it, so at least three are
    // needed.
    float width = one.size.x / 2.5f;
    TextLayout wrapped = TextLayout::Build("the quick brown fox jumps over the lazy dog", font, width, 1);
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (const TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, width) << line.segments.front().text;
        EXPECT_NE(line.segments.back().text.back(), ' ') << "trailing spaces are dropped";
    }
    TextLayout broken = TextLayout::Build("one\n\ntwo", font, 0, 1.5f);
    EXPECT_EQ(broken.lines.size(), 3u);
    // The empty line between the two breaks counts as a line. Three lines make two steps of
    // lineHeight, and the last adds just the font's own height, without the 1.5 spacing.
    EXPECT_NEAR(broken.size.y, 2 * broken.lineHeight + TTF_FontHeight(font), 1e-3f);
    TextLayout longWord = TextLayout::Build("Antidisestablishmentarianism", font, 10, 1);
    EXPECT_EQ(longWord.lines.size(), 1u) << "a word wider than the box stays whole";
    TextLayout icons = TextLayout::Build("<sprite=0><sprite=1>", font, 0, 1);
    EXPECT_NEAR(icons.size.x, 2 * icons.iconSize, 1e-3f);
}

class TextDrawTest : public ::testing::Test {
protected:
    TextBlock Block(std::string text) {
        TextBlock block;
        block.text = std::move(text);
        block.font = Inter();
        block.size = 24;
        return block;
    }
    ScreenRect Draw(const TextBlock& block, ScreenRect rect, float alpha = 1) {
        return _world.device().DrawText(block, rect, alpha);
    }
    RenderTestScene _world;
};

TEST_F(TextDrawTest, UnchangedTextIsRasterisedOnceAndAFadeNeverRasterisesIt) {
    TextBlock block = Block("Score 12");
    const ScreenRect rect{0, 0, 200, 100};
    Draw(block, rect);
    Draw(block, rect, 0.5f);
    block.color.a = 0.2f;
    Draw(block, rect);
    // The fade comes once through the alpha argument and once through the block's colour; neither
    // may count as a change to the cached text.
    EXPECT_EQ(_world.device().stats().textRasterisations, 1);
    block.text = "Score 13";
    Draw(block, rect);
    block.color = {1, 0, 0, 1};
    Draw(block, rect);
    // One for the first text, one for the new string and one for the new red colour.
    EXPECT_EQ(_world.device().stats().textRasterisations, 3);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInsideItsRectangle) {
    const ScreenRect rect{10, 10, 180, 80};
    TextBlock block = Block("Hi");
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
    };
    const Case cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top},
                          {HorizontalAlignment::Center, VerticalAlignment::Middle},
                          {HorizontalAlignment::Right, VerticalAlignment::Bottom}};
    for (const Case& c : cases) {
        block.horizontal = c.horizontal;
        block.vertical = c.vertical;
        ScreenRect placed = Draw(block, rect);
        // Relies on the alignments being numbered 0, 1, 2 in order, giving factors 0, 0.5 and 1.
        // Text 20 wide, centred in the 180 wide rectangle, would start at 10 + 160 * 0.5 = 90.
        float hk = static_cast<float>(c.horizontal) * 0.5f;
        float vk = static_cast<float>(c.vertical) * 0.5f;
        EXPECT_NEAR(placed.x, rect.x + (rect.w - placed.w) * hk, 1.0f);
        EXPECT_NEAR(placed.y, rect.y + (rect.h - placed.h) * vk, 1.0f);
    }
}

TEST_F(TextDrawTest, BestFitShrinksTextUntilItFits) {
    TextBlock block = Block("a long line of text that can't fit at this size");
    block.size = 60;
    block.minSize = 8;
    block.bestFit = true;
    const ScreenRect rect{0, 0, 150, 60};
    glm::vec2 fitted = _world.device().MeasureText(block, rect);
    EXPECT_LE(fitted.x, rect.w + 0.5f);
    EXPECT_LE(fitted.y, rect.h + 0.5f);
    block.bestFit = false;
    glm::vec2 unfitted = _world.device().MeasureText(block, rect);
    EXPECT_GT(unfitted.y, rect.h) << "without best fit it overflows";
    block.text = "ok";
    block.bestFit = true;
    // The box is 100 high here rather than 60, leaving room for a line at the full size of 60.
    EXPECT_NEAR(_world.device().MeasureText(block, {0, 0, 150, 100}).y, TTF_FontHeight(Inter()->AtSize(60)), 1.0f)
        << "text that fits keeps its size";
}

TEST_F(TextDrawTest, InlineIconsAreDrawnInTheTextAndMissingOnesAreSkipped) {
    TextBlock block = Block("<sprite=0><sprite=5>");
    block.size = 40;
    // The set holds one icon, so number 0 exists and number 5 is beyond its end.
    block.icons = {RenderTestScene::Solid(0xFFFF0000u)};
    _world.engine().RunFrame(1.0f / 60.0f);  // clear the frame to the camera's black
    ScreenRect placed = Draw(block, {0, 0, 200, 100});
    Picture frame = _world.render().Capture();
    // Both icons take up equal widths, the missing one too, so their middles lie at a quarter and
    // three quarters of the placed width.
    EXPECT_EQ(RenderTestScene::Rgb(frame, static_cast<int>(placed.x + placed.w * 0.25f), 50), 0xFF0000u);
    EXPECT_EQ(RenderTestScene::Rgb(frame, static_cast<int>(placed.x + placed.w * 0.75f), 50), 0u)
        << "an icon the set doesn't have leaves a gap";
}

TEST_F(TextDrawTest, WorldTextScalesWithTheCameraAndIsCachedWhileStill) {
    GameObject& label = _world.Object("label");
    auto& text = label.AddComponent<TextRenderer>();
    text.SetFont(Inter());
    text.SetText("Привет");
    text.SetFontSize(3);
    Picture frame = _world.Frame();
    int lit = RenderTestScene::LitInRow(frame, 50);
    EXPECT_GT(lit, 10) << "Cyrillic glyphs drawn";
    _world.Frame();
    // Still 1 after two frames: the second one reused the first one's glyphs.
    EXPECT_EQ(_world.device().stats().textRasterisations, 1);
    label.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_LT(RenderTestScene::LitInRow(_world.Frame(), 50), lit);
}

}  // namespace
}  // namespace engine
