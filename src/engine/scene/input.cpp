/*
 * Routes touches, wheel turns and the back key to nodes of the running scene, front to back. A new
 * finger is offered to the nodes under it, and those that accept become its holders; later moves
 * and the end go to these holders alone. Handlers may close pages, cancel touches or take a touch
 * over while a delivery is under way, so the code works on copies and references of its own and
 * checks the state again before each call. The same walk over the tree finds the fields between
 * which the caret moves.
 */
#include "engine/scene/input.h"

#include "engine/runtime.h"
#include "engine/scene/scene_stack.h"

namespace sudoku {
namespace {

// Adds the visible nodes against the drawing order; with a location, only those that listen and can be
// reached there.
void gather(Node& node, std::optional<Point> location, std::vector<Ref<Node>>& nodes) {
    if (!node.isVisible())
        return;
    const bool reachesChildren = !location || !node.clipsChildren() || node.contains(*location);
    const auto& children = node.children();
    // One iterator serves both loops, which needs the children sorted by ascending z-order: those
    // at 0 or above lie in front of the node, the negative ones behind it. Starting at the end
    // skips both loops when clipping hides the children at that location.
    auto child = reachesChildren ? children.rbegin() : children.rend();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        gather(**child, location, nodes);
    // The node's own bounds are not tested, so a listening node is offered touches that fall
    // outside it as well.
    if (!location || node.touchMode() != TouchMode::None)
        nodes.emplace_back(&node);
    for (; child != children.rend(); ++child)
        gather(**child, location, nodes);
}

// The references keep the nodes alive while handlers change the tree. During a scene change the
// list is empty, so nothing is delivered.
std::vector<Ref<Node>> receivers(std::optional<Point> location) {
    std::vector<Ref<Node>> nodes;
    const SceneStack& scenes = runtime().scenes();
    if (scenes.running() && !scenes.isChanging())
        gather(*scenes.running(), location, nodes);
    return nodes;
}

} // namespace

void Input::touchBegan(int id, Point location) {
    // An id that is still in use has lost its end; its holders are told before the new touch
    // replaces it.
    finish(id, TouchPhase::Cancelled);
    if (runtime().scenes().isChanging() || !Rect({}, visibleSize()).contains(location))
        return;
    if (focus_ && !focus_->contains(location))
        setFocus(nullptr);
    fingers_[id].touch = {id, location, location, location};
    offer(fingers_[id].touch);
}

// Takes the touch by value, because a handler may remove the finger's entry. Once a node has
// swallowed the touch, only ancestors of that node that watch their descendants' touches are still
// asked.
void Input::offer(Touch touch) {
    Ref<Node> swallower;
    for (const Ref<Node>& node : receivers(touch.location)) {
        const bool isWatching =
            swallower && node->watchesDescendantTouches() && swallower->isDescendantOf(*node);
        if (!node->isShown() || (swallower && !isWatching))
            continue;
        const TouchMode mode = node->touchMode();
        if (mode == TouchMode::AllAtOnce)
            node->onTouches(TouchPhase::Began, {&touch, 1});
        else if (!node->onTouchBegan(touch))
            continue;
        // The handler may have cancelled the touch. Without this check the next line would create
        // the finger anew, with nobody left to end it.
        if (!fingers_.contains(touch.id))
            return;
        fingers_[touch.id].holders.push_back(node);
        if (mode == TouchMode::Swallowing) {
            swallower = node;
            touch.isSwallowed = true;
        }
    }
}

void Input::touchMoved(int id, Point location) {
    if (!fingers_.contains(id) || fingers_[id].touch.location == location)
        return;
    // Every finger's last step is closed, not just this one's. A node that gets all touches at
    // once thus sees the resting fingers with no movement, instead of counting their earlier move
    // again.
    for (auto& [otherId, finger] : fingers_)
        finger.touch.previousLocation = finger.touch.location;
    fingers_[id].touch.location = location;
    // A copy, since a handler may end the touch or take it over; isHeldBy() then asks the live
    // record whether this holder still has it.
    const Finger finger = fingers_[id];
    for (const Ref<Node>& holder : finger.holders) {
        if (isHeldBy(id, *holder) && holder->isOnStage())
            deliver(*holder, TouchPhase::Moved, finger.touch);
    }
}

void Input::touchEnded(int id, Point location) {
    // Delivers the last stretch as a move first. That may start a scene change, which is why the
    // phase is chosen afterwards.
    touchMoved(id, location);
    finish(id, runtime().scenes().isChanging() ? TouchPhase::Cancelled : TouchPhase::Ended);
}

void Input::cancelTouches() {
    while (!fingers_.empty())
        finish(fingers_.begin()->first, TouchPhase::Cancelled);
}

void Input::finish(int id, TouchPhase phase) {
    // The entry leaves the map before anyone is told, so a handler that cancels all touches cannot
    // make this one finish twice.
    const auto entry = fingers_.extract(id);
    if (!entry)
        return;
    for (const Ref<Node>& holder : entry.mapped().holders) {
        // A holder before this one may have closed it; one whose page is gone must hear nothing more.
        if (holder->isOnStage())
            deliver(*holder, phase, entry.mapped().touch);
    }
}

void Input::deliver(Node& holder, TouchPhase phase, const Touch& touch) {
    if (holder.touchMode() == TouchMode::AllAtOnce)
        holder.onTouches(phase,
                         phase == TouchPhase::Moved ? touchesHeldBy(holder, touch) : std::vector{touch});
    else if (phase == TouchPhase::Moved)
        holder.onTouchMoved(touch);
    else if (phase == TouchPhase::Ended)
        holder.onTouchEnded(touch);
    else
        holder.onTouchCancelled(touch);
}

// The touch that moved comes first, the holder's others follow by id.
std::vector<Touch> Input::touchesHeldBy(const Node& holder, const Touch& first) const {
    std::vector touches{first};
    for (const auto& [id, finger] : fingers_) {
        if (id != first.id && isHeldBy(id, holder))
            touches.push_back(finger.touch);
    }
    return touches;
}

bool Input::isHeldBy(int id, const Node& node) const {
    const auto finger = fingers_.find(id);
    return finger != fingers_.end() &&
           std::ranges::any_of(finger->second.holders,
                               [&](const Ref<Node>& holder) { return holder == &node; });
}

void Input::takeOver(const Touch& touch, const Node& winner) {
    if (!fingers_.contains(touch.id))
        return;
    const bool isDrag = touch.location != touch.startLocation;
    std::vector<Ref<Node>> losers;
    // Holders on the winner's branch, above or below it, lose the touch; those on other branches
    // keep it. Once the finger has left its start, holders that keep their touch in a drag stay
    // too.
    std::erase_if(fingers_[touch.id].holders, [&](const Ref<Node>& holder) {
        if (isDrag && holder->keepsTouchInDrag())
            return false;
        const bool loses = holder->isDescendantOf(winner) || winner.isDescendantOf(*holder);
        if (loses)
            losers.push_back(holder);
        return loses;
    });
    // Told only after the erasing is done, because a handler may change the fingers itself.
    for (const Ref<Node>& loser : losers) {
        if (loser->isOnStage())
            deliver(*loser, TouchPhase::Cancelled, touch);
    }
}

void Input::turnWheel(Point location, float notches) {
    // A wheel that is only tilted sideways has turned by no notches.
    if (!fingers_.empty() || notches == 0)
        return;
    for (const Ref<Node>& node : receivers(location)) {
        if (node->onWheel(location, notches))
            return;
    }
}

void Input::pressBack() {
    if (focus_) {
        setFocus(nullptr);
        return;
    }
    // Without a location even nodes that take no touches are asked, from the front, until one uses
    // the key.
    for (const Ref<Node>& node : receivers(std::nullopt)) {
        if (node->onBackKey())
            return;
    }
}

void Input::setFocus(TextField* field) {
    if (focus_ == field)
        return;
    // The focus is already empty when the former field hears of it, and the local reference keeps
    // that field alive through the call.
    if (const Ref<TextField> former = std::exchange(focus_, nullptr))
        former->onFocusChanged(false);
    focus_ = field;
    // From field to field the text input goes on: ending it would drop what has been typed ahead.
    if (field)
        field->onFocusChanged(true);
    else
        runtime().keyboard().endTextInput();
}

void Input::moveFocus(int step) {
    std::vector<TextField*> fields;
    for (const Ref<Node>& node : receivers(std::nullopt)) {
        if (auto* field = dynamic_cast<TextField*>(node.get()))
            fields.insert(fields.begin(), field);
    }
    const auto count = std::ssize(fields);
    // A focus that is null or not among the fields gives an index equal to `count`, and nothing
    // happens. Adding `count` keeps the remainder from going negative: with 3 fields, step -1 from
    // index 0 gives 2 % 3, the last field.
    if (const auto index = std::ranges::find(fields, focus()) - fields.begin(); index < count)
        setFocus(fields[(index + count + step) % count]);
}

void Input::update() {
    if (focus_ && !focus_->isShown())
        setFocus(nullptr);
}

} // namespace sudoku
