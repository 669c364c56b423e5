#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/subscription.h"
#include "engine/scene/action.h"
#include "engine/scene/painter.h"
#include "engine/scene/touch.h"

#include <any>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sudoku {

class Timeline;

/// Anything in a scene. A node owns its children, actions, schedules and observers, so none of them can
/// outlive it; keep plain pointers to children. A plain node is placed by its bottom-left corner.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    // Tree. Children draw by z-order, then in the order added; those below zero draw behind their parent.
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const;
    /// Takes the child from its former parent, if it has one.
    template <class T>
    T* addChild(const Ref<T>& child) {
        adopt(child.get());
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder) {
        child->setZOrder(zOrder);
        return addChild(child);
    }
    /// Makes a child and adds it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// Also stops the actions and schedules of the node and all below it. Safe in the node's own callback.
    void removeFromParent();
    void removeAllChildren();
    /// The first direct child with the tag, or null.
    Node* childByTag(int tag) const;
    bool isDescendantOf(const Node& ancestor) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Place and size.
    Point position() const { return position_; }
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    /// The size before scaling. A node that takes it from elsewhere, as a label from its text, calls
    /// invalidate() whenever it changes, as the drawings of the node and of what is below it depend on it.
    virtual Size size() const { return size_; }
    void setSize(Size size);
    float width() const { return size().width; }
    float height() const { return size().height; }
    /// The point that the node is placed by and scales about, as a share of its size.
    void setAnchor(Point anchor);
    /// Places and scales the node by its centre.
    void anchorAtCenter() { setAnchor({0.5, 0.5}); }
    float scale() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);

    /// From the node's own units to its parent's.
    Transform transform() const;
    /// The scaled box in the parent's units.
    Rect frame() const { return transform().apply(Rect({}, size())); }
    /// The same in the visible area's units.
    Rect worldFrame() const { return worldTransform().apply(Rect({}, size())); }
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().undo(world); }
    bool contains(Point world) const { return worldFrame().contains(world); }

    // Looks.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible);
    /// On stage and visible, like all its ancestors.
    bool isShown() const;
    /// A colour layer's fill, a label's text colour, a sprite's tint. Its alpha is the node's opacity.
    Color color() const { return color_; }
    void setColor(Color color);
    /// Red, green and blue only; the opacity stays.
    void setRgb(Color color) { setColor(color.withAlpha(color_.a)); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { setColor(color_.withAlpha(opacity)); }
    /// Whether the node's opacity also fades everything below it. Off at first.
    void setCascadesOpacity(bool cascades);
    /// Whether children show, and take touches, only inside the node's box.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips);

    // Time. Actions and schedules run only while the node is on stage; off stage they wait.
    bool isOnStage() const { return isOnStage_; }
    void run(Action action);
    void stopActions();
    bool hasActions() const;
    /// Calls back every `interval` with the seconds that really passed; replaces a schedule of that name.
    void schedule(std::string_view name, double interval, std::function<void(double elapsed)> callback);
    void scheduleOnce(std::string_view name, double delay, std::function<void()> callback);
    /// A one-shot that needs no name; a delay of 0 means the next frame.
    void scheduleOnce(double delay, std::function<void()> callback) {
        scheduleOnce({}, delay, std::move(callback));
    }
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// The real time that a schedule has counted since it last called back, or since it began; 0 without one.
    double secondsSinceCall(std::string_view name) const;

    /// Observes a notification for as long as the node lives, on stage or not.
    void observe(std::string_view name, std::function<void(const std::any& object)> observer);
    void observe(std::string_view name, std::function<void()> observer);

    // Input.
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// True claims the touch: its moves and its end or cancellation follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// For TouchMode::AllAtOnce. A move carries every finger that the node follows, the other phases one.
    virtual void onTouches(TouchPhase, std::span<const Touch>) {}
    /// Offered to nodes that listen for touches, until one answers true; `notches` is positive away from the
    /// player. By default a swallowing node keeps the wheel from whatever lies beneath its box.
    virtual bool onWheel(Point location, float notches);
    /// Offered to every shown node against the drawing order, until one answers true.
    virtual bool onBackKey() { return false; }
    /// Whether the node is still offered a touch that something inside it has swallowed.
    virtual bool watchesDescendantTouches() const { return false; }
    /// Whether the node goes on following a finger that has begun to drag something around it.
    virtual bool keepsTouchInDrag() const { return false; }

    /// Draws the node and all below it. A node that has not changed since the last frame, nor anything
    /// below it, and is drawn in the same state, draws the same drawings as then, and they are taken as
    /// they were without visiting it.
    void paint(Painter& painter);

protected:
    /// The node has come on stage, or has left it; in both cases its children did so just before.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// For a scene's own children: the scene has the screen to itself, or is about to give it up. A change
    /// without a transition reports both as well.
    virtual void onEnterTransitionFinished() {}
    virtual void onExitTransitionStarted() {}
    /// Draws the node itself, in its own units. A node whose drawing depends on nothing but its own
    /// properties, each of which calls invalidate() when it changes, says so through
    /// Painter::drawsOwnPropertiesOnly(), as a node that draws nothing of itself does; any other is drawn
    /// again in every frame, and what holds it visited.
    virtual void draw(Painter& painter);
    /// Asks for a new frame, if the node is shown, in which the node is drawn again: call it on every
    /// change of what it draws.
    void invalidate() const;
    /// Keeps the anchor for scaling but places the node by its bottom-left corner, until setAnchor.
    void placeByCorner() {
        isPlacedByCorner_ = true;
        invalidate();
    }

private:
    friend class Runtime;
    friend class SceneStack;
    friend class Scheduler;

    void adopt(Node* child);
    void leaveParent();
    void enterStage();
    void exitStage();
    void joinScheduler();
    void stopTimelines();
    /// Whether any of them must be drawn again in the next frame, changed or not.
    bool paintChildren(Painter& painter, std::span<const Ref<Node>> children) const;
    Timeline& timeline();
    Transform worldTransform() const;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
    std::vector<Subscription> observers_;
    Point position_;
    Size size_;
    Point anchor_;
    Point scale_{1, 1};
    Color color_;
    Painter::Recording recording_;
    int tag_ = -1;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    TouchMode touchMode_ = TouchMode::None;
    bool isPlacedByCorner_ = false;
    bool isVisible_ = true;
    bool isOnStage_ = false;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    mutable bool areChildrenSorted_ = true;
    /// The node, or something below it, has changed since it was last drawn, or draws from more than its
    /// own properties.
    mutable bool needsRecording_ = true;
};

} // namespace sudoku
