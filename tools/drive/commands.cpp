/*
 * Turns one line of text into a call on the driver and one line of JSON. execute() splits the line
 * at its first space and run() picks the call by the word before it. Whatever cannot be carried
 * out is thrown as a Refusal, which execute() turns into a reply with "ok" false, so a bad command
 * does not end the session.
 */
#include "drive/commands.h"

#include "drive/state.h"
#include "platform/engine/strings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// Beyond any sensible coordinate, wait or move of the clock; it keeps the arithmetic from overflowing.
constexpr double kLargestNumber = 1e10;

/// A command that cannot be carried out.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& complaint)
{
    if (!condition) {
        throw Refusal(complaint);
    }
}

// Reads exactly Count numbers from the text. For numbers<2>("10 20") the first pass takes 10 and
// leaves " 20", which has to be trimmed because std::from_chars does not skip leading blanks.
template <std::size_t Count>
std::array<double, Count> numbers(std::string_view text)
{
    const std::string complaint = "expected " + std::to_string(Count) + (Count == 1 ? " number" : " numbers");
    std::array<double, Count> values{};
    for (double& value : values) {
        text = engine::trim(text);
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Infinity fails the comparison with the limit, and so does NaN, since a comparison with
        // NaN is false.
        require(failure == std::errc{} && std::abs(value) <= kLargestNumber, complaint);
        text.remove_prefix(end - text.data());
    }
    // Left-over text is refused too, so "wait 1 2" does not pass as a wait of 1.
    require(engine::trim(text).empty(), complaint);
    return values;
}

double duration(double seconds)
{
    require(seconds >= 0, "a duration cannot be negative");
    return seconds;
}

Json run(Driver& driver, std::string_view command, std::string_view rest)
{
    const std::string argument{engine::trim(rest)};
    if (command == "state") {
        return describeState(driver);
    }
    if (command == "wait") {
        driver.wait(duration(numbers<1>(rest)[0]));
    } else if (command == "tap") {
        const auto [x, y] = numbers<2>(rest);
        driver.tap({x, y});
    } else if (command == "press") {
        require(driver.press(argument), "no control named \"" + argument + "\" takes a press now");
    } else if (command == "swipe") {
        const auto [fromX, fromY, toX, toY, seconds] = numbers<5>(rest);
        driver.swipe({fromX, fromY}, {toX, toY}, duration(seconds));
    } else if (command == "back") {
        driver.back();
    } else if (command == "type") {
        // Takes the untrimmed rest, so that blanks at either end of the typed text survive.
        require(driver.type(rest), "no text field has the focus");
    } else if (command == "pause") {
        driver.pause();
    } else if (command == "resume") {
        driver.resume();
    } else if (command == "clock") {
        // No duration() here: a negative number is let through. No frame runs either, so the game
        // sees the new time at its next step.
        driver.host().moveClock(numbers<1>(rest)[0]);
    } else if (command == "online") {
        require(argument == "on" || argument == "off", "expected on or off");
        // Reaches the web client when the next frame() passes it on.
        driver.host().online = argument == "on";
    } else if (command == "shot") {
        require(driver.shot(argument), "cannot write \"" + argument + "\"");
    } else {
        require(command == "quit", "unknown command \"" + std::string{command} + "\"");
        driver.quit();
    }
    return Json::object();
}

}  // namespace

std::string execute(Driver& driver, std::string_view line)
{
    // std::getline leaves the carriage return of a CRLF line, which would otherwise become part of
    // the command word.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t space = line.find(' ');
    Json reply{{"ok", true}};
    try {
        // update() merges the keys, so the fields of `state` stand beside "ok" instead of under a
        // key of their own.
        reply.update(run(driver, line.substr(0, space), space == std::string_view::npos ? "" : line.substr(space + 1)));
    } catch (const Refusal& refusal) {
        reply = {{"ok", false}, {"error", refusal.what()}};
    }
    // Without the replace handler, dump() throws on text that is not valid UTF-8, such as an
    // argument echoed in an error.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
