#pragma once

#include "engine/scene/sprite.h"

namespace sudoku {

/// A touch area, with or without a picture, placed by its centre. A touch that begins on it ends with
/// TouchPhase::Ended when it is lifted on it, and is cancelled when lifted elsewhere or taken by a scroll
/// view. It swallows its touches; setTouchMode(TouchMode::Sharing) lets them through.
class Button : public Node {
public:
    /// An invisible area.
    explicit Button(Size size);
    /// As large as its picture. Without a pressed picture the normal one darkens under the finger.
    explicit Button(const std::string& picture, const std::string& pressedPicture = {});

    void setPictures(const std::string& picture, const std::string& pressedPicture = {});
    /// Empty for an invisible area.
    const std::string& picturePath() const { return picture_; }

    /// Every phase of a touch.
    void setTouchCallback(std::function<void(TouchPhase)> callback) { callback_ = std::move(callback); }
    /// The ended phase only; replaces the touch callback.
    void setTapCallback(std::function<void()> callback);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point, float) override { return false; }

protected:
    void onExit() override;
    void draw(Painter& painter) final;

private:
    void setPressed(bool isPressed);
    void finish(TouchPhase phase);
    void report(TouchPhase phase) const;

    std::string picture_;
    std::string pressedPicture_;
    std::function<void(TouchPhase)> callback_;
    bool isHeld_ = false;
    bool isPressed_ = false;
};

} // namespace sudoku
