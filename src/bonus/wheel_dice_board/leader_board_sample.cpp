/*
 * Drives the leaderboard scene from the GUI pass, with the client's fields as the state they
 * share. The first frame picks one of two states: with a stored name the balance is submitted at
 * once, and without one the player is asked. Saving a typed name starts a lookup, and a later pass
 * that finds the reply either reports the name as taken or submits under it, stores it and
 * switches to the leaderboard. Nothing leads back to asking.
 */
#include "bonus/wheel_dice_board/leader_board_sample.h"

#include "bonus/wheel_dice_board/player_names.h"

using namespace engine;

namespace {

constexpr std::string_view kSlotScene = "Plumtide";
constexpr std::string_view kNoConnection = "Please check internet connection";
constexpr std::size_t kLongestName = 24;
// Fills `kRanking` exactly: a header of 22 and 18 rows of 20 make up its height of 382.
constexpr std::size_t kRows = 18;

// The layout, in the GUI's own design area. The background picture is drawn to match.
constexpr float native_width = 350;
constexpr float native_height = 584;
constexpr Rect kCloseButton{320, 2, 28, 20};
constexpr Rect kPlayerPanel{5, 72, 340, 74};
constexpr Rect kRanking{5, 154, 340, 382};
constexpr float kHeaderHeight = 22;
constexpr float kRowHeight = 20;
constexpr float kFieldHeight = 33;
// The three columns, 40, 190 and 110, add up to the panels' width of 340.
constexpr float kRankWidth = 40;
constexpr float kNameWidth = 190;
constexpr float kScoreWidth = 110;
constexpr float kFontSize = 13;

/// The name as the service is to have it; none if it could not be a word of a request's path.
std::optional<std::string> usableName(const std::string& typed)
{
    const std::string name = LadderlyLeaderBoard::Clean(typed);
    // Tested after cleaning, since "./" is cleaned to ".", which an address takes as a step in the
    // path and not as a name.
    return name.empty() || name == "." || name == ".." ? std::nullopt : std::optional{name};
}

void drawRow(Gui& gui, Rect area, Color color, std::string_view rank, std::string_view name, std::string_view score)
{
    // Far more than the column shows, but it spares measuring a name of a megabyte.
    constexpr std::size_t kMostNameBytes = 256;

    // A copy, because changing the skin's own label would cut the text of the other labels too.
    GuiStyle cut = gui.skin().label;
    cut.text.overflow = Overflow::Cut;
    GuiLayout row = GuiLayout::horizontal(area);
    gui.contentColor = color;
    gui.label(row.take(kRankWidth), rank);
    gui.box(row.take(kNameWidth), name.substr(0, kMostNameBytes), cut);
    gui.label(row.take(kScoreWidth), score);
    // Put back, so that whatever is drawn next does not inherit the row's colour.
    gui.contentColor = kWhite;
}

}  // namespace

void LeaderBoardSample::onFirstFrame()
{
    dl = LadderlyLeaderBoard::GetSceneLadderlyLeaderboard();
    if (!dl) {
        // The other callbacks use `dl` without a check, so the component must not run without a
        // client.
        enabled = false;
        return;
    }
    totalScore = score.getCoins();
    board_ = player_names::boardAt(dl->LadderlyWebserviceURL, dl->publicCode);
    if (const std::optional<std::string> stored = usableName(player_names::on(board_))) {
        playerName = *stored;
        gs = gameState::leaderboard;
        dl->AddScore(playerName, totalScore);
    } else {
        gs = gameState::enterscore;
        dl->LoadScores();
        dl->GetSingleScore("");  // the ranking shows once an entry has been fetched, whichever it is
    }
}

void LeaderBoardSample::onFrame()
{
    if (input().backWentDown()) {
        loadScene(kSlotScene);
    }
}

void LeaderBoardSample::onGui(Gui& gui)
{
    GuiSkin& skin = gui.skin();
    skin.button.text.size = skin.label.text.size = kFontSize;
    skin.label.text.align = Align::Centre;
    // Each axis has its own scale, so the layout fills a screen of any shape: 700 by 876 pixels
    // give 2 across and 1.5 down.
    gui.setScale(screenSize() / Vec2{native_width, native_height});
    gui.picture({0, 0, native_width, native_height}, backGroundImage);

    totalScore = score.getCoins();
    if (listedReply_ != dl->highScores) {
        listedReply_ = dl->highScores;
        scoreList = dl->ToListHighToLow();
    }

    if (gs == gameState::enterscore) {
        askForName(gui);
    }
    if (gs == gameState::leaderboard && dl->singleScoreLoaded) {
        showOwnPosition(gui);
    }
    showRanking(gui);
    if (gui.button(kCloseButton, "X")) {
        loadScene(kSlotScene);
    }
}

