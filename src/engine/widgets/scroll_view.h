#pragma once

#include "engine/scene/node.h"

#include <deque>
#include <optional>

namespace sudoku {

enum class Axis { Vertical, Horizontal };

/// A window onto a larger content node that follows the finger and the wheel, with inertia and bounce.
/// Placed by its bottom-left corner. The offset is the content's position along the axis: 0 shows the bottom
/// (or left) end and it falls from there. Content shorter than a vertical view stays at its top.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size, Axis axis = Axis::Vertical);

    /// Add what scrolls to this node.
    Node* content() const { return content_; }
    /// Also shows the top (or left) end.
    void setContentSize(Size size);
    Size contentSize() const { return content_->size(); }

    float offset() const;
    /// Jumps there, or as near as the content reaches, and stops any motion.
    void setOffset(float offset);
    float minOffset() const;
    float maxOffset() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, float notches) override;
    bool watchesDescendantTouches() const override { return true; }

protected:
    void onExit() override;
    virtual void onScrolled() {}
    virtual void onDragBegan() {}
    /// The finger has left, at `velocity` units a second along the axis.
    virtual void onReleased(float velocity);

    /// Whether the touch now held stopped the content in mid-flight.
    bool hasCaughtMotion() const { return hasCaughtMotion_; }
    void glideTo(float offset, double seconds, std::function<void()> onArrival = {});

private:
    struct Sample {
        double time;
        float place;
    };

    float along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    float clamped(float offset) const;
    void moveContent(float offset);
    void stopMotion();
    void coast(double seconds);
    void track(float place);
    float fingerVelocity() const;
    void release(float velocity);

    Axis axis_;
    Node* content_;
    std::optional<int> finger_;
    std::deque<Sample> samples_;
    std::optional<float> wheelTarget_;
    float velocity_ = 0;
    bool isDragging_ = false;
    bool hasCaughtMotion_ = false;
};

} // namespace sudoku
