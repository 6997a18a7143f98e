#pragma once

#include "bonus/wheel_dice_board/ladderly_leader_board.h"
#include "profile/hand_off.h"

/// The leaderboard scene. On the first visit to a board it asks for a name that nobody holds; each later one submits
/// the balance under that name. It shows the player's place and the best entries, and credits nothing.
class LeaderBoardSample : public engine::Component {
public:
    enum class gameState { waiting, running, enterscore, leaderboard };

    /// Drawn over the whole screen.
    engine::Image backGroundImage;

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void onGui(engine::Gui& gui) override;

private:
    void askForName(engine::Gui& gui);
    void checkName();
    void finishCheck();
    void showOwnPosition(engine::Gui& gui);
    void showRanking(engine::Gui& gui);

    /// The text in the field, and then the name that was accepted.
    std::string playerName;
    int totalScore = 0;
    /// The last check found the name taken.
    bool exist = false;
    /// A check is open.
    bool isButtonSave = false;
    Score score;
    gameState gs = gameState::waiting;
    engine::Ref<LadderlyLeaderBoard> dl;
    LadderlyLeaderBoard::Score currentScore;
    std::vector<LadderlyLeaderBoard::Score> scoreList;

    /// Which board this is, for the name that the player has on it.
    std::string board_;
    /// What the open check is about, whatever has been typed since.
    std::string checkedName_;
    /// The reply that `scoreList` was made from; a large one is too much to parse in every frame.
    std::string listedReply_;
};
