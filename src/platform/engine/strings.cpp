/*
 * Writes numbers as text, cuts text apart and decodes UTF-8 one character at a time. The `toText`
 * overloads for fractions share one helper, which leaves whole values to `toFixed`.
 */
#include "platform/engine/strings.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace engine {
namespace {

std::string shortest(std::floating_point auto value)
{
    // Plain "{}" would write 1e20 with an exponent. Other values keep their own type, so that a
    // float 0.1 gives "0.1" and not the digits of its double.
    return value == std::trunc(value) ? toFixed(value, 0) : fmt::format("{}", value);
}

}  // namespace

std::string toText(float value)
{
    return shortest(value);
}

std::string toText(double value)
{
    return shortest(value);
}

std::string toText(int value)
{
    return std::to_string(value);
}

std::string toText(bool value)
{
    return value ? "True" : "False";
}

std::string toFixed(double value, int decimals)
{
    const std::string text = fmt::format("{:.{}f}", value, decimals);
    // -0.04 to one decimal comes out as "-0.0" and loses its sign; -0.06 gives "-0.1" and keeps
    // it.
    const bool isNegativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos;
    return isNegativeZero ? text.substr(1) : text;
}

std::vector<std::string> split(std::string_view text, char separator, std::size_t most)
{
    std::vector<std::string> tokens;
    while (true) {
        const std::size_t end = text.find(separator);
        tokens.emplace_back(text.substr(0, end));
        // The limit is tested after a token is added, so even `most` = 0 yields one. "a,b,c" with
        // 2 gives "a" and "b".
        if (end == std::string_view::npos || tokens.size() >= most) {
            return tokens;
        }
        text.remove_prefix(end + 1);
    }
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

char32_t takeCharacter(std::string_view& text)
{
    constexpr char32_t kBroken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte tell the length: none for ASCII, 3 for 0xE2. Exactly
    // one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kBroken;
    }
    char32_t character = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, as it may begin the next character.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) {
            return kBroken;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace engine
