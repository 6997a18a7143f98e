/*
 * Turns the path of a GET request into a reply without knowing about HTTP servers. Two paths have
 * fixed replies; those under "/lb/" are split into a code, an operation and its arguments. The
 * code is checked first, then the operation is passed to the Leaderboard, and an exception on the
 * way is logged and becomes status 500.
 */
#include "services/stand_ins.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/web.h"

#include <algorithm>

namespace services {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// Keeps the longest list below what a client accepts.
constexpr std::size_t kLongestField = 256;

/// Whether a text can be a field of a reply without forging other fields or lines.
bool fitsInField(std::string_view text)
{
    // The limit counts bytes, so text outside ASCII reaches it with fewer characters.
    bool fits = text.size() <= kLongestField;
    while (fits && !text.empty()) {
        // Also takes the character off the front of `text`, which is what ends the loop.
        const char32_t character = engine::takeCharacter(text);
        fits = character != '|' && !engine::isControl(character);
    }
    return fits;
}

}  // namespace

web::Response StandIns::answer(std::string_view target)
{
    constexpr std::string_view kLeaderboardPath = "/lb/";

    // Without a "?" find gives npos, and substr then keeps the whole target.
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == "/slots/brimworks-ads.php") {
        return {.body = "ad|1|1|2|2"};  // the game's default sources
    }
    if (path == "/slots/country-code.php") {
        return {.body = "ZZ|0"};  // an unknown country, where nobody need be asked
    }
    if (!path.starts_with(kLeaderboardPath)) {
        return {.status = kNotFound};
    }

    // Split first, so that an escaped "/" stays inside its word.
    std::vector<std::string> words = engine::split(path.substr(kLeaderboardPath.size()), '/');
    // "pipe-get/a%2Fb" thus becomes the words "pipe-get" and "a/b", where unescaping first would
    // have made three.
    std::ranges::transform(words, words.begin(), web::unescape);
    if (words.size() < 2) {
        return {.status = kNotFound};
    }
    try {
        return answerLeaderboard(words[0], words[1], Words{words}.subspan(2));
    } catch (const std::exception& error) {
        reportFailure(error);
        return {.status = kServerError};
    }
}

web::Response StandIns::answerLeaderboard(const std::string& code, const std::string& operation, Words arguments)
{
    // The code is checked before the operation is known to exist, so an unknown operation needs
    // the public code to get as far as 404. The private code does not open the reading operations
    // unless the two are equal.
    const bool changes = operation == "delete" || operation == "add-pipe";
    if (code != (changes ? codes_.privateCode : codes_.publicCode)) {
        return {.status = kForbidden};
    }
    if (operation == "pipe" && arguments.empty()) {
        return {.body = leaderboard_.list()};
    }
    if (operation == "pipe-get" && arguments.size() == 1) {
        return {.body = leaderboard_.find(arguments[0])};
    }
    if (operation == "delete" && arguments.size() == 1) {
        leaderboard_.remove(arguments[0]);
        return {.body = "OK"};
    }
    if (operation == "add-pipe" && arguments.size() >= 2 && arguments.size() <= 4) {
        return add(arguments);
    }
    return {.status = kNotFound};
}

web::Response StandIns::add(Words arguments)
{
    const std::string& name = arguments[0];
    const std::optional<int> score = engine::parseInteger(arguments[1]);
    // Missing seconds count as 0, but seconds that are no integer leave this empty and lead to
    // status 400. "Plum/120" is stored with 0 seconds and no text.
    const std::optional<int> seconds = arguments.size() > 2 ? engine::parseInteger(arguments[2]) : 0;
    const std::string text = arguments.size() > 3 ? arguments[3] : "";
    // Everything is checked before the write, so a refused request changes nothing.
    if (name.empty() || !fitsInField(name) || !score || !seconds || !fitsInField(text)) {
        return {.status = kBadRequest};
    }
    leaderboard_.add({name, *score, *seconds, text});
    return {.body = leaderboard_.list()};
}

bool StandIns::checkFolder()
{
    try {
        leaderboard_.remove("");  // nobody holds that name, but it takes a file that can be written
        return true;
    } catch (const std::exception& error) {
        reportFailure(error);
        return false;
    }
}

void StandIns::reportFailure(const std::exception& error) const
{
    engine::logError("Cannot use the leaderboard in " + folder_.string() + " (" + error.what() + ").");
}

}  // namespace services
