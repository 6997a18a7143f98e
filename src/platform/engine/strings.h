// Numbers to text and back, the same in every locale. All text is UTF-8.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whole values have no decimals, group separators or exponent: "15", "5000", "2.5".
std::string toText(float value);
std::string toText(double value);
std::string toText(int value);
/// "True" or "False".
std::string toText(bool value);

std::string toFixed(double value, int decimals);

/// Empty tokens count, so there is always at least one. What follows the first `most` is left out.
std::vector<std::string> split(std::string_view text, char separator, std::size_t most = SIZE_MAX);

std::string_view trim(std::string_view text);

/// A decimal integer with an optional sign and white space around it; none for anything else or too large.
template <std::signed_integral T = int>
std::optional<T> parseInteger(std::string_view text)
{
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional{value} : std::nullopt;
}

/// Takes the first character off a text that is not empty. A broken sequence gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

bool isControl(char32_t character);

}  // namespace engine
