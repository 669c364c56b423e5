/*
 * Plays one scripted session per theme and, after each step, asks the driver to compare the frame
 * on screen with one drawn afresh. The steps are named closures run in order against a single
 * game, so each starts from the state that the one before it left. A failed comparison is reported
 * under the name of its step.
 */
#include "play/play_fixtures.h"
#include "services/storage/setting_factory.h"

namespace sudoku {
namespace {

// The parameter is the theme number, from 0 to 2.
class PlayPageDrawing : public testing::TestWithParam<int> {};

// Frames recorded and drawn only where they changed, as the window draws them, and caught in the middle of
// what moves, against the same frames recorded from scratch and drawn whole.
TEST_P(PlayPageDrawing, LooksAsItDoesDrawnWhole) {
    Game game(DriverOptions{.theme = GetParam()});
    game.launch();
    const CellItem open = game.openCells().front();
    // The order matters: the mistake must be entered before it can be erased, and the menu opened
    // before back can close it. Waits of 0.1s stop within a movement, longer ones let it come to
    // rest.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the first frame", [] {}},
        {"the clock's next second", [&] { game.wait(1s); }},
        {"a cell chosen", [&] { game.tapCell(open); }},
        {"a mistake entered", [&] { game.enterMistake(open).wait(0.1s); }},
        {"the mistake erased", [&] { game.tapPicture("erase-btn.png").wait(1s); }},
        {"the answer entered", [&] { game.enterAnswer(open).wait(1s); }},
        {"the menu opening", [&] { game.tapPicture("menu-btn.png").wait(0.1s); }},
        {"the menu open", [&] { game.wait(1s); }},
        {"the menu closed", [&] { game.pressBack().wait(1s); }},
        {"the settings sliding in", [&] { game.chooseFromMenu("SETTING_PAGE_TITLE").wait(0.1s); }},
        {"the settings scrolled", [&] { game.wait(1s).drag({700, 800}, {700, 1500}).wait(0.1s); }},
        {"the settings at rest", [&] { game.wait(2s); }},
        {"the play page again", [&] { game.pressBack().wait(1s); }},
        {"another theme",
         [&] {
             // The remainder keeps the number within the three themes and always picks a different
             // one: 0 gives 1, 2 gives 0. It is stored before the notification goes out, so a
             // listener that reads the setting finds the new theme.
             SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, (GetParam() + 1) % 3);
             runtime().notifications().post(KNotificationThemeChanged);
             game.wait(0.1s);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const FrameComparison frame = game.compareWithWholeFrame();
        EXPECT_EQ(frame.differingDrawings, 0U) << change;
        EXPECT_EQ(frame.differingPixels, 0U)
            << change << ", first at pixel " << frame.firstX << ", " << frame.firstY;
    }
}

INSTANTIATE_TEST_SUITE_P(EachTheme, PlayPageDrawing, testing::Values(0, 1, 2));

} // namespace
} // namespace sudoku