void LeaderBoardSample::askForName(Gui& gui)
{
    GuiLayout panel = GuiLayout::vertical(kPlayerPanel);
    gui.label(panel.take(kRowHeight), "Total Score: " + toText(totalScore));
    // Nothing in this state resets the error, so after a failed check the warning replaces the
    // field until the player leaves the scene.
    if (currentScore.error) {
        gui.box(panel.take(kFieldHeight), kNoConnection, gui.skin().style("Warning"));
        return;
    }

    GuiLayout row = GuiLayout::horizontal(panel.take(kFieldHeight));
    gui.label(row.take(90), "Your Name: ");
    gui.textField(row.take(100), playerName, kLongestName);
    row.skip(40);
    if (gui.button(row.take(80), "Save Score")) {
        checkName();
    }
    // The loaded flag alone is not enough, because the lookup with an empty name on the first
    // frame sets it too.
    if (isButtonSave && dl->singleScoreLoaded) {
        finishCheck();
    }

    if (exist) {
        gui.box(panel.rest(), "Player name alredy exist", gui.skin().style("Warning"));
    } else {
        gui.box(panel.rest(), "Type a name to join the board", gui.skin().style("Hint"));
    }
}

void LeaderBoardSample::checkName()
{
    const std::optional<std::string> name = usableName(playerName);
    if (!name) {
        return;
    }
    // While a check is open, further clicks start no second lookup and leave `checkedName_` as it
    // is.
    if (!std::exchange(isButtonSave, true)) {
        checkedName_ = *name;
        dl->GetSingleScore(checkedName_);
    }
    if (dl->publicCode.empty()) {
        logError("You forgot to set the publicCode variable");
    }
    if (dl->privateCode.empty()) {
        logError("You forgot to set the privateCode variable");
    }
    // Takes down the message of the previous check; `finishCheck` sets it again if this name is
    // taken too.
    exist = false;
}

void LeaderBoardSample::finishCheck()
{
    isButtonSave = false;
    currentScore = dl->current;
    if (currentScore.error) {
        return;
    }
    // The service answers a free name with an entry that has no name, so any name in the reply
    // means that somebody holds it.
    exist = !currentScore.playerName.empty();
    if (!exist) {
        // The field may have been edited while the check was open, so the name that goes out is
        // the one that was checked.
        playerName = checkedName_;
        dl->AddScore(playerName, totalScore);
        player_names::keep(board_, playerName);
        gs = gameState::leaderboard;
    }
}

void LeaderBoardSample::showOwnPosition(Gui& gui)
{
    currentScore = dl->current;
    if (currentScore.error) {
        gui.box(kPlayerPanel, kNoConnection, gui.skin().style("Warning"));
        return;
    }
    // `keep` records the board, after which `unplaced` gives nothing, so this writes once and not
    // in every frame.
    if (player_names::unplaced()) {
        player_names::keep(board_, playerName);  // only now, so that a mistyped address cannot become its board
    }
    GuiLayout panel = GuiLayout::vertical(kPlayerPanel.inset({0, 8}));
    gui.label(panel.take(kRowHeight + 4), "Your position");
    // Drawn before the row, which would otherwise be covered by its own background.
    gui.box(panel.rest(), "", gui.skin().style("OwnRow"));
    drawRow(gui, panel.rest(), kYellow, toText(currentScore.position), currentScore.playerName,
            toText(currentScore.score));
}

void LeaderBoardSample::showRanking(Gui& gui)
{
    GuiLayout rows = GuiLayout::vertical(kRanking);
    const Rect header = rows.take(kHeaderHeight);
    if (!dl->singleScoreLoaded) {
        gui.label(header, "(loading...)");
        return;
    }
    gui.box(header, "", gui.skin().style("Header"));
    drawRow(gui, header, kBlack, "RANK", "NAME", "SCORE");
    // The rank is the place in the sorted list and not the entry's `position`, so equal scores get
    // different ranks: 50, 50 and 40 are shown as 1, 2 and 3.
    for (std::size_t i = 0; i < std::min(scoreList.size(), kRows); ++i) {
        drawRow(gui, rows.take(kRowHeight), kWhite, std::to_string(i + 1), scoreList[i].playerName,
                toText(scoreList[i].score));
    }
}
