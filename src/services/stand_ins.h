#pragma once

#include "platform/web/transport.h"
#include "services/leaderboard.h"

#include <span>

namespace services {

struct LeaderboardCodes {
    /// Lets its holder read the leaderboard.
    std::string publicCode;
    /// Lets its holder change it.
    std::string privateCode;
};

/// Answers in place of the leaderboard, ad-settings and country-code endpoints: inside the game when the build
/// names no server, and over HTTP in orchard-services. One call at a time.
class StandIns {
public:
    /// Touches `folder` only once the leaderboard is asked for.
    StandIns(std::filesystem::path folder, LeaderboardCodes codes)
        : folder_(std::move(folder)), codes_(std::move(codes))
    {
    }

    /// `target` is a GET request's path and query, still escaped.
    web::Response answer(std::string_view target);
    /// False, with an error line, if the leaderboard cannot be kept in the folder.
    bool checkFolder();

private:
    using Words = std::span<const std::string>;

    web::Response answerLeaderboard(const std::string& code, const std::string& operation, Words arguments);
    web::Response add(Words arguments);
    void reportFailure(const std::exception& error) const;

    std::filesystem::path folder_;
    LeaderboardCodes codes_;
    Leaderboard leaderboard_{folder_};
};

}  // namespace services
