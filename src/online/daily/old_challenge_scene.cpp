/*
 * Asks for the server's date, builds the calendar of the days before it, marks the won days and
 * then offers an unfinished game. The calendar has to exist before the button bar, the record and
 * the offer, which all read it. A puzzle reaches the game either by download or from the kept
 * file, and both ways end in play(), which decides whether a win counts. One spinner serves the
 * date request and, moved above the bar, the puzzle requests.
 */
#include "online/daily/old_challenge_scene.h"

#include "engine/data/kept_file.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/daily/calendar_view.h"
#include "online/protocol/daily_protocol.h"
#include "online/rankings/daily_ranking_scene.h"
#include "online/views/page_parts.h"
#include "play/files/game_dictionary.h"
#include "play/files/game_files.h"
#include "play/files/win_book.h"
#include "play/files/won_days.h"
#include "play/hello_world.h"
#include "puzzle_engine/core/game_text.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/dialogs/save_failure_notice.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr double layoutDelay = 0.1;

/// A day whose win waits for the disk is won all the same: it pays once.
bool isWon(const WonDays& won, const std::string& date) {
    return won.contains(date) || WinBook::getInstance()->isPaid(dayMark(date));
}

constexpr float titleGap = 90;
constexpr float titleFontSize = 64;
constexpr float subtitleGap = 10;
constexpr float subtitleFontSize = 38;
/// From the title, past the subtitle.
constexpr float calendarGap = 135;
constexpr float barGap = 130;
constexpr Size barSize{designWidth, 200};
constexpr Size barButtonSize{670, 190};
constexpr float spinnerGap = 20;

} // namespace

OldChallengeScene::OldChallengeScene()
    : header_(addHeader(getLocalString("DAILY_SUDOKU_SCENE_Old_CHALLENGE_BTN"))),
      spinner_(add<ActivityIndicator>()) {
    spinner_->startAnimating();
    observe(KNotificationOldDailyFinished, [this](const std::any& object) {
        // The pointer form of any_cast gives null for an object of another type instead of
        // throwing, so such a notification is ignored.
        if (const auto* date = std::any_cast<std::string>(&object))
            oldDailyFinishedNotify(*date);
    });
    scheduleOnce(firstRequestDelay, [this] {
        clockTask_.get(serverUrl(serverDateAction),
                       [this](const HttpReply& reply) { didReceiveDate(reply); });
    });
}

void OldChallengeScene::goback() {
    clockTask_.cancel();
    puzzleTask_.cancel();
    SceneBase2::goback();
}

void OldChallengeScene::didReceiveDate(const HttpReply& reply) {
    spinner_->stopAnimating();
    // The date is copied into the delayed call, because the reply and this local are gone when it
    // runs.
    if (const auto today = parseServerDate(reply))
        scheduleOnce(layoutDelay, [this, today] { startLayoutScene(*today); });
    else
        add<ErrorLayer>(failureText(), true);
}

void OldChallengeScene::startLayoutScene(const std::string& today) {
    const auto addHeading = [this](const char* key, float fontSize) {
        return addChild(makeCaption(getLocalString(key), fontSize, ColorDef::getOldChallengeDateTitleColor));
    };
    Node* title = addHeading("OLD_DAILY_CHALLENGE_LAST_ONES", titleFontSize);
    hangBelow(title, header_, titleGap);
    hangBelow(addHeading("DAILY_SUDOKU_DIALOG_SUB_TITLE_END", subtitleFontSize), title, subtitleGap);
    calendar_ = add<CalendarView>(today);
    hangBelow(calendar_, title, calendarGap);
    readFightRecord(*addButtonBar());
    // Comes last, so that the dialog is added on top of the finished page.
    offerUnfinishedGame();
}

