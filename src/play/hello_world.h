#pragma once

#include "play/dialogs/save_data_layer.h"
#include "play/guanka_item.h"
#include "play/play_mode.h"
#include "play/result/result_delegates.h"
#include "puzzle_engine/sd_item.h"
#include "services/net/http_task.h"
#include "services/play_layer.h"
#include "ui/scene_base.h"

#include <memory>

namespace sudoku {

class GameMode;
class PlayMenus;
class PlaySession;
struct GameDictionary;

/// The main page, and the play page of the five other modes. It decides when a game is started, kept and
/// won; its GameMode knows which game and where, its PlaySession plays it, and its PlayMenus answer the
/// header. The views are built a moment after the page is made.
class HelloWorld : public SceneBase2,
                   public RewardReceiver,
                   private SaveDataDelegate,
                   private ResultNextPlayDelegate,
                   private ResultNextFightDelegate {
public:
    // One factory for each mode; show the scene with transitions::fade. A game is a puzzle followed by its
    // solution, and a date is yyyymmdd. There is no scene for a malformed game, nor for an index that the
    // source hands nothing out for.
    static Ref<Scene> createScene();
    /// `resumePath` is empty for a fresh game. A win that awards points posts KNotificationOldDailyFinished
    /// with the date as a std::string.
    static Ref<Scene> createFightScene(const std::string& game, const std::string& resumePath,
                                       GameLevelType level, bool awardPoints, const std::string& date);
    static Ref<Scene> createDailyFightScene(const std::string& date, const std::string& game);
    /// A win posts KNotificationGuankaFinished with a PuzzleFinished.
    static Ref<Scene> createGuankaScene(int index, GuankaSourceDelegate* source);
    static Ref<Scene> createTempFightScene(const std::string& game);
    /// The pack's unfinished game is kept at `resumePath`. A win posts KNotificationTrophyFinished with a
    /// PuzzleFinished.
    static Ref<Scene> createTrophyFightScene(int index, GuankaSourceDelegate* source,
                                             const std::string& resumePath);

    /// The play page of a scene; null for any other scene, and for none.
    static HelloWorld* of(const Scene* scene);

    explicit HelloWorld(std::unique_ptr<GameMode> mode);
    ~HelloWorld() override;

    PlayMode playMode() const;

    /// Writes the unfinished game to its mode's file.
    void saveGameEntry();
    // Neither touches the clock of today's daily challenge.
    void timerPause();
    void timerResume();
    /// Fetches the server's recommendation of another app.
    void startGetMoreAppParam();
    void addReward() override;

    // The entries of the menus.
    void menuNewGame(GameLevelType level);
    void menuRestart();
    void menuAutoNotes();
    void menuClearNotes();
    void menuFunctionSave();
    /// Opens the saved games, and loads the path that KNotificationLoadSdFromFile then brings as a
    /// std::string.
    void menuLoad();

    /// Closes a dialog, or else sends the app to the background; it never leaves the page.
    bool onBackKey() override;

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onExit() override;

    void viewDidLoad();
    /// Behind a busy mask until the start-up loader has the puzzles ready.
    void waitForPuzzles(std::function<void()> then);
    void playFirstGame();
    void tellOfAFileThatStays();
    void play(const GameDictionary& game, bool animate = true);
    /// With `mayUnpackAgain`, a bank without the puzzle first has the loader try what the disk refused.
    void realNewGamePlayWithLevel(GameLevelType level, bool mayUnpackAgain = true);
    void showFailure();
    void keepNewMoves();
    void didNotifyLoadSudokuFinished(const std::any& object);
    void showGameFinishedDialog();
    void awakeUserComment();
    void awakeUserPromote();

    bool startSaveGameWithName(const std::string& name) override;
    void wantToPlayNextNewGame(GameLevelType level) override;
    void wantToPlayNextGuanka() override;

    std::unique_ptr<GameMode> mode_;
    std::unique_ptr<PlayMenus> menus_;
    /// Null until the views are built.
    std::unique_ptr<PlaySession> session_;
    /// The board as it was last loaded or kept.
    std::vector<SdItem> keptCells_;
    HttpTask moreAppTask_{"GetMoreAppParam"};
    Subscription puzzlesObserver_;
    Subscription savedGameObserver_;
};

} // namespace sudoku
