#include "play/views/win_waiting_notice.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/files/win_book.h"
#include "services/text/localizable_util.h"
#include "ui/scene_base.h"

namespace sudoku {
namespace {

/// Above the page and its toast, below nothing the player must reach: it takes no touches.
constexpr int noticeZOrder = 40;
constexpr int noticeTag = 20261229;
constexpr float fontSize = 42;
constexpr float padding = 18;
constexpr float sideMargin = 40;
/// Below the last buttons of the pages that a win leads to.
constexpr float bottomGap = 24;
constexpr double checkSeconds = 0.25;

/// Above the page's own buttons at its foot, if it has any there.
float footOf(const Node* scene) {
    if (!scene)
        return 0;
    for (const Ref<Node>& child : scene->children()) {
        if (const auto* page = dynamic_cast<const SceneBase2*>(child.get()))
            return page->footButtonsTop();
    }
    return 0;
}

const char* textKey(files::WriteProblem problem) {
    switch (problem) {
    case files::WriteProblem::DiskFull: return "WIN_WAITS_DISK_FULL";
    case files::WriteProblem::NoPermission: return "WIN_WAITS_NO_PERMISSION";
    case files::WriteProblem::Other: break;
    }
    return "WIN_WAITS_UNWRITABLE";
}

} // namespace

WinWaitingNotice::WinWaitingNotice() : background_(add<ThemedNineSlice>("infor-notify-back.png", Size())) {
    setTag(noticeTag);
    setZOrder(noticeZOrder);
    schedule("check", checkSeconds, [this](double) { update(); });
}

void WinWaitingNotice::showIn(Node& scene) {
    if (!scene.childByTag(noticeTag))
        scene.add<WinWaitingNotice>()->update();
}

void WinWaitingNotice::update() {
    const WinBook* book = WinBook::getInstanceNotCreate();
    if (!book || !book->isWaiting()) {
        removeFromParent();
        return;
    }
    // A text is drawn in one colour, so a change of theme writes it anew.
    const std::string text = getLocalString(textKey(book->problem()));
    if (text != text_ || ColorDef::getNotifyLayerTextColor() != textColor_)
        setText(text);
    // The page may have built its buttons after the notice came.
    centerAt(this, {visibleSize().width / 2, footOf(parent()) + bottomGap + height() / 2});
}

void WinWaitingNotice::setText(const std::string& text) {
    text_ = text;
    textColor_ = ColorDef::getNotifyLayerTextColor();
    if (label_)
        label_->removeFromParent();
    label_ = add<Label>(text, fontSize, textColor_);
    label_->setAlignment(HAlign::Center);
    const Size room(visibleSize().width - 2 * (sideMargin + padding), 3 * fontSize);
    if (label_->width() > room.width) {
        label_->setBox({room.width, 0});
        label_->shrinkToFit(room);
    }
    setSize({label_->width() + 2 * padding, label_->height() + 2 * padding});
    background_->setSize(size());
    centerInParent(background_);
    centerInParent(label_);
}

} // namespace sudoku
