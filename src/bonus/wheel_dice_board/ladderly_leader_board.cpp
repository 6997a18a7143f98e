/*
 * Turns calls into web requests and keeps the replies as raw text, which is parsed on demand. The
 * public operations only start routines, so callers watch the loaded flags to learn when a reply
 * is in. Two counters, one for lists and one for entries, number the requests, and a routine whose
 * number is no longer the latest drops its reply. A replacing submission deletes the old entry,
 * adds the new one, takes the list that the addition returns and then fetches the single entry.
 */
#include "bonus/wheel_dice_board/ladderly_leader_board.h"

#include <algorithm>

using namespace engine;

LadderlyLeaderBoard::Score LadderlyLeaderBoard::Score::parse(std::string_view line)
{
    constexpr std::size_t kFields = 6;

    std::vector<std::string> fields = split(line, '|', kFields);
    // Noted before the resize, which pads a short line with empty fields and so hides that the
    // index was absent.
    const bool hasIndex = fields.size() >= kFields;
    fields.resize(kFields);
    const auto number = [&](std::size_t field) { return parseInteger(fields[field]).value_or(0); };
    // The index counts from 0 and the position from 1, so an index of 4 gives 5. Adding 1.0 makes
    // the sum a floating-point one, which cannot overflow before it is saturated.
    return {
        .playerName = fields[0],
        .score = number(1),
        .seconds = number(2),
        .shortText = fields[3],
        .dateString = fields[4],
        .position = hasIndex ? saturateToInt(number(5) + 1.0) : 0,
    };
}

LadderlyLeaderBoard* LadderlyLeaderBoard::GetSceneLadderlyLeaderboard()
{
    const Object* holder = world().find(kObjectName);
    if (holder == nullptr) {
        logError("Could not find LadderlyPrefab in the scene.");
        return nullptr;
    }
    return holder->get<LadderlyLeaderBoard>();
}

std::string LadderlyLeaderBoard::Clean(std::string s)
{
    std::erase_if(s, [](char letter) { return letter == '/' || letter == '|'; });
    return s;
}

void LadderlyLeaderBoard::AddScore(const std::string& playerName, int totalScore)
{
    startRoutine(AddScoreWithPipe(playerName, totalScore));
}

void LadderlyLeaderBoard::AddScore(const std::string& playerName, int totalScore, int totalSeconds)
{
    // The reply to an addition is itself a list, so it is received like one. Neither loaded flag
    // changes on this path.
    startRoutine(receiveList(web::client().get(addAddress(playerName, totalScore) + "/" + toText(totalSeconds))));
}

void LadderlyLeaderBoard::AddScore(const std::string& playerName, int totalScore, int totalSeconds,
                                   const std::string& shortText)
{
    const std::string extras = "/" + toText(totalSeconds) + "/" + web::escape(Clean(shortText));
    startRoutine(receiveList(web::client().get(addAddress(playerName, totalScore) + extras)));
}

void LadderlyLeaderBoard::LoadScores()
{
    startRoutine(GetScores());
}

void LadderlyLeaderBoard::GetSingleScore(const std::string& playerName)
{
    startRoutine(IGetSingleScore(playerName));
}

std::string LadderlyLeaderBoard::addAddress(const std::string& playerName, int totalScore) const
{
    // Ends with the score, so that callers can append the seconds and the text as further words of
    // the path.
    return LadderlyWebserviceURL + privateCode + "/add-pipe/" + web::escape(Clean(playerName)) + "/" +
           toText(totalScore);
}

// Takes the name by value, because the routine goes on after the caller's string may be gone.
Routine LadderlyLeaderBoard::AddScoreWithPipe(std::string playerName, int totalScore)
{
    highScoresLoaded = singleScoreLoaded = false;
    ++entriesAsked_;  // an entry that is still on its way is out of date now
    playerName = Clean(playerName);

    // Both are handed over at once, so that leaving the scene between them cannot cost the player their entry.
    const web::Request deletion =
        web::client().get(LadderlyWebserviceURL + privateCode + "/delete/" + web::escape(playerName));
    // The order matters: a deletion that arrived second would remove the new entry.
    const web::Request addition = web::client().getAfter(deletion, addAddress(playerName, totalScore));
    Routine list = receiveList(addition);
    co_await list;
    // Set once the addition has ended, even if it failed or a later list request made
    // `receiveList` drop its reply.
    highScoresLoaded = true;
    // Handing over the addition lets the fetch tell a lost submission from a name that nobody
    // holds.
    startRoutine(IGetSingleScore(playerName, addition));
}

Routine LadderlyLeaderBoard::GetScores()
{
    highScores.clear();
    Routine list = receiveList(web::client().get(LadderlyWebserviceURL + publicCode + "/pipe"));
    co_await list;
}

Routine LadderlyLeaderBoard::receiveList(web::Request request)
{
    // Taken before the wait. If requests 1 and 2 overlap and the first reply comes last, it finds
    // the counter at 2 and leaves the newer list alone.
    const int mine = ++listsAsked_;
    co_await request;
    if (mine == listsAsked_) {
        highScores = request.text();
    }
}

Routine LadderlyLeaderBoard::IGetSingleScore(std::string playerName, std::optional<web::Request> submission)
{
    const int mine = ++entriesAsked_;
    singleScore.clear();
    singleScoreLoaded = false;
    current = {};

    web::Request request =
        web::client().get(LadderlyWebserviceURL + publicCode + "/pipe-get/" + web::escape(playerName));
    co_await request;
    // A stale reply leaves the flag and the fields to the later request. `AddScoreWithPipe` raises
    // the counter as well, so a submission also outdates a fetch that is under way.
    if (mine != entriesAsked_) {
        co_return;
    }
    singleScore = request.text();
    current = Score::parse(singleScore);
    // A missing entry, which has position 0, is an error only after a submission. For a plain
    // lookup it means that the name is free, and the name check relies on that.
    const bool submissionLost = submission && (!submission->error().empty() || current.position < 1);
    current.error = !request.error().empty() || submissionLost;
    singleScoreLoaded = true;
}

std::vector<LadderlyLeaderBoard::Score> LadderlyLeaderBoard::ToListHighToLow() const
{
    std::vector<Score> scores = ToScoreArray();
    // Stable, so equal scores keep the order in which the service listed them.
    std::ranges::stable_sort(scores, std::greater{}, &Score::score);
    return scores;
}

std::vector<LadderlyLeaderBoard::Score> LadderlyLeaderBoard::ToListLowToHigh() const
{
    std::vector<Score> scores = ToScoreArray();
    std::ranges::stable_sort(scores, std::less{}, &Score::score);
    return scores;
}

std::vector<LadderlyLeaderBoard::Score> LadderlyLeaderBoard::ToScoreArray() const
{
    const std::vector<std::string> lines = ToStringArray();
    std::vector<Score> scores(lines.size());
    std::ranges::transform(lines, scores.begin(), Score::parse);
    return scores;
}

std::vector<std::string> LadderlyLeaderBoard::ToStringArray() const
{
    std::vector<std::string> lines = split(highScores, '\n');
    // A line break at the end of the reply leaves an empty piece, which would otherwise parse as
    // an entry without a name.
    std::erase(lines, "");
    return lines;
}
