/*
 * Shows one day's forum posts as a paged list between a band for the puzzle and a bar of buttons.
 * The band is reserved at once, while the puzzle is fetched separately and fills it on arrival.
 * Whether the day is the newest is passed on to the ranking and decides which kind of game starts.
 * Posting and playing need a login; without one, a dialog leads to registration.
 */
#include "online/forum/post_list_scene.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/account/login_scene.h"
#include "online/forum/text_form_scene.h"
#include "online/protocol/daily_protocol.h"
#include "online/protocol/dates.h"
#include "online/protocol/forum_protocol.h"
#include "online/rankings/daily_ranking_scene.h"
#include "online/views/page_parts.h"
#include "play/hello_world.h"
#include "services/account.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/utility.h"
#include "ui/head_picture.h"
#include "ui/widgets/buttons.h"

namespace sudoku {
namespace {

constexpr float previewGap = 15;
constexpr float previewSide = 450;
constexpr Size startButtonSize{400, 150};
constexpr float startFontSize = 58;
// 15 + 450 + 150 = 615, which has to match what showPuzzle stacks there: the gap, the preview and
// the start button directly beneath it.
constexpr float puzzleBandHeight = previewGap + previewSide + startButtonSize.height;

constexpr float barHeight = 200;
constexpr Size barButtonSize{designWidth / 2, 180};
constexpr float barFontSize = 72;

ListRow postRow(const PostItem& post) {
    // The post is copied into the function, which is called when a cell is filled and may outlive
    // the parsed reply.
    const auto fill = [post](TableCell& cell) {
        cell.arrangePostCell(headPictureName(post.senderHead), post.post, post.sender,
                             Utility::getDateTimeFromInterval(post.time));
    };
    // The height depends on the post's text alone, so it is known before any cell is filled.
    return {.fill = fill, .height = TableCell::getPostCellSize(post.post).height};
}

// Ties the list to one day: action names the request for a page of posts, and read turns its reply
// into rows.
ListSource postSource(int dayId) {
    return {.tagPrefix = "PostListTask",
            .cellType = TableCellType::ForumPost,
            .action = [dayId](int page) { return postListAction(dayId, page); },
            .read = [](const HttpReply& reply, int) { return toListRows(parsePostList(reply), postRow); }};
}

} // namespace

PostListScene::PostListScene(int dayId, bool isNewest)
    : SdPostAndCommentList(slashedDate(std::to_string(dayId))), dayId_(dayId), isNewest_(isNewest) {
    addBottomBar();
    // The list starts at the top of the bar and leaves the band free. An area 1700 high gives it
    // 1700 - 615 - 200 = 885, so it ends at 1085.
    const Rect frame(0, barHeight, width(), areaBelowHeader().height - puzzleBandHeight - barHeight);
    addList(frame, postSource(dayId))->setStatusCenter(frame.center());
    scheduleOnce(firstRequestDelay, [this] { startLoadSudoku(); });
}

void PostListScene::goback() {
    // The callback adds nodes to this page, so it must not run once the page is left.
    puzzleTask_.cancel();
    SdPostAndCommentList::goback();
}

void PostListScene::addBottomBar() {
    Node* bar = add<ThemedColorLayer>(ColorDef::getMainPageHeaderBackColor, Rect(0, 0, width(), barHeight));
    const auto place = [&](const Ref<Node>& button, float shareOfWidth) {
        // Each button is half the design width, so after scaling it fills half the screen. Centred
        // at a quarter and three quarters, the two meet in the middle without overlapping.
        button->setScale(width() / designWidth);
        bar->addChild(button)->setPosition(width() * shareOfWidth, barHeight / 2);
    };
    place(TextButton::createButton(barButtonSize, getLocalString("SD_FORUM_RANKING_BTN_TITLE"),
                                   ColorDef::getBoardNumLabelColorWrong, ColorDef::getDialogBtnTextPressColor,
                                   barFontSize, [this] { showRankingBtn(); }),
          0.25F);
    place(makeLinkButton(barButtonSize, "SD_FORUM_PUBLISH_BTN", barFontSize, [this] { postBtnClicked(); }),
          0.75F);
}

void PostListScene::startLoadSudoku() {
    puzzleTask_.get(serverFileUrl(dailyPuzzleFile(date())), [this](const HttpReply& reply) {
        // The posts can be read without their puzzle, so its failure is not worth a message.
        if (const auto game = parseDailyPuzzle(reply))
            showPuzzle(*game);
    });
}

void PostListScene::showPuzzle(const std::string& game) {
    Node* preview = addChild(makePuzzlePreview(game, previewSide));
    alignCenterX(preview, width() / 2);
    // Measured from the header down, like the band that the constructor kept free.
    alignTop(preview, areaBelowHeader().top() - previewGap);
    // The handler keeps its own copy of the puzzle, since the reply is gone by the time of a tap.
    const auto start = [this, game] { startPlayBtn(game); };
    hangBelow(addChild(makeLinkButton(startButtonSize, "HELP_SCENE_START", startFontSize, start)), preview,
              0);
}

void PostListScene::showRankingBtn() {
    pushPageOnce([this] { return DailyRankingScene::createScene(date(), isNewest_); });
}

void PostListScene::postBtnClicked() {
    // The login is checked at each tap, so a player who has registered meanwhile can post without
    // opening the page again.
    if (isLoggedIn())
        pushPageOnce([this] { return PostEditScene::createScene(dayId_); });
    else
        askToLogIn("SD_FORUM_EDIT_TEXT_NO_REGISTER");
}

void PostListScene::startPlayBtn(const std::string& game) {
    // The newest day starts as the daily challenge. An older one starts as an Expert game with no
    // kept file to resume, and with false where the page of past challenges passes whether a win
    // counts.
    const auto createPlayPage = [&] {
        return isNewest_ ? HelloWorld::createDailyFightScene(date(), game)
                         : HelloWorld::createFightScene(game, "", GameLevelType::Expert, false, date());
    };
    if (isLoggedIn())
        pushPageOnce(createPlayPage, transitions::fade);
    else
        askToLogIn("DAILY_SUDOKU_SCENE_NO_LOGIN_WARING");
}

void PostListScene::askToLogIn(std::string_view messageKey) {
    // Posting and playing share this dialog and differ only in the message; OK leads to the
    // registration page in both cases.
    addChild(ConfirmLayer::create("", getLocalString(messageKey), getLocalString("OK"), this));
}

void PostListScene::didDialogOKClicked(int) {
    openRegistration(*this);
}

} // namespace sudoku
