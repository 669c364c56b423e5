/*
 * Keeps a tree of nodes that enter, leave and paint as whole subtrees. A change marks the node and
 * its ancestors, and asks for a frame if the node is shown; paint then walks down, repeats the
 * recordings of unmarked nodes where it can and draws the others afresh. Timelines join the
 * scheduler only on stage, so work added earlier waits for enterStage. Children are sorted lazily,
 * when children() next needs their order.
 */
#include "engine/scene/node.h"

#include "engine/runtime.h"
#include "engine/scene/painter.h"
#include "engine/scene/timeline.h"

namespace sudoku {

Node::Node() = default;

// Other references may keep a child alive after this node, so its back pointer is cleared.
Node::~Node() {
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

const std::vector<Ref<Node>>& Node::children() const {
    // Arrival numbers break ties: z-orders 0, 0 and -1, added in that order, sort as third, first,
    // second.
    if (!std::exchange(areChildrenSorted_, true))
        std::ranges::sort(children_, {},
                          [](const Ref<Node>& child) { return std::pair(child->zOrder_, child->arrival_); });
    return children_;
}

void Node::adopt(Node* child) {
    static unsigned arrivals = 0;
    // Holds the child while it is in neither parent's list.
    const Ref<Node> held = child;
    child->leaveParent();
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    // Comparing with the last child is enough: a list that was already unsorted keeps its lowered
    // flag.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_)
        areChildrenSorted_ = false;
    children_.push_back(held);
    // The child is linked by now, so its enter hook can reach the parent, or leave it again.
    if (isOnStage_)
        child->enterStage();
    child->invalidate();
}

void Node::leaveParent() {
    if (!parent_)
        return;
    // Comes first because the walk up needs parent_ and the shown test needs isOnStage_, and both
    // are cleared below.
    invalidate();
    runtime().keepUntilFrameEnd(this);
    exitStage();
    // The exit hook may itself have removed the node.
    if (Node* parent = std::exchange(parent_, nullptr))
        std::erase_if(parent->children_, [this](const Ref<Node>& child) { return child == this; });
}

// A move through adopt skips stopTimelines, so actions and schedules survive it; removal ends them
// throughout the subtree.
void Node::removeFromParent() {
    leaveParent();
    stopTimelines();
}

void Node::removeAllChildren() {
    // Walks a copy, as each removal erases from children_.
    for (const Ref<Node>& child : std::vector(children_))
        child->removeFromParent();
}

// First in drawing order: of two children with the tag, z-order 1 is found before z-order 5,
// whichever was added first.
Node* Node::childByTag(int tag) const {
    const auto found =
        std::ranges::find_if(children(), [tag](const Ref<Node>& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

// Without a parent the value is just stored, and adopt compares it when the node is added.
void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_)
        return;
    parent_->areChildrenSorted_ = false;
    invalidate();
}

void Node::setPosition(Point position) {
    if (std::exchange(position_, position) != position)
        invalidate();
}

void Node::setSize(Size size) {
    if (std::exchange(size_, size) != size)
        invalidate();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    isPlacedByCorner_ = false;
    invalidate();
}

void Node::setScale(float x, float y) {
    if (std::exchange(scale_, {x, y}) != Point(x, y))
        invalidate();
}

// With size 100 by 40, anchor 0.5, scale 2 and position (200, 100), the pivot is (50, 20) and the
// origin lands at (100, 60). Placed by corner, the pivot first moves to (250, 120), which puts the
// origin at (150, 80).
Transform Node::transform() const {
    const Size own = size();
    const Point pivot(anchor_.x * own.width, anchor_.y * own.height);
    const Point pivotInParent = isPlacedByCorner_ ? position_ + pivot : position_;
    return {scale_, pivotInParent - Point(pivot.x * scale_.x, pivot.y * scale_.y)};
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

void Node::setVisible(bool isVisible) {
    if (isVisible_ == isVisible)
        return;
    // invalidate() asks for a frame only if the node counts as visible, so the flag is up during
    // the call even when the node is being hidden.
    isVisible_ = true;
    invalidate();
    isVisible_ = isVisible;
}

bool Node::isShown() const {
    return isOnStage_ && isVisible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color) {
    if (std::exchange(color_, color) != color)
        invalidate();
}

void Node::setCascadesOpacity(bool cascades) {
    cascadesOpacity_ = cascades;
    invalidate();
}

void Node::setClipsChildren(bool clips) {
    clipsChildren_ = clips;
    invalidate();
}

// Whatever holds a changed node draws differently too. One walk up marks them and finds whether the node is
// shown.
void Node::invalidate() const {
    // The walk goes on to the root even for a hidden node, so that the marks are in place when it
    // is shown.
    bool isShown = true;
    for (const Node* node = this; node; node = node->parent_) {
        node->needsRecording_ = true;
        isShown = isShown && node->isOnStage_ && node->isVisible_;
    }
    if (isShown)
        runtime().requestDrawing();
}

Timeline& Node::timeline() {
    if (!timeline_)
        timeline_ = std::make_unique<Timeline>();
    return *timeline_;
}

void Node::run(Action action) {
    timeline().addAction(std::move(action));
    joinScheduler();
}

void Node::stopActions() {
    if (timeline_)
        timeline_->stopActions();
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::schedule(std::string_view name, double interval, std::function<void(double)> callback) {
    timeline().addSchedule(name, interval, true, std::move(callback));
    joinScheduler();
}

void Node::scheduleOnce(std::string_view name, double delay, std::function<void()> callback) {
    timeline().addSchedule(name, delay, false, [callback = std::move(callback)](double) { callback(); });
    joinScheduler();
}

void Node::unschedule(std::string_view name) {
    if (timeline_)
        timeline_->stopSchedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return timeline_ && timeline_->hasSchedule(name);
}

double Node::secondsSinceCall(std::string_view name) const {
    return timeline_ ? timeline_->secondsSinceCall(name) : 0;
}

// Does nothing off stage; enterStage calls it again for whatever was added before.
void Node::joinScheduler() {
    if (isOnStage_ && timeline_)
        runtime().scheduler().enlist(*this);
}

void Node::stopTimelines() {
    if (timeline_)
        timeline_->stopAll();
    for (const Ref<Node>& child : children_)
        child->stopTimelines();
}

void Node::observe(std::string_view name, std::function<void(const std::any&)> observer) {
    observers_.push_back(runtime().notifications().observe(name, std::move(observer)));
}

void Node::observe(std::string_view name, std::function<void()> observer) {
    observe(name, [observer = std::move(observer)](const std::any&) { observer(); });
}

bool Node::onWheel(Point location, float) {
    return touchMode_ == TouchMode::Swallowing && contains(location);
}

void Node::enterStage() {
    if (std::exchange(isOnStage_, true))
        return;
    joinScheduler();
    // Enter hooks may add or remove siblings, so this walks a copy and skips those that have left.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->enterStage();
    }
    onEnter();
}

void Node::exitStage() {
    if (!std::exchange(isOnStage_, false))
        return;
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exitStage();
    }
    onExit();
}

void Node::draw(Painter& painter) {
    // Drawing nothing counts as depending on own properties only. An override that leaves out this
    // call is marked again after each drawing.
    painter.drawsOwnPropertiesOnly();
}

// The state that the node is drawn in holds everything above it that bears on its drawings: where it
// lies, under which clip, how faded. What it draws itself is its own.
void Node::paint(Painter& painter) {
    if (!isVisible_)
        return;
    // The mark tells of changes in the node and below it; repeat() checks what is passed down from
    // above.
    if (!needsRecording_ && painter.repeat(recording_))
        return;
    // Begins before the node's transform is applied, so that the recording stores the incoming
    // state, which repeat() compares next time.
    const Painter::Holder holder = painter.beginRecording(recording_);
    // A change in the course of its drawing stays marked.
    needsRecording_ = false;
    const Painter::State outer = painter.state();
    painter.transform(transform());
    const auto front =
        std::ranges::find_if(children(), [](const Ref<Node>& child) { return child->zOrder_ >= 0; });
    bool isDueAgain = paintChildren(painter, {children_.cbegin(), front});
    painter.beginOwnDrawing();
    draw(painter);
    // Must be read before the front children paint, as their own drawing resets the painter's one
    // flag.
    isDueAgain = !painter.endOwnDrawing() || isDueAgain;
    // The call stands on the left of the || so that the children are painted even if the result is
    // already true.
    isDueAgain = paintChildren(painter, {front, children_.cend()}) || isDueAgain;
    painter.restore(outer);
    painter.endRecording(recording_, holder);
    // A node that is due again keeps its holders marked too, so the next frame's walk reaches it.
    needsRecording_ = needsRecording_ || isDueAgain;
}

bool Node::paintChildren(Painter& painter, std::span<const Ref<Node>> children) const {
    if (children.empty())
        return false;
    // Fade and clip are for the children alone: the state is restored before the node draws
    // itself. With alpha 128 and cascading on, children get about half the opacity.
    const Painter::State own = painter.state();
    if (cascadesOpacity_)
        painter.fade(color_.a / 255.0F);
    if (clipsChildren_)
        painter.clip(Rect({}, size()));
    bool isDueAgain = false;
    for (const Ref<Node>& child : children) {
        child->paint(painter);
        // A hidden child draws nothing, and showing it again marks it.
        isDueAgain = isDueAgain || (child->isVisible_ && child->needsRecording_);
    }
    painter.restore(own);
    return isDueAgain;
}

} // namespace sudoku
