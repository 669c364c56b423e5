/*
 * Plays through the daily challenge and the calendar of past days against a scripted server, then
 * checks the screen, the requests and the files left behind. The clock's reply gives the date, the
 * date names the puzzle to fetch, and a sound puzzle starts a game; tests break or hold a step of
 * this chain to see what the player gets. Unfinished games and won days are written to their files
 * before the calendar opens, because it acts on them as it opens. The layout tests at the end
 * start their own game for each width or language instead of using the fixture.
 */
#include "engine/data/files.h"
#include "online/daily/calendar_view.h"
#include "online/daily/old_challenge_scene.h"
#include "online/online_fixture.h"
#include "play/files/game_files.h"
#include "play/files/won_days.h"
#include "play/hello_world.h"
#include "services/stats/score_utility.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/indicators.h"

namespace sudoku::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* resumeKey = "OLD_DAILY_SCENE_CONTINUE_CONFIRM";
constexpr const char* wonMark = "old-fight-win.png";

class DailyPages : public OnlinePage {
protected:
    DailyPages() { scriptDailyChallenge(game); }

    void openCalendar() { openPage(OldChallengeScene::createScene()); }
    /// Leaves a game of that day in which only the last open cell is still to fill.
    static void leaveUnfinished(const std::string& date) {
        // Starts from the same puzzle that the scripted server gives, so a resumed game and a
        // fetched one have the same answers.
        GameDictionary unfinished = GameDictionary::fresh(dailyGame()).value();
        unfinished.dailyDate = date;
        for (SdItem& cell : unfinished.cells)
            cell.number = cell.answer;
        // The cell at index 2 must be one that the puzzle leaves open, or the resumed game would
        // not have the single open cell that the tests count on.
        unfinished.cells.at(2).number = 0;
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(unfinished.save(game_files::unfinishedPastDaily()));
    }
};

TEST_F(DailyPages, AnUnsoundDateOrPuzzleIsAFailure) {
    // Only the first 81 characters arrive, with status 200, so the page has to judge the content
    // and not just the status.
    game.http().reply("everydaysd/", 200, dailyGame().substr(0, 81));
    openPage(pageRouter().dailyChallenge());
    EXPECT_TRUE(shows(failureKey));
    EXPECT_FALSE(shows("DAILY_SUDOKU_DIALOG_BTN_PLAY"));

    // The date becomes part of the puzzle's address, so one that is not a date must be refused
    // before it is used.
    game.http().reply("clock.action", 200, R"({"data":"../../x"})");
    openPage(pageRouter().dailyChallenge());
    EXPECT_TRUE(shows(failureKey));
    openCalendar();
    EXPECT_TRUE(shows(failureKey));
    // The one query comes from the first page. Neither page with the unsound date asked for a
    // puzzle.
    EXPECT_THAT(queries("everydaysd/"), ElementsAre("name=everydaysd/2024/20240315.txt"));
}

TEST_F(DailyPages, TheForumIsOpenWhileThePageWaitsAndAThemeIsFollowed) {
    game.http().hold("clock.action");
    openPage(pageRouter().dailyChallenge());
    chooseFromMenu("SD_FORUM_RIGHT_TOP_BTN");
    EXPECT_TRUE(shows("SD_FORUM_HEAD_TITLE"));

    // The date arrives and the theme changes while the forum covers the page, so both have to show
    // once Back uncovers it.
    game.http().answer("clock.action", 200, R"({"data":"20231231"})");
    game.wait(0.1s);
    SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, 2);
    settle(game.pressBack());
    EXPECT_EQ(game.screen().findText("2023/12/31").value().color, ColorDef::getCommonBlueColor());
    EXPECT_EQ(game.screen().findText("9").value().color, ColorDef::getBoardNumLabelColorOrg());
}

TEST_F(DailyPages, APuzzleArrivingWhileTheMenuIsOpenLiesBeneathIt) {
    game.http().hold("clock.action");
    openPage(pageRouter().dailyChallenge());
    game.tapPicture("menu-btn.png").wait(0.3s);
    game.http().answer("clock.action", 200, R"({"data":"20231231"})");
    game.wait(0.5s);

    const std::vector<Shown>& texts = game.screen().texts;
    // Gives the text's place in the drawing order, where a later text lies above an earlier one. A
    // text that is not found gives the size of the list.
    const auto drawnAt = [&](const std::string& text) {
        return std::ranges::find(texts, text, &Shown::content) - texts.begin();
    };
    const auto entry = drawnAt(getLocalString("SD_FORUM_RIGHT_TOP_BTN"));
    // Only the entry needs this check: if one of the texts below were missing, its place would be
    // the list's size, and no entry could be greater.
    ASSERT_LT(entry, std::ssize(texts));
    EXPECT_GT(entry, drawnAt("2023/12/31"));
    EXPECT_GT(entry, drawnAt(getLocalString("DAILY_SUDOKU_DIALOG_BTN_PLAY")));

    // The open menu's mask takes the tap, so no game starts behind it.
    tapKey(game, "DAILY_SUDOKU_DIALOG_BTN_PLAY");
    EXPECT_FALSE(game.wait(1s).find<HelloWorld>());
}

