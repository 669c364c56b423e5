/*
 * Moves a content node under a clipped window by finger, inertia and wheel. A touch is sampled
 * while it is held; once past the threshold it drags the content, and its release starts a
 * scheduled coast that slows down and, beyond an end, hands over to a glide back. These motions
 * share velocity_, wheelTarget_ and the content's actions, so stopMotion clears them before
 * another starts. Each move goes through moveContent, which tells subclasses by onScrolled.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/runtime.h"
#include "engine/scene/input.h"

namespace sudoku {
namespace {

constexpr float dragThreshold = 30;
/// Beyond an end the content follows the finger by this share.
constexpr float rubberBand = 0.35F;
constexpr double bounceSeconds = 0.25;
/// The rates at which speed dies away, within the content and beyond an end.
constexpr double friction = 2.6;
constexpr double endFriction = 35;
constexpr float restingSpeed = 60;
constexpr float catchingSpeed = 300;
constexpr float topSpeed = 16000;
/// A finger's speed is taken over its last moments only: one that has halted flings nothing.
constexpr double velocityWindow = 0.1;
constexpr float wheelStep = 300;
constexpr double wheelSeconds = 0.15;
constexpr std::string_view coasting = "coasting";

} // namespace

ScrollView::ScrollView(Size size, Axis axis) : axis_(axis), content_(add<Node>()) {
    setSize(size);
    content_->setSize(size);
    setClipsChildren(true);
    setTouchMode(TouchMode::Swallowing);
}

void ScrollView::setContentSize(Size size) {
    content_->setSize(size);
    setOffset(axis_ == Axis::Vertical ? minOffset() : maxOffset());
}

float ScrollView::offset() const {
    return along(content_->position());
}

void ScrollView::setOffset(float offset) {
    stopMotion();
    moveContent(clamped(offset));
}

float ScrollView::minOffset() const {
    return axis_ == Axis::Vertical ? height() - content_->height()
                                   : std::min(width() - content_->width(), 0.0F);
}

// Never below minOffset, as std::clamp requires. A vertical view 1000 high has the range -2000 to
// 0 for content of 3000, and stays at 400 for content of 600.
float ScrollView::maxOffset() const {
    return std::max(minOffset(), 0.0F);
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, minOffset(), maxOffset());
}

void ScrollView::moveContent(float offset) {
    content_->setPosition(axis_ == Axis::Vertical ? Point(0, offset) : Point(offset, 0));
    onScrolled();
}

void ScrollView::stopMotion() {
    velocity_ = 0;
    wheelTarget_.reset();
    unschedule(coasting);
    content_->stopActions();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (finger_ || !contains(touch.location))
        return false;
    finger_ = touch.id;
    // Read before stopMotion zeroes the speed. A glide runs with velocity_ at 0 and so does not
    // count as caught.
    hasCaughtMotion_ = std::abs(velocity_) > catchingSpeed;
    if (hasCaughtMotion_)
        runtime().input().takeOver(touch, *this);
    stopMotion();
    samples_.clear();
    track(along(toLocal(touch.location)));
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float place = along(toLocal(touch.location));
    track(place);
    if (!isDragging_) {
        if (std::abs(along(touch.location - touch.startLocation)) < dragThreshold)
            return;
        isDragging_ = true;
        runtime().input().takeOver(touch, *this);
        onDragBegan();
    }
    const float step = place - along(toLocal(touch.previousLocation));
    const float from = offset();
    // The step is split at the end: from -20 with the end at 0, a step of 50 moves 20 in full and
    // 30 * 0.35 beyond it, to 10.5. Content already beyond moves by the reduced share in both
    // directions.
    const float within = clamped(from) == from ? clamped(from + step) - from : 0;
    moveContent(from + within + (step - within) * rubberBand);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    track(along(toLocal(touch.location)));
    release(isDragging_ ? fingerVelocity() : 0);
}

void ScrollView::onTouchCancelled(const Touch&) {
    release(0);
}

// Off stage it will never hear how its touch ended, and would take no other.
void ScrollView::onExit() {
    if (finger_)
        onTouchCancelled({});
}

void ScrollView::release(float velocity) {
    finger_.reset();
    isDragging_ = false;
    onReleased(velocity);
}

void ScrollView::track(float place) {
    const double now = runtime().clock().steadySeconds();
    samples_.push_back({now, place});
    // The sample just pushed is never older than the window, so the deque cannot run empty.
    while (samples_.front().time < now - velocityWindow)
        samples_.pop_front();
}

float ScrollView::fingerVelocity() const {
    // The floor of frameInterval keeps a lone sample from dividing by zero.
    const double seconds = std::max(samples_.back().time - samples_.front().time, frameInterval);
    const auto velocity = static_cast<float>((samples_.back().place - samples_.front().place) / seconds);
    return std::clamp(velocity, -topSpeed, topSpeed);
}

void ScrollView::onReleased(float velocity) {
    velocity_ = velocity;
    // Scheduled even at speed 0, since it is coast that brings back content left beyond an end.
    schedule(coasting, 0, [this](double seconds) { coast(std::min(seconds, 3 * frameInterval)); });
}

void ScrollView::coast(double seconds) {
    const bool isBeyondEnd = clamped(offset()) != offset();
    velocity_ *= static_cast<float>(std::exp(-(isBeyondEnd ? endFriction : friction) * seconds));
    if (std::abs(velocity_) > restingSpeed)
        moveContent(offset() + static_cast<float>(velocity_ * seconds));
    else if (isBeyondEnd)
        glideTo(clamped(offset()), bounceSeconds);
    else
        stopMotion();
}

void ScrollView::glideTo(float offset, double seconds, std::function<void()> onArrival) {
    stopMotion();
    // Eases out by the cube of what remains: halfway in time, 0.125 of the way is left. At
    // progress 1 std::lerp gives the target exactly.
    const auto glide = [this, from = this->offset(), offset](float progress) {
        moveContent(std::lerp(offset, from, (1 - progress) * (1 - progress) * (1 - progress)));
    };
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        wheelTarget_.reset();
        if (onArrival)
            onArrival();
    };
    content_->run(action::sequence({action::tween(seconds, glide), action::call(arrive)}));
}

bool ScrollView::onWheel(Point location, float notches) {
    if (!contains(location))
        return false;
    const float direction = axis_ == Axis::Vertical ? -1 : 1;
    const float target = clamped(wheelTarget_.value_or(offset()) + direction * notches * wheelStep);
    glideTo(target, wheelSeconds);
    // Set after glideTo, whose stopMotion clears it. Another notch then adds to the target and not
    // to the place reached: in a vertical view at -600, two quick notches of -1 aim at -300 and
    // then at 0.
    wheelTarget_ = target;
    return true;
}

} // namespace sudoku
