/*
 * Escapes each line, then hands it to the current sink or, when there is none, to standard error.
 * The sink and the error count are shared by the whole process, and a LogRedirect swaps the sink
 * in and puts the former one back when it dies.
 */
#include "platform/engine/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// In bytes of the input, before escaping makes the line longer.
constexpr std::size_t kLongestLine = 2000;

LogRedirect::Sink redirected;
int errors = 0;

std::string escape(std::string_view line)
{
    std::string safe;
    unsigned char previous = 0;
    for (const char letter : line.substr(0, kLongestLine)) {
        const auto byte = static_cast<unsigned char>(letter);
        if (previous == 0xC2 && byte >= 0x80 && byte < 0xA0) {  // U+0080 to U+009F, which terminals also obey
            safe.pop_back();
            safe += fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            safe += fmt::format("\\x{:02x}", byte);
        } else {
            safe += letter;
        }
        previous = byte;
    }
    return line.size() > kLongestLine ? safe + "..." : safe;
}

void write(Severity severity, std::string_view line)
{
    const std::string safe = escape(line);
    if (redirected) {
        redirected(severity, safe);
    } else {
        std::fprintf(stderr, "%s: %s\n", severity == Severity::Error ? "error" : "info", safe.c_str());
    }
}

}  // namespace

void logInfo(std::string_view line)
{
    write(Severity::Info, line);
}

void logError(std::string_view line)
{
    // Counted here and not in the sink, so redirected errors count as well.
    ++errors;
    write(Severity::Error, line);
}

int errorCount()
{
    return errors;
}

// Keeps the former sink, so redirects can nest, provided that they end in the reverse order of
// their creation.
LogRedirect::LogRedirect(Sink sink) : previous_(std::exchange(redirected, std::move(sink))) {}

LogRedirect::~LogRedirect()
{
    redirected = std::move(previous_);
}

}  // namespace engine
