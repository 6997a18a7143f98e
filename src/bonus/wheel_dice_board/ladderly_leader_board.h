#pragma once

#include "platform/engine.h"
#include "platform/web.h"

/// The client of the leaderboard service. No operation gives a result: each leaves its reply in the fields, unless
/// a later one has asked for the same thing in the meantime.
class LadderlyLeaderBoard : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "LadderlyPrefab";

    struct Score {
        std::string playerName{};
        int score = 0;
        int seconds = 0;
        std::string shortText{};
        std::string dateString{};
        /// From 1; 0 if the reply does not say.
        int position = 0;
        /// The entry could not be fetched, or the submission that it was to show did not arrive.
        bool error = false;

        /// Reads name|score|seconds|text|date|index, as far as the line goes. A wrong number reads as 0.
        static Score parse(std::string_view line);
    };

    /// The scene's client; null, with an error line, if it has none.
    static LadderlyLeaderBoard* GetSceneLadderlyLeaderboard();
    /// Without the characters that separate a path's words and a reply's fields.
    static std::string Clean(std::string s);

    // Set by the scene.
    /// Ends in "/".
    std::string LadderlyWebserviceURL;
    std::string privateCode;
    std::string publicCode;

    // The last replies.
    std::string highScores;
    std::string singleScore;
    bool singleScoreLoaded = false;
    /// The list that a submission gives back has arrived.
    bool highScoresLoaded = false;
    /// Without a name if nobody holds the one that was asked for.
    Score current;

    /// Replaces the player's entry, also by a lower score, and then fetches it.
    void AddScore(const std::string& playerName, int totalScore);
    // These two only add.
    void AddScore(const std::string& playerName, int totalScore, int totalSeconds);
    void AddScore(const std::string& playerName, int totalScore, int totalSeconds, const std::string& shortText);
    void LoadScores();
    void GetSingleScore(const std::string& playerName);

    // Each of these parses `highScores` anew.
    std::vector<Score> ToListHighToLow() const;
    std::vector<Score> ToListLowToHigh() const;
    std::vector<Score> ToScoreArray() const;
    std::vector<std::string> ToStringArray() const;

private:
    engine::Routine AddScoreWithPipe(std::string playerName, int totalScore);
    engine::Routine GetScores();
    engine::Routine IGetSingleScore(std::string playerName, std::optional<web::Request> submission = {});
    engine::Routine receiveList(web::Request request);
    std::string addAddress(const std::string& playerName, int totalScore) const;

    // How often each has been asked for. Only the reply to the latest request counts.
    int listsAsked_ = 0;
    int entriesAsked_ = 0;
};
