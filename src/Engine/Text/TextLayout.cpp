/*
 * Breaks a row of shaped glyphs into lines, finds the scale at which they fit the box, cuts off
 * what remains if asked to, and places the glyphs. Until placement all work is done in full-size
 * units: the box is divided by the scale, and PlaceLine then multiplies the glyphs by it. Lines
 * are ranges of glyph indexes that follow one another, with depths counted down from the top.
 * Measure shares the line breaking but neither shrinks nor cuts.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Tandwick {
namespace {

using Glyph = ShapedText::Glyph;

// Lines are as high in every font, so a screen keeps its shape in every language.
constexpr float kAscentEms = 0.9f;
constexpr float kDescentEms = 0.25f;
/// A box made to a text's measured size must hold it despite rounding.
constexpr float kSlack = 1.001f;
constexpr float kDefaultMinScale = 0.5f;
// Seven halvings of the span from 0.5 to 1 leave less than 0.004 between the bounds.
constexpr int kShrinkSearchSteps = 7;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;  ///< Without the blanks at its end.
    float em = 0.0f;     ///< The largest font size in it.
    float depth = 0.0f;  ///< From the top of the text down to the baseline.
    bool splitsWord = false;
    bool isCutOff = false;

    float Bottom() const { return depth + kDescentEms * em; }
};

/// Where the line that starts at `begin` has to end.
Line FindLine(const ShapedText& text, std::size_t begin, float maxWidth) {
    float width = 0.0f;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < text.glyphs.size(); ++i) {
        const Glyph& glyph = text.glyphs[i];
        if (glyph.endsLine) {
            return {begin, i + 1};
        }
        lastBreak = glyph.mayStartLine ? i : lastBreak;
        width += glyph.advance;
        // A line keeps at least one glyph, however narrow the box, or BreakLines would never end.
        // Blanks may hang over the edge, and marks without advance stay with their letter. With
        // room for 10 and advances of 4, the third letter reaches 12: the line ends at the last
        // allowed break or, without one, before that letter.
        if (width > maxWidth && i > begin && !glyph.isBlank && glyph.advance > 0.0f) {
            return lastBreak > begin ? Line{begin, lastBreak} : Line{.begin = begin, .end = i, .splitsWord = true};
        }
    }
    return {begin, text.glyphs.size()};
}

void MeasureLine(const ShapedText& text, Line& line) {
    float pen = 0.0f;
    line.width = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Glyph& glyph = text.glyphs[i];
        pen += glyph.advance;
        line.width = glyph.isBlank ? line.width : pen;
        // Uses the style's size and not the glyph's, which includes the font's own scale. The em
        // is not reset, so a line measured again after a cut keeps the height that its depth was
        // based on.
        line.em = std::max(line.em, text.StyleOf(glyph).size);
    }
}

std::vector<Line> BreakLines(const ShapedText& text, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.glyphs.size(); begin = lines.back().end) {
        Line line = FindLine(text, begin, text.format.wrap ? maxWidth : kUnlimited);
        MeasureLine(text, line);
        line.depth = kAscentEms * line.em;
        if (!lines.empty()) {
            // Two lines of size 40 at spacing 1: the first baseline is at 36, the second at 36 +
            // 10 + 36 = 82, and the text ends at 92.
            line.depth = lines.back().depth + (kDescentEms * lines.back().em + line.depth) * text.format.lineSpacing;
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    return lines.empty() ? Vec2(0.0f) : Vec2(std::ranges::max(lines, {}, &Line::width).width, lines.back().Bottom());
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    const Vec2 size = SizeOf(lines);
    // A split word counts as not fitting, so a text is shrunk before a word is broken.
    return size.x <= room.x && (lines.size() <= 1 || size.y <= room.y) &&
           std::ranges::none_of(lines, &Line::splitsWord);
}

// A side without length sets no limit, which is also how Measure gets an unwrapped text.
float RoomIn(float length) {
    return length > 0.0f ? length * kSlack : kUnlimited;
}

/// The largest allowed scale at which the text fits. Shrinking a text is the same as giving it more room.
float FindScale(const ShapedText& text, Vec2 room) {
    const auto fitsAt = [&](float scale) { return Fits(BreakLines(text, room.x / scale), room / scale); };
    const TextFormat& format = text.format;
    if (!format.shrinkToFit || fitsAt(1.0f)) {
        return 1.0f;
    }
    float tooLarge = 1.0f;
    // The lower bound is not tested, so the result may still not fit. The upper bound is known to
    // fail. For size 48 and a minimum of 36 the search starts between 0.75 and 1 and tries 0.875
    // first.
    float best = format.minFontSize > 0.0f ? std::min(format.minFontSize / format.fontSize, 1.0f) : kDefaultMinScale;
    for (int step = 0; step < kShrinkSearchSteps; ++step) {
        const float middle = (best + tooLarge) / 2;
        (fitsAt(middle) ? best : tooLarge) = middle;
    }
    return best;
}

/// Drops glyphs from the end of a line until the dots fit behind it.
void CutOff(const ShapedText& text, Line& line, float maxWidth) {
    const auto dotsWidth = [&] { return text.EllipsisAfter(text.glyphs[line.end - 1]).advance; };
    const float roomForLetters = maxWidth - dotsWidth();
    line.width = 0.0f;
    // The first glyph stays even where the dots leave no room for it, so the line is never empty.
    std::size_t keptEnd = line.begin + 1;
    float pen = 0.0f;
    for (std::size_t i = line.begin; i < line.end && (pen += text.glyphs[i].advance) <= roomForLetters; ++i) {
        // Ends the kept part at a letter, so the dots do not follow a space.
        keptEnd = text.glyphs[i].isBlank ? keptEnd : i + 1;
    }
    line.end = keptEnd;
    MeasureLine(text, line);
    // Asked again because the line now ends in another glyph, whose style may have another size.
    line.width += dotsWidth();
    line.isCutOff = true;
}

void CutToFit(const ShapedText& text, std::vector<Line>& lines, Vec2 room) {
    const std::size_t fullCount = lines.size();
    // The first line stays, however low the box is.
    while (lines.size() > 1 && lines.back().Bottom() > room.y) {
        lines.pop_back();
    }
    for (Line& line : lines) {
        // Once lines were dropped, the last one left gets dots even if it is narrow enough, to
        // show that text is missing.
        if (line.width > room.x || (&line == &lines.back() && lines.size() < fullCount)) {
            CutOff(text, line, room.x);
        }
    }
}

/// How the spare room is shared: 0 is none on the left or at the bottom, 1 is all of it.
Vec2 AnchorOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum listing rows of three from the top: TopRight is 2 and gives (1, 1),
    // BottomLeft is 6 and gives (0, 0).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, float scale, TextLayout& layout) {
    // The glyph is taken by value, so the shaped text stays at full size and can be laid out again
    // for another box.
    const auto place = [&](Glyph glyph) {
        glyph.size *= scale;
        glyph.advance *= scale;
        glyph.offset *= scale;
        layout.glyphs.push_back({glyph, pen});
        pen.x += glyph.advance;
    };
    std::for_each(text.glyphs.begin() + line.begin, text.glyphs.begin() + line.end, place);
    if (line.isCutOff) {
        place(text.EllipsisAfter(text.glyphs[line.end - 1]));
    }
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const Rect& box) {
    const Vec2 boxRoom(RoomIn(box.Width()), RoomIn(box.Height()));
    const float scale = FindScale(text, boxRoom);
    const Vec2 room = boxRoom / scale;
    std::vector<Line> lines = BreakLines(text, room.x);
    if (text.format.ellipsis) {
        CutToFit(text, lines, room);
    }
    overflows = !text.format.ellipsis && !Fits(lines, room);
    lineCount = static_cast<int>(lines.size());
    fontSize = text.format.fontSize * scale;

    const Vec2 anchor = AnchorOf(text.format.alignment);
    // An empty text is still one line high, which gives CaretBefore a height to return.
    const Vec2 size = lines.empty() ? Vec2(0.0f, (kAscentEms + kDescentEms) * fontSize) : SizeOf(lines) * scale;
    // The spare room may be negative: a centred text 140 wide in a box of 100 starts 20 before its
    // left edge.
    bounds = Rect::FromCorner(box.min + (box.Size() - size) * anchor, size);
    glyphs.reserve(text.glyphs.size());
    for (const Line& line : lines) {
        // Depth counts down while y runs up, hence the subtraction from the top.
        const Vec2 start(bounds.min.x + (size.x - line.width * scale) * anchor.x, bounds.max.y - line.depth * scale);
        PlaceLine(text, line, start, scale, *this);
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, float width) {
    return SizeOf(BreakLines(text, RoomIn(width)));
}

Rect TextLayout::CaretBefore(std::size_t character) const {
    if (glyphs.empty()) {
        return bounds;
    }
    // A character without a glyph of its own gets the caret at the next glyph; past the last one
    // it stands behind the text.
    const auto next =
        std::ranges::find_if(glyphs, [&](const PlacedGlyph& placed) { return placed.glyph.character >= character; });
    const Vec2 pen =
        next != glyphs.end() ? next->position : glyphs.back().position + Vec2(glyphs.back().glyph.advance, 0.0f);
    return {{pen.x, pen.y - kDescentEms * fontSize}, {pen.x, pen.y + kAscentEms * fontSize}};
}

}  // namespace Tandwick
