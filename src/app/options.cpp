/*
 * Turns a command line into Options, runs the program with them and turns the outcome into an exit
 * code. The declared options write straight into the Options object that runProgram owns, so a
 * successful parse leaves it filled for `run`. Bad values surface as CLI parse errors and meet in
 * one handler.
 */
#include "app/options.h"

#include "app/scene_list.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kLargestSide = 8192;

engine::Vec2 parseSize(const std::string& text)
{
    // Text without an 'x' leaves one part, which is then both front and back, so "480" would pass
    // as 480 by 480 but for the count. "480x800x2" is likewise refused by its three parts.
    const std::vector<std::string> sides = engine::split(text, 'x');
    // A side that is no number becomes 0, which the lower limit below refuses.
    const glm::ivec2 size{engine::parseInteger(sides.front()).value_or(0),
                          engine::parseInteger(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a width and a height such as 480x800");
    }
    return size;
}

void declare(CLI::App& line, Program program, Options& options)
{
    // The game may omit the folder, since its play() then takes the user's own.
    line.add_option("--data-dir", options.dataDir, "The folder that holds the profile")
        ->required(program == Program::Driver);
    line.add_option("--seed", options.seed, "Makes the game's chance repeatable");
    line.add_option("--scene", options.scene, "The scene opened first")->check(CLI::IsMember(sceneNames()));
    line.add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The window's size")
        ->type_name("WxH");
    line.add_option("--services", options.services,
                    "The base address of the leaderboard, ad-settings and country-code endpoints")
        ->type_name("URL");
    if (program == Program::Game) {
        line.add_option("--frames", options.frames, "Quits after this many frames")->check(CLI::PositiveNumber);
    }
}

std::string optionNames(const CLI::App& line)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : line.get_options()) {
        names.push_back(option->get_name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

int runProgram(Program program, int argc, const char* const* argv, int (*run)(const Options&))
{
    // Declared before the parser, whose options hold references into it.
    Options options;
    CLI::App line{program == Program::Game ? "Orchard Glow Slots"
                                           : "Plays Orchard Glow Slots by commands, without a window"};
    declare(line, program, options);
    try {
        line.parse(argc, argv);
        // Inside the try, so that a FatalError thrown during the run is logged too.
        return run(options);
    } catch (const CLI::CallForHelp& request) {
        // The help request is itself a kind of ParseError, so it has to be caught before the
        // general handler.
        return line.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::logError(fmt::format("{}. The options are {}.", error.what(), optionNames(line)));
        return kUsageError;
    } catch (const engine::FatalError& error) {
        engine::logError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
