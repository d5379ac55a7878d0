/*
 * Turns marked-up text into glyphs with pen positions inside a box. The parsed characters are cut
 * into lines, the lines are measured unscaled, one scale is chosen for the whole text, and the
 * lines are then placed from the top down. Lines are views into the parsed characters, so these
 * must stay alive and unchanged until the last glyph is placed. TextBlock reaches this through two
 * caches, one for drawing and one for measuring, which lay the text out again only when an input
 * changes.
 */
#include "engine/text/TextLayout.h"

#include <span>

#include "engine/text/Font.h"

namespace engine {
namespace {

using Characters = std::span<const StyledCharacter>;

constexpr float kSmallestScale = 0.2f;  ///< Below it, a text overflows its box instead of shrinking on.
constexpr float kShrinkStep = 0.95f;

struct Line {
    Characters characters;
    float width = 0;
    float fontSize = 0;  ///< Of its largest character.
};

bool IsBlank(const StyledCharacter& c) { return c.character <= U' '; }

/// How far the pen moves from character `i` to the next.
float Step(Characters run, size_t i) {
    // The last character has no successor to kern with. Control characters, line feeds among them,
    // advance like a space.
    const float kerning = i + 1 < run.size() ? font::Kerning(run[i].character, run[i + 1].character) : 0;
    return (font::Advance(std::max(run[i].character, U' ')) + kerning) * run[i].size;
}

// Blanks at the end are dropped so that they do not push an aligned line aside, while those at the
// start keep their width. A line left with no characters takes its height from `emptySize`.
Line MeasureLine(Characters run, float emptySize) {
    while (!run.empty() && IsBlank(run.back())) run = run.first(run.size() - 1);
    Line line{run, 0, run.empty() ? emptySize : 0};
    for (size_t i = 0; i < run.size(); ++i) {
        line.width += Step(run, i);
        if (!IsBlank(run[i])) line.fontSize = std::max(line.fontSize, run[i].size);
    }
    return line;
}

/// The index of the line feed or blank that ends the first line, or the run's length. Words are never split.
size_t FindBreak(Characters run, float maxWidth) {
    // 0 stands for no blank yet, so a word wider than the box runs over its edge.
    size_t lastBlank = 0;
    float width = 0;
    for (size_t i = 0; i < run.size(); ++i) {
        if (run[i].character == U'\n') return i;
        width += Step(run, i);
        // A blank may pass the limit without causing a break, since MeasureLine drops it at a
        // line's end.
        if (IsBlank(run[i]))
            lastBlank = i;
        else if (width > maxWidth && lastBlank > 0)
            return lastBlank;
    }
    return run.size();
}

std::vector<Line> BreakLines(Characters rest, float maxWidth) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        const size_t end = FindBreak(rest, maxWidth);
        lines.push_back(MeasureLine(rest.first(end), rest[0].size));
        // Skips the character that ended the line, which also keeps the loop moving when `end` is
        // 0. A line feed at the very end therefore adds no empty line.
        rest = rest.subspan(std::min(end + 1, rest.size()));
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float lineHeight) {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.fontSize * lineHeight};
    return size;
}

/// The factor, at most 1, that brings `size` inside `limit`.
float ScaleToFit(Vec2 size, Vec2 limit) { return std::min({1.f, limit.x / size.x, limit.y / size.y}); }

void PlaceLine(const Line& line, Vec2 pen, float scale, std::vector<PlacedGlyph>& glyphs) {
    for (size_t i = 0; i < line.characters.size(); ++i) {
        const StyledCharacter& c = line.characters[i];
        if (!IsBlank(c)) glyphs.push_back({{c.character, c.size * scale, c.color}, pen});
        pen.x += Step(line.characters, i) * scale;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextFormat& format, Vec2 box) {
    const auto characters = ParseRichText(markup, format.fontSize);
    const Vec2 limit{box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY};
    const float lineHeight = font::kLineHeight * format.lineSpacing;

    float scale = 1;
    auto lines = BreakLines(characters, format.wrap ? limit.x : INFINITY);
    const auto fit = [&] { return ScaleToFit(SizeOf(lines, lineHeight), limit); };
    // Without wrapping the breaks do not depend on the scale, so one division finds it.
    if (format.autoSize && !format.wrap) scale = std::max(fit(), kSmallestScale);
    // A smaller scale lets more words into a line, so each step breaks the lines anew, at the
    // box's width in unscaled units. The last step may land just under the smallest scale: 31
    // steps give 0.204, the 32nd 0.194.
    while (format.autoSize && format.wrap && fit() < scale && scale > kSmallestScale) {
        scale *= kShrinkStep;
        lines = BreakLines(characters, limit.x / scale);
    }

    TextLayout layout{.size = SizeOf(lines, lineHeight) * scale, .lineCount = int(lines.size())};
    // With y upwards, a text 40 high centred in a box of 100 has its top at 30 + 40 = 70.
    float top = (box.y - layout.size.y) * format.alignment.y + layout.size.y;
    for (const Line& line : lines) {
        // Capitals and digits, which most texts are, sit in the middle of their line.
        const float baseline = top - line.fontSize * scale * (lineHeight + font::kCapHeight) / 2;
        PlaceLine(line, {(box.x - line.width * scale) * format.alignment.x, baseline}, scale, layout.glyphs);
        top -= line.fontSize * scale * lineHeight;
    }
    return layout;
}

// Has a cache of its own, so that measuring does not throw away the layout used for drawing.
Vec2 TextBlock::Measure(float width) const {
    TextFormat format = *this;
    format.autoSize = false;
    return measured.Get(text, format, {wrap ? width : 0, 0}).size;
}

// The reference shows new contents after a call with other inputs, so copy what must last.
const TextLayout& TextBlock::Cache::Get(const std::string& markup, const TextFormat& format, Vec2 box) {
    if (markup != lastMarkup || format != lastFormat || box != lastBox) {
        layout = LayOutText(markup, format, box);
        lastMarkup = markup;
        lastFormat = format;
        lastBox = box;
    }
    return layout;
}

}  // namespace engine