// With 20240315 as the current day, 20240213 lies 31 days back and is dropped from the stored
// record too, not just from view. 20240305 stays, and its mark stands in place of the number 5.
TEST_F(DailyPages, TheCalendarForgetsOldWinsAndMarksTheOthers) {
    WonDays won;
    for (const char* date : {"20240213", "20240305", today})
        won.add(date);
    won.save();
    openCalendar();
    EXPECT_TRUE(game.showsPicture(wonMark));
    EXPECT_FALSE(game.showsText("5"));
    EXPECT_FALSE(WonDays::load().contains("20240213"));
    EXPECT_TRUE(WonDays::load().contains(today));
}

TEST_F(DailyPages, ADamagedRecordIsKeptAside) {
    // The text breaks off inside a tag, so it cannot be read as a record. Its bytes must survive
    // under the other name while a new record takes the old one's place.
    ASSERT_TRUE(files::write(WonDays::path(), "<plist><dict><key>arr"));
    openCalendar();
    EXPECT_EQ(files::read(WonDays::path() + ".damaged"), "<plist><dict><key>arr");
    EXPECT_TRUE(files::isFile(WonDays::path()));
}

TEST_F(DailyPages, PlayStartsTheDayThatWasAskedFor) {
    game.http().hold("everydaysd/");
    openCalendar();
    game.tapText("29");
    press("PLAY");
    // The body is a sound puzzle, so it is the status 404 alone that makes this a failure.
    game.http().answer("everydaysd/", 404, dailyGame());
    EXPECT_TRUE(showsKey(game.wait(1s), failureKey));

    press("PLAY");
    // Another day is selected while the 29th is still being fetched. The next press must then be
    // silent and ask for nothing, and the game that starts must be the 29th's.
    game.tapText("3").takeSounds();
    press("PLAY");
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_THAT(queries("everydaysd/"),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::EndsWith("20240229.txt"))));
    game.http().answer("everydaysd/", 200, dailyGame());
    EXPECT_TRUE(game.waitForBoard().showsText("20240229"));
    EXPECT_FALSE(showsKey(game.wait(0.5s), "SAVE_FAILED"))
        << "a day that was not left unfinished is told as a failure";
}

TEST_F(DailyPages, ALatePuzzleStartsNoGameOverAnotherPage) {
    game.http().hold("everydaysd/");
    // The puzzle comes late in two ways: first the calendar has been left, then it still exists
    // but lies beneath the ranking.
    for (const bool leaves : {true, false}) {
        openCalendar();
        press("PLAY");
        if (leaves)
            game.pressBack();
        else
            tapKey(game, "OLD_DAILY_CHALLENGE_RANKING_BTN_TITLE");
        ASSERT_TRUE(game.http().answer("everydaysd/", 200, dailyGame()));
        EXPECT_FALSE(game.wait(2s).find<HelloWorld>());
    }
}

TEST_F(DailyPages, AResumedDayScoresOnlyItsFirstWin) {
    // Both rounds expect 80 in all: the first win pays it, and the second adds nothing because the
    // day is already in the record.
    for (int round = 0; round < 2; ++round) {
        leaveUnfinished("20240310");
        openCalendar();
        press("OK");
        ASSERT_EQ(game.waitForBoard().openCells().size(), 1U);
        game.win();
        EXPECT_TRUE(WonDays::load().contains("20240310"));
        EXPECT_EQ(ScoreUtility::getInstance()->getCurScore(), 80);
    }
}

// The day's win waits in the user data while its record is refused, so the calendar counts it as won: a
// second win pays nothing, in the same run, in the next one, and once the record is written at last.
TEST_F(DailyPages, ADayWhoseRecordIsRefusedScoresOnlyItsFirstWin) {
    // Only the record of won days is refused. The unfinished game and the user data can still be
    // written, and the rounds need both.
    files::setWriteGate([](const std::string& path) { return !path.ends_with("olddailyrecord.dat"); });
    for (const char* round : {"first win", "again at once", "in the next run", "with room again"}) {
        SCOPED_TRACE(round);
        if (std::string_view(round) == "in the next run") {
            // Ends the run and starts another on the same data, so what was known only in memory
            // is lost.
            game.quit();
            game.showBlankPage();
        } else if (std::string_view(round) == "with room again") {
            files::setWriteGate(nullptr);
            game.wait(11s);
            EXPECT_TRUE(WonDays::load().contains("20240310")) << "written within ten seconds, on any page";
        }
        leaveUnfinished("20240310");
        openCalendar();
        // The record's file cannot be what shows the mark in the second and third rounds, as it is
        // still refused then.
        EXPECT_EQ(game.showsPicture(wonMark), std::string_view(round) != "first win");
        press("OK");
        ASSERT_EQ(game.waitForBoard().openCells().size(), 1U);
        game.win();
        EXPECT_EQ(ScoreUtility::getInstance()->getCurScore(), 80);
        settle(game.pressBack());
    }
    files::setWriteGate(nullptr);
}

