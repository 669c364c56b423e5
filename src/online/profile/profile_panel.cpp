/*
 * Decides once, while being built, which of two forms the panel takes. A logged-in player gets the
 * stored head picture, the account texts and a tap on the head; anyone else gets the default head,
 * an invitation and a tap on the whole panel. The head is made first in both cases, since the
 * texts beside it are placed by its frame.
 */
#include "online/profile/profile_panel.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/protocol/wire.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/head_picture.h"

namespace sudoku {
namespace {

constexpr float headLeft = 60;
constexpr float levelFontSize = 48;
constexpr float levelPadding = 16;

constexpr float accountGap = 54;
constexpr float accountRightMargin = 6;
constexpr float nameFontSize = 80;
constexpr float pointsFontSize = 40;
/// How far the points stand below the middle of the head.
constexpr float pointsDrop = 30;
constexpr float lineGap = 15;
/// The most that the texts above and below the points may take.
constexpr float maxNameHeight = 200;
constexpr float maxNeedHeight = 150;

constexpr float invitationGap = 40;
constexpr float invitationFontSize = 70;

} // namespace

ProfilePanel::ProfilePanel(Actions actions)
    : ThemedNineSlice("me-login-back.png", {visibleSize().width, panelHeight}) {
    // The picture is a backdrop, not a frame: all of it stretches but its outermost pixels.
    const Size picture = pictureSize(picturePath());
    // The stretched part starts one pixel in and is two pixels smaller each way: a picture of 100
    // by 80 gives {1, 1, 98, 78}.
    setStretchedPart({1, 1, static_cast<int>(picture.width) - 2, static_cast<int>(picture.height) - 2});
    if (isLoggedIn()) {
        Node* head = addHead(SdUserDefault::readInt(KHeadIndex, noHeadPicture));
        addAccount(head);
        makeTappable(head, std::move(actions.changeHead));
    } else {
        addInvitation(addHead(noHeadPicture));
        makeTappable(this, std::move(actions.logIn));
    }
}

// The level comes from the score kept by ScoreUtility and not from the account, so it is shown to
// a player without a login too.
Node* ProfilePanel::addHead(int headIndex) {
    Node* head = add<ThemedSprite>(headPictureName(headIndex));
    alignLeft(head, headLeft);
    alignCenterY(head, panelHeight / 2);

    const auto level = make<ThemedLabel>(playerLevelText(ScoreUtility::getInstance()->getCurScore()),
                                         levelFontSize, ColorDef::getMeSceneHeadLevelTextColor);
    // The badge is centred on the head and may be wider than it, but must not run over the panel's
    // left edge. A head 200 wide allows a text of 200 + 60 - 16 = 244. The 0 leaves the height
    // free.
    level->shrinkToFit({head->width() + headLeft - levelPadding, 0});
    centerAt(addChild(makeBadge("me-page-level.png", level, levelPadding)),
             {head->position().x, head->frame().bottom()});
    return head;
}

// The points line is the anchor of the three texts: the name grows upwards from it and the need
// for points downwards. It is centred at 245 - 30 = 215. If it is 50 high, the name ends at 455 at
// most and the lower text at 25 at least, so both stay within the panel's 490.
void ProfilePanel::addAccount(const Node* head) {
    const float left = head->frame().right() + accountGap;
    const auto addText = [&](const std::string& text, float fontSize, float maxHeight) {
        Label* label = add<ThemedLabel>(text, fontSize, ColorDef::getMeSceneStatusTextColor);
        // The box sets the width first, so that the height limited on the next line is that of the
        // wrapped text.
        label->setBox({width() - left - accountRightMargin, 0});
        label->shrinkToFit({0, maxHeight});
        alignLeft(label, left);
        return label;
    };
    const ScoreUtility& statistics = *ScoreUtility::getInstance();
    // What is still lacking for the next level: if that level starts at 500 points and the score
    // is 420, this is 80.
    const int missingPoints =
        ScoreUtility::getMinScoreByLevel(statistics.getCurLevel() + 1) - statistics.getCurScore();

    Node* points =
        addText(statistics.getScoreStr() + " " + getLocalString("RESULT_DIALOG_Points"), pointsFontSize, 0);
    alignCenterY(points, head->position().y - pointsDrop);
    placeAbove(addText(playerName(SdUserDefault::readString(KUserName)), nameFontSize, maxNameHeight), points,
               lineGap);
    placeBelow(addText(formatLocalString("ME_SCENE_NEED_POINT_UPGRADE", missingPoints), pointsFontSize,
                       maxNeedHeight),
               points, lineGap);
}

void ProfilePanel::addInvitation(const Node* head) {
    Label* text = add<ThemedLabel>(getLocalString("ME_SCENE_LOGIN_TITLE"), invitationFontSize,
                                   ColorDef::getMeSceneLoginTextColor);
    // The text may fill what lies between the gap after the head and the page margin on the right;
    // a longer translation gets smaller instead of running off the panel.
    text->shrinkToFit({width() - head->frame().right() - invitationGap - pageMargin, 0});
    placeRightOf(text, head, invitationGap);
    alignCenterY(text, head->position().y);
}

} // namespace sudoku