Node* OldChallengeScene::addButtonBar() {
    // The bar keeps its middle where it stands at the design width, and grows or shrinks about it.
    Node* bar = add<Layer>(barSize);
    bar->setScale(width() / barSize.width);
    // The middle lies 130 + 200 / 2 = 230 below the calendar at any scale. At a scale of 1.5 the
    // bar is 300 high, so its top edge is 80 below the calendar.
    centerAt(bar, {width() / 2, calendar_->frame().bottom() - barGap - barSize.height / 2});
    // From now on the spinner shows that a puzzle is being fetched.
    placeAbove(spinner_, bar, spinnerGap);

    const auto addButton = [bar](const char* key, std::function<void()> onTap) {
        Node* button =
            bar->add<Image9SpriteButton>(barButtonSize, "frame-btn-back.png", "frame-btn-back.png",
                                         getLocalString(key), ColorDef::getCommonBlueColor, std::move(onTap));
        alignBottom(button, 0);
        return button;
    };
    alignLeft(addButton("PLAY", [this] { playFun(); }), pageMargin);
    alignRight(addButton("OLD_DAILY_CHALLENGE_RANKING_BTN_TITLE", [this] { rankFun(); }),
               barSize.width - pageMargin);
    return bar;
}

// Told below the bar, where the offer of an unfinished day leaves the page free.
void OldChallengeScene::readFightRecord(const Node& bar) {
    WonDays won = WonDays::load();
    // Days older than the calendar can no longer be shown, so the record is trimmed to the
    // calendar's span before it is written back.
    won.forgetBefore(calendar_->oldestDay().date);
    won.save();
    for (const CalItem& day : calendar_->days()) {
        // The win book is asked as well, so a day that the list lacks can still get its mark.
        if (isWon(won, day.date))
            calendar_->markWon(day.date);
    }
    // Half the height of the bar's lower edge is the middle of the space beneath: with the edge at
    // 300, the message stands at 150.
    const float belowBar = bar.frame().bottom() / 2;
    SaveFailureNotice::tellOfAFileThatStays(WonDays::keeper(), *this, toWorld({width() / 2, belowBar}));
}

// The play page has stored the day.
void OldChallengeScene::oldDailyFinishedNotify(const std::string& date) {
    // The page listens from its construction on, so a notification can come before the calendar
    // exists. The marks are then set from the record when the calendar is built.
    if (calendar_)
        calendar_->markWon(date);
}

void OldChallengeScene::playFun() {
    // One puzzle is fetched at a time; further taps are ignored, without a sound.
    if (puzzleTask_.isPending())
        return;
    playSdSoundFile("btn");
    // The date is fixed at the tap. The player may select another day while the puzzle loads, and
    // the reply must still go with the day it was asked for.
    const std::string date = calendar_->selectedDay().date;
    puzzleTask_.get(serverFileUrl(dailyPuzzleFile(date)), [this, date](const HttpReply& reply) {
        spinner_->stopAnimating();
        if (const auto game = parseDailyPuzzle(reply))
            play(date, *game);
        else
            InforNotifyLayer::showText(failureText());
    });
    spinner_->startAnimating();
}

void OldChallengeScene::rankFun() {
    playSdSoundFile("btn");
    pushPageOnce([this] { return DailyRankingScene::createScene(calendar_->selectedDay().date, false); });
}

void OldChallengeScene::play(const std::string& date, const std::string& game,
                             const std::string& resumePath) {
    // The record is loaded afresh, as the day may have been won since the page was laid out.
    const bool counts = !isWon(WonDays::load(), date);
    // The function refers to this call's arguments, so it must run before pushPageOnce returns.
    pushPageOnce(
        [&] { return HelloWorld::createFightScene(game, resumePath, GameLevelType::Expert, counts, date); },
        transitions::fade);
}

void OldChallengeScene::offerUnfinishedGame() {
    const std::optional<GameDictionary> game =
        GameDictionary::loadOrSetAside(game_files::unfinishedPastDaily());
    if (!game)
        return;
    // Kept in members because the dialog is answered after this function has ended.
    resumeDate_ = game->dailyDate;
    resumeGame_ = game->gameText();
    // A game is offered only while its day is still on the calendar and its text passes the check.
    if (calendar_->shows(resumeDate_) && puzzle::isSoundGameText(resumeGame_, dailyGridSide))
        addChild(ConfirmLayer::create("", getLocalString("OLD_DAILY_SCENE_CONTINUE_CONFIRM"),
                                      getLocalString("OK"), this));
}

void OldChallengeScene::didDialogOKClicked(int) {
    // The path tells the play page which kept game to take up; a download from playFun passes
    // none.
    play(resumeDate_, resumeGame_, game_files::unfinishedPastDaily());
}

void OldChallengeScene::didDialogExitClicked(int) {
    // Declining deletes the kept game, so it is not offered again.
    GameDictionary::removeKept(game_files::unfinishedPastDaily());
}

} // namespace sudoku
