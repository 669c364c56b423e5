/*
 * Runs two requests in a row, first for the server's date and then for the puzzle file of that
 * date, and lays out the page once both have succeeded. The results are kept in date_ and game_,
 * where an empty string stands for failure and ends the chain with an error. The buttons appear
 * only after that, and their handlers read the two fields when tapped.
 */
#include "online/daily/daily_sudoku_scene.h"

#include "engine/scene/layout.h"
#include "online/daily/old_challenge_scene.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/protocol/daily_protocol.h"
#include "online/protocol/dates.h"
#include "online/rankings/daily_ranking_scene.h"
#include "online/views/page_parts.h"
#include "play/hello_world.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr float dateGap = 60;
constexpr float dateFontSize = 72;
constexpr float subtitleGap = 15;
constexpr float subtitleFontSize = 38;
constexpr float descriptionGap = 30;
constexpr float descriptionFontSize = 58;
/// Any more would push the buttons off the screen.
constexpr float maxDescriptionHeight = 400;
constexpr float previewGap = 100;
constexpr float previewSide = 900;
constexpr float forumGap = 80;
constexpr float forumHeight = 150;
constexpr float forumFontSize = 58;
constexpr float playGap = 40;
constexpr Size cornerButtonSize{400, 150};
constexpr float cornerFontSize = 45;

} // namespace

// The members are made in the order of their declaration: header, spinner, then the layer for the
// content.
DailySudokuScene::DailySudokuScene()
    : header_(addHeader(getLocalString("NEW_GAME_DIALOG_DAILY_CHALLENGE"))),
      spinner_(add<WaitLayer>()),
      content_(add<Layer>(size())) {
    header_->enableRightButtonWith("menu-btn.png", [this] {
        header_->showMenu({{getLocalString("SD_FORUM_RIGHT_TOP_BTN"), [this] { realGotoDailyForum(); }}});
    });
    scheduleOnce(firstRequestDelay, [this] { requestDate(); });
}

void DailySudokuScene::goback() {
    // The callbacks of both tasks hold this page, and either may be waiting, depending on how far
    // the chain has come.
    clockTask_.cancel();
    puzzleTask_.cancel();
    SceneBase2::goback();
}

void DailySudokuScene::requestDate() {
    clockTask_.get(serverUrl(serverDateAction), [this](const HttpReply& reply) { didReceiveDate(reply); });
}

void DailySudokuScene::didReceiveDate(const HttpReply& reply) {
    // A reply without a readable date becomes an empty string, so the test below covers every
    // failure of this step.
    date_ = parseServerDate(reply).value_or("");
    if (date_.empty())
        showFailure();
    else
        puzzleTask_.get(serverFileUrl(dailyPuzzleFile(date_)),
                        [this](const HttpReply& file) { didReceivePuzzle(file); });
}

void DailySudokuScene::didReceivePuzzle(const HttpReply& reply) {
    game_ = parseDailyPuzzle(reply).value_or("");
    if (game_.empty())
        showFailure();
    else
        startLayout();
}

void DailySudokuScene::showFailure() {
    // Both ways out of the waiting state, this one and startLayout, have to hide the spinner
    // themselves.
    spinner_->setVisible(false);
    content_->add<ErrorLayer>(failureText());
}

// Runs at most once, since the date is requested once and nothing starts the chain again. A second
// run would add all the nodes a second time.
void DailySudokuScene::startLayout() {
    spinner_->setVisible(false);
    // From here each part hangs from the one before: texts, preview, forum link, play button,
    // corner buttons. A taller description therefore pushes down all that follows.
    const Node* description = addIntroduction();
    Node* preview = content_->addChild(makePuzzlePreview(game_, previewSide));
    hangBelow(preview, description, previewGap);

    Node* forum = content_->addChild(
        makeLinkButton({width(), forumHeight}, "SD_FORUM_DAILY_ENTRY", forumFontSize,
                       [this] { clickAndOpen(SdPostAndCommentList::createDailyForumScene); }));
    hangBelow(forum, preview, forumGap);
    Node* play = content_->addChild(makeMainButton("DAILY_SUDOKU_DIALOG_BTN_PLAY", [this] { playNow(); }));
    hangBelow(play, forum, playGap);
    addCornerButtons(play);
}

Node* DailySudokuScene::addIntroduction() {
    Node* date =
        content_->addChild(makeCaption(slashedDate(date_), dateFontSize, ColorDef::getCommonBlueColor));
    // The header is not a child of content_, which is as large as the page and is not moved.
    // Shifting content_ would part the texts from the header.
    hangBelow(date, header_, dateGap);
    Node* subtitle = content_->addChild(makeCaption(getLocalString("DAILY_SUDOKU_DIALOG_SUB_TITLE_END"),
                                                    subtitleFontSize, ColorDef::getCommonBlueColor));
    hangBelow(subtitle, date, subtitleGap);

    Label* description = content_->add<ThemedLabel>(getLocalString("DAILY_SUDOKU_DIALOG_SUB_TEXT"),
                                                    descriptionFontSize, ColorDef::getDialogTextColor);
    // The width is fixed first so that the text wraps; only then can shrinkToFit hold the wrapped
    // height to 400. The 0 marks the side without a limit.
    description->setBox({contentWidth(), 0});
    description->setAlignment(HAlign::Center);
    description->shrinkToFit({0, maxDescriptionHeight});
    hangBelow(description, subtitle, descriptionGap);
    return description;
}

void DailySudokuScene::addCornerButtons(const Node* playButton) {
    // This helper refers to local variables and is used only within this call. The tap handler it
    // makes runs much later, so that one owns its page function.
    const auto addCorner = [&](const char* key, ColorGetter color, HAlign side,
                               std::function<Ref<Scene>()> page) {
        const auto open = [this, page = std::move(page)] { clickAndOpen(page); };
        Node* button = content_->add<TextButton>(cornerButtonSize, getLocalString(key), color, color,
                                                 cornerFontSize, open, side);
        // Only the height is settled here; the callers align the button with the left or right
        // edge of the play button.
        placeBelow(button, playButton, 0);
        return button;
    };
    // The flag is true because this is today's ranking; the page of past challenges passes false.
    alignLeft(addCorner("RESULT_DIALOG_BTN_DAILY_RANKING", ColorDef::getBoardNumLabelColorWrong, HAlign::Left,
                        [this] { return DailyRankingScene::createScene(date_, true); }),
              playButton->frame().left());
    alignRight(addCorner("DAILY_SUDOKU_SCENE_Old_CHALLENGE_BTN", ColorDef::getDialogTextColor, HAlign::Right,
                         OldChallengeScene::createScene),
               playButton->frame().right());
}

void DailySudokuScene::playNow() {
    // The play button exists only after startLayout, so neither the date nor the game can be empty
    // here.
    clickAndOpen([this] { return HelloWorld::createDailyFightScene(date_, game_); }, transitions::fade);
}

void DailySudokuScene::realGotoDailyForum() {
    // Unlike the buttons on the page, the menu entry plays no sound here.
    pushPageOnce(SdPostAndCommentList::createDailyForumScene);
}

void DailySudokuScene::clickAndOpen(const std::function<Ref<Scene>()>& create, Transition transition) {
    playSdSoundFile("btn");
    pushPageOnce(create, transition);
}

} // namespace sudoku
