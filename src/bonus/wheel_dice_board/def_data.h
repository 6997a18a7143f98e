#pragma once

#include <string_view>

class DefData {
public:
    /// Where the dice return to.
    static constexpr std::string_view mainScene = "Plumtide";
};
