#include "play/views/win_waiting_notice.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "play/files/win_book.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

/// Above the page and its toast, below nothing the player must reach: it takes no touches.
constexpr int noticeZOrder = 40;
constexpr int noticeTag = 20261229;
constexpr float fontSize = 46;
constexpr float padding = 18;
constexpr float sideMargin = 40;
constexpr float headerGap = 20;
constexpr double checkSeconds = 0.25;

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
    update();
    schedule("check", checkSeconds, [this](double) { update(); });
}

void WinWaitingNotice::showIn(Node& scene) {
    if (!scene.childByTag(noticeTag))
        scene.add<WinWaitingNotice>();
}

void WinWaitingNotice::update() {
    const WinBook* book = WinBook::getInstanceNotCreate();
    if (!book || !book->isWaiting()) {
        removeFromParent();
        return;
    }
    const std::string text = getLocalString(textKey(book->problem()));
    if (text == text_)
        return;
    text_ = text;
    if (label_)
        label_->removeFromParent();
    label_ = add<Label>(text, fontSize, ColorDef::getNotifyLayerTextColor());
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
    centerAt(this, {visibleSize().width / 2,
                    visibleSize().height - HeaderLayer::barHeight - headerGap - height() / 2});
}

} // namespace sudoku
