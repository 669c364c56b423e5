/*
 * Steps a sprite through a list of frames on a timer, and sets that spinner or a message into
 * panels that size and place themselves. Starting sets a flag and the timer. The timer drops
 * itself once the spinner is no longer shown, and a child node that is drawn along with the
 * spinner brings it back while the flag still holds. So the flag tells what the page asked for,
 * and the timer whether frames are changing right now.
 */
#include "ui/widgets/indicators.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "services/theme/image_path.h"

namespace sudoku {
namespace {

constexpr int spinnerFrameCount = 12;
constexpr double secondsPerFrame = 0.1;
constexpr std::string_view turning = "turning";

constexpr float messageFontSize = 64;
constexpr float waitMessageDrop = 100;
constexpr float loadingPadding = 15;
constexpr float loadingSpinnerShift = 10;
constexpr float errorMargin = 50;

ThemedLabel* addMessage(Node& parent, std::string_view text, float width) {
    auto* label = parent.add<ThemedLabel>(text, messageFontSize, ColorDef::getSettingItemTextColor);
    label->setAlignment(HAlign::Center, VAlign::Middle);
    label->setBox({width, 0});
    return label;
}

/// Draws nothing, and calls back each time it is drawn, which is in every frame that draws its parent.
class DrawingWatch : public Node {
public:
    explicit DrawingWatch(std::function<void()> callback) : callback_(std::move(callback)) {}

protected:
    void draw(Painter&) override { callback_(); }

private:
    std::function<void()> callback_;
};

void placeMidScreen(Node& node, Size size) {
    node.setSize(size);
    node.anchorAtCenter();
    node.setPosition(visibleSize().center());
}

} // namespace

ActivityIndicator::ActivityIndicator() {
    const std::string sheet = getImagePathWidthName("spinner.plist");
    for (int number = 1; number <= spinnerFrameCount; ++number) {
        if (const auto frame = loadSpriteFrame(sheet, "spinner-" + std::to_string(number) + ".gif"))
            frames_.push_back(*frame);
    }
    if (!frames_.empty())
        setFrame(frames_.front());
    setPosition(visibleSize().center());
    setVisible(false);
    // The watch calls keepTurning in each frame that draws the spinner, so that method must stay
    // cheap and do nothing while the timer is already set.
    add<DrawingWatch>([this] { keepTurning(); });
}

void ActivityIndicator::startAnimating() {
    isAnimating_ = true;
    setVisible(true);
    keepTurning();
}

void ActivityIndicator::stopAnimating() {
    // A stop without a start before it ends here and leaves the visibility alone, whatever
    // hidesWhenStopped_ says by then.
    if (!std::exchange(isAnimating_, false))
        return;
    unschedule(turning);
    if (hidesWhenStopped_)
        setVisible(false);
}

void ActivityIndicator::keepTurning() {
    // The check for frames also keeps showNextFrame from taking a remainder by zero.
    if (isAnimating_ && !frames_.empty() && !isScheduled(turning))
        schedule(turning, secondsPerFrame, [this](double) { showNextFrame(); });
}

void ActivityIndicator::showNextFrame() {
    // Pages hide their waiting views without stopping them. Such a spinner rests until it is drawn again,
    // or it would keep the game from sleeping.
    if (!isShown()) {
        unschedule(turning);
        return;
    }
    // With all 12 frames loaded, index 11 is followed by (11 + 1) % 12 = 0, and a full turn takes
    // 1.2 seconds. A stop does not reset the index, so the next start goes on from the same frame.
    frameIndex_ = (frameIndex_ + 1) % frames_.size();
    setFrame(frames_[frameIndex_]);
}

WaitLayer::WaitLayer(std::string_view message) {
    placeMidScreen(*this, {visibleSize().width / 2, visibleSize().height / 3});
    auto* spinner = add<ActivityIndicator>();
    centerInParent(spinner);
    spinner->startAnimating();
    Label* label = addMessage(*this, message, visibleSize().width);
    alignCenterX(label, width() / 2);
    alignTop(label, height() / 2 - waitMessageDrop);
}

LoadingLayer::LoadingLayer() : ThemedColorLayer(ColorDef::getMainPageHeaderBackColor, {}) {
    auto* spinner = add<ActivityIndicator>();
    spinner->startAnimating();
    // The bar takes its height from the spinner, and the two alignments below need the bar's size,
    // so the order matters.
    setSize({visibleSize().width, spinner->height() + 2 * loadingPadding});
    alignRight(spinner, width() / 2 - loadingSpinnerShift);
    alignCenterY(spinner, height() / 2);
}

ErrorLayer::ErrorLayer(std::string_view text, bool isOneLine)
    : messageLabel_(addMessage(*this, text, isOneLine ? 0 : visibleSize().width / 2)) {
    // One line keeps its size where it fits; a long translation on a narrow window shrinks to stay whole.
    if (isOneLine)
        messageLabel_->shrinkToFit({visibleSize().width - 2 * errorMargin, 0});
    // Measured only after the label may have shrunk, so that the margin of 50 on each side fits
    // the final text.
    placeMidScreen(*this,
                   {messageLabel_->width() + 2 * errorMargin, messageLabel_->height() + 2 * errorMargin});
    centerInParent(messageLabel_);
}

} // namespace sudoku
