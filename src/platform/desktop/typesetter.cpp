/*
 * Places the letters of a text in its box. typeset() measures the characters, wraps or cuts the
 * lines if the style says so, shrinks the size if a line is still too wide, and then walks a pen
 * along each line. Until that last step widths are shares of the font's size, so shrinking needs
 * no new measuring.
 */
#include "platform/desktop/typesetter.h"

#include "platform/engine/strings.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Overflow;
using engine::Vec2;

constexpr float kLineHeight = 1.15F;
constexpr char32_t kEllipsis = U'\u2026';

struct Measured {
    char32_t character = 0;
    std::size_t byte = 0;
    float advance = 0;  // as a share of the size, like all widths until the letters are placed
};

using Line = std::vector<Measured>;

float widthOf(const Line& line)
{
    float width = 0;
    for (const Measured& letter : line) {
        width += letter.advance;
    }
    return width;
}

std::vector<Line> measure(const engine::TextRun& run, Fonts& fonts)
{
    std::vector<Line> lines(1);
    for (std::string_view rest = run.text; !rest.empty();) {
        // Taken before takeCharacter() shortens `rest`, so it is where the character begins.
        const std::size_t byte = run.text.size() - rest.size();
        const char32_t character = engine::takeCharacter(rest);
        // A text that is cut to its column keeps to one line, whatever it holds.
        if (character == '\n' && run.style.overflow != Overflow::Cut) {
            lines.emplace_back();
        } else if (!engine::isControl(character)) {
            lines.back().push_back({character, byte, fonts.advance(run.style.font, character)});
        }
    }
    return lines;
}

// Breaks greedily at the last space of a line that has grown too wide, and drops that space. With
// letters 1 wide and room for 4, "ab cd" overflows at the "d": "ab" is finished and "cd" goes on
// as the next line. A word without a space before it stays whole, however long, and typeset()
// shrinks the text for it.
std::vector<Line> wrapped(const std::vector<Line>& paragraphs, float room)
{
    std::vector<Line> lines;
    for (const Line& paragraph : paragraphs) {
        Line line;
        for (const Measured& letter : paragraph) {
            line.push_back(letter);
            const auto space =
                std::find_if(line.rbegin(), line.rend(), [](const Measured& m) { return m.character == ' '; });
            if (space != line.rend() && widthOf(line) > room) {
                // `space` is a reverse iterator, so its base() points just behind the space. One
                // step back ends the finished line before it.
                lines.emplace_back(line.begin(), std::prev(space.base()));
                line.erase(line.begin(), space.base());
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void cut(Line& line, float room, float ellipsisWidth)
{
    if (widthOf(line) <= room) {
        return;
    }
    // Room for the ellipsis is set aside first. With room for 5, letters 1 wide and an ellipsis of
    // 1, four letters stay. If not even one fits, the ellipsis stands alone.
    std::size_t kept = 0;
    for (float used = ellipsisWidth; kept < line.size() && used + line[kept].advance <= room; ++kept) {
        used += line[kept].advance;
    }
    line.resize(kept);
    line.push_back({kEllipsis, 0, ellipsisWidth});
}

}  // namespace

Typeset typeset(const engine::TextRun& run, Fonts& fonts)
{
    const engine::TextStyle& style = run.style;
    std::vector<Line> lines = measure(run, fonts);
    Typeset set{.letters = {}, .size = style.size};

    // A box without width sets no limit: the text is neither wrapped, cut nor shrunk.
    if (run.box.width > 0) {
        // The outline sticks out on both sides, so it takes its width from the box twice.
        const float room = (run.box.width - 2 * style.outline) / style.size;
        if (style.overflow == Overflow::Wrap) {
            lines = wrapped(lines, room);
        } else if (style.overflow == Overflow::Cut) {
            cut(lines.front(), room, fonts.advance(style.font, kEllipsis));
        }
        if (const float widest = widthOf(std::ranges::max(lines, {}, widthOf)); widest > room) {
            // In half pixels, so that a number that counts up does not need new glyphs in every frame.
            set.size = std::max(std::floor(2 * style.size * room / widest) / 2, 1.0F);
        }
    }

    // The block reaches from the top of the first line's capitals to the last baseline, which centres it to the eye.
    const Vec2 alignment = engine::alignmentOf(style.align);
    const float capitals = fonts.capitalHeight(style.font) * set.size;
    const float pitch = kLineHeight * style.lineSpacing * set.size;
    const float height = capitals + pitch * static_cast<float>(lines.size() - 1);
    // A single line with capitals 14 high, centred in a box of 100, has its baseline at (100 - 14)
    // / 2 + 14 = 57 below the top.
    float baseline = run.box.y + (run.box.height - height) * alignment.y + capitals;
    for (const Line& line : lines) {
        // `end` serves as the pen, so after the last line it is left behind the last letter, or at
        // the start of an empty line.
        set.end = {run.box.x + (run.box.width - widthOf(line) * set.size) * alignment.x, baseline};
        for (const Measured& letter : line) {
            set.letters.push_back({letter.character, letter.byte, set.end});
            set.end.x += letter.advance * set.size;
        }
        baseline += pitch;
    }
    return set;
}

}  // namespace desktop
