/*
 * Shows a swipeable set of help pages with dots, a skip button over them and a start button on the
 * last page. The content is built a moment after the scene is made, in one pass whose order
 * matters, since the start button is placed from the measures of the last picture and the dots.
 * Both buttons and the back key end in the same method, where the first-run flag decides between
 * going on and going back.
 */
#include "pages/tutorial/first_help_scene.h"

#include "engine/scene/layout.h"
#include "engine/widgets/page_view.h"
#include "pages/tutorial/tutorial_pages.h"
#include "play/hello_world.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/page_dots.h"

namespace sudoku {
namespace {

constexpr double buildDelay = 0.1;
constexpr float dotsBaseline = 70;
constexpr Size skipButtonSize(300, 150);
constexpr float skipFontSize = 50;
constexpr Point skipButtonInset(40, 5);
constexpr Size startButtonSize(700, 160);

} // namespace

FirstHelpScene::FirstHelpScene(bool isFirstRun) : SceneBase2(SceneSwitchType::Fade), isFirstRun_(isFirstRun) {
    // Until the delay has passed the scene has no pages or buttons. The back key can already be
    // handled then, as leaving depends only on isFirstRun_.
    scheduleOnce(buildDelay, [this] { viewDidLoad(); });
}

bool FirstHelpScene::onBackKey() {
    skipBtnClicked();
    return true;
}

void FirstHelpScene::viewDidLoad() {
    auto* pages = add<PageView>(size());
    tutorial::drawRules(*pages->addPage());
    tutorial::drawPlacing(*pages->addPage());
    tutorial::drawErasing(*pages->addPage());
    tutorial::drawNotes(*pages->addPage());
    Node& lastPage = *pages->addPage();
    // Drawing the page also tells where its picture ends, which the start button needs below.
    const float pictureBottom = tutorial::drawMore(lastPage);

    auto* dots = add<PageDots>(pages->pageCount());
    alignCenterX(dots, width() / 2);
    alignBottom(dots, dotsBaseline);
    pages->setTurnCallback([dots](int page) { dots->selectPage(page); });

    // Halfway between the picture's bottom and the top of the dots. With the picture ending at 400
    // and dots of height 30 at a y of 70, the button is centred at (400 + 100) / 2 = 250.
    addStartButton(lastPage, (pictureBottom + dots->position().y + dots->height()) / 2);
    // Added to the scene and not to a page, so the button stays in place while the pages turn.
    addSkipButton();
}

void FirstHelpScene::addSkipButton() {
    auto* button = add<TextButton>(
        skipButtonSize, getLocalString(isFirstRun_ ? "HELP_SCENE_SKIP" : "Done"),
        ColorDef::getOldChallengeJingjuTexColor, ColorDef::getDialogBtnTextPressColor, skipFontSize,
        [this] { skipBtnClicked(); }, HAlign::Right);
    // The text is aligned right within the button, so it keeps to the same edge whichever of the
    // two captions is shown.
    alignRight(button, width() - skipButtonInset.x);
    alignTop(button, height() - skipButtonInset.y);
}

void FirstHelpScene::addStartButton(Node& page, float y) {
    auto* button = page.add<Image9SpriteButton>(startButtonSize, "frame-btn-back.png", "frame-btn-back.png",
                                                getLocalString(isFirstRun_ ? "HELP_SCENE_START" : "Done"),
                                                ColorDef::getCommonBlueColor, [this] { skipBtnClicked(); });
    button->setPosition(page.width() / 2, y);
}

void FirstHelpScene::skipBtnClicked() {
    // The main page takes the tutorial's place here, since on a first run there is no earlier page
    // to go back to.
    if (isFirstRun_)
        replacePage(HelloWorld::createScene());
    else
        goback();
}

} // namespace sudoku