TEST_F(DailyPages, OnlyClosingTheOfferGivesUpAnUnfinishedGame) {
    leaveUnfinished("20240213");
    openCalendar();
    EXPECT_FALSE(shows(resumeKey)) << "that day has left the calendar";

    // This is 30 days before 20240315, the oldest day for which the offer is still made; the day
    // before it, tried above, gets none.
    leaveUnfinished("20240214");
    openCalendar();
    ASSERT_TRUE(shows(resumeKey));
    // Back only puts the question off, so the file stays and the next visit asks again.
    game.pressBack();
    EXPECT_TRUE(files::isFile(game_files::unfinishedPastDaily()));

    openCalendar();
    game.tapPicture("dlg-close.png");
    EXPECT_FALSE(files::isFile(game_files::unfinishedPastDaily()));
}

// Width and language are set as the game starts, so each case needs a game of its own.
Game calendarAt(float width, const std::string& locale = "en") {
    Game game = Game::leftWith(Game::sample(), {.visibleWidth = width, .locale = locale});
    game.showBlankPage();
    return game;
}

// As on a narrow, a middling and a wide screen: a won day's mark at its picture's own size over its day, and
// the two buttons grown or shrunk about the middle of their bar, which keeps its place under the calendar.
TEST(CalendarLayout, MarksWonDaysAndCentresItsButtonsAtEveryWidth) {
    for (const float width : {1080.0F, 1440.0F, 1920.0F}) {
        Game game = calendarAt(width);
        scriptDailyChallenge(game);
        WonDays won;
        won.add("20240312");
        won.save();
        game.http().hold("everydaysd/");
        open(game, OldChallengeScene::createScene);
        const auto where = testing::Message() << "at " << width;

        // Selecting the won day puts the selection's picture behind it, which gives the day's
        // centre to measure the mark against.
        game.tapPicture(wonMark);
        const Rect mark = game.screen().findPicture(wonMark).value().frame;
        const Point selected = game.screen().findPicture("date-back.png").value().frame.center();
        const Size pictureSize = make<ThemedSprite>(wonMark)->size();
        EXPECT_EQ(mark.width, pictureSize.width) << where;
        EXPECT_EQ(mark.height, pictureSize.height) << where;
        EXPECT_NEAR(mark.center().x, selected.x, 0.5) << where;
        EXPECT_NEAR(mark.center().y, selected.y, 0.5) << where;

        const float scale = width / designWidth;
        // The bar's middle stays 230 below the calendar at every width; only distances within the
        // bar are scaled.
        const float barMiddle = game.shown<CalendarView>().worldFrame().bottom() - 230;
        const std::vector<Image9SpriteButton*> buttons = game.findAll<Image9SpriteButton>();
        ASSERT_EQ(buttons.size(), 2U) << where;
        for (const auto& [button, middleInBar] : {std::pair{buttons[0], 375.0F}, {buttons[1], 1065.0F}}) {
            const Rect frame = button->worldFrame();
            // The distance from the middle is scaled, not the position: at three quarters of the
            // design width a button stands three quarters as far from the screen's middle.
            EXPECT_NEAR(frame.center().x, width / 2 + (middleInBar - designWidth / 2) * scale, 0.5) << where;
            EXPECT_NEAR(frame.center().y, barMiddle - 5 * scale, 0.5) << where;
            EXPECT_NEAR(frame.height, 190 * scale, 0.5) << where;
        }
        // The puzzle is held, so the indicator stays up to be measured: 20 above a line that lies
        // 100 scaled units over the bar's middle.
        tapKey(game, "PLAY");
        EXPECT_NEAR(game.shown<ActivityIndicator>().worldFrame().bottom(), barMiddle + 100 * scale + 20, 0.5)
            << where;
    }
}

// Like the forum's, the calendar's failure never wraps, and a long one shrinks rather than leave the screen.
TEST(CalendarFailure, StandsInOneLineWithinTheScreen) {
    for (const auto& [locale, width] :
         {std::pair{"en", 1080.0F}, {"en", 1440.0F}, {"de", 1440.0F}, {"ru", 1080.0F}, {"ja", 1080.0F}}) {
        Game game = calendarAt(width, locale);
        game.http().reply("clock.action", 500, "");
        open(game, OldChallengeScene::createScene);
        const std::optional<Shown> message = game.screen().findText(getLocalString(failureKey));
        ASSERT_TRUE(message) << locale << " " << width;
        const auto where = testing::Message() << locale << " " << width;
        // A text that wrapped at full size would be taller than one line. The lower bound keeps a
        // long message from shrinking to half size or less.
        EXPECT_LE(message->frame.height, Typesetter::lineHeight(64)) << where;
        EXPECT_GT(message->frame.height, Typesetter::lineHeight(64) / 2) << where;
        EXPECT_GE(message->frame.left(), 0) << where;
        EXPECT_LE(message->frame.right(), width) << where;
        EXPECT_NEAR(message->frame.center().y, designHeight / 2, 1) << where;
    }
}

} // namespace
} // namespace sudoku::online
