#pragma once

#include "platform/engine/math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;
    /// A new one for each run if not set.
    std::optional<std::uint64_t> seed{};
    /// The scene opened first; none if empty.
    std::string scene = "Loading";
    std::optional<engine::Vec2> size{};
    /// The base address of all three endpoints, in place of the built-in stand-ins.
    std::string services{};
    std::optional<int> frames{};
};

enum class Program { Game, Driver };

/// The frame of a program's main(): reads the command line, and gives the exit code of `run`. A wrong option
/// or a fatal error becomes one line and a failure.
int runProgram(Program program, int argc, const char* const* argv, int (*run)(const Options&));

}  // namespace app
