#pragma once

#include "engine/scene/node.h"

#include <map>

namespace sudoku {

enum class EditKey {
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Paste,
    NextField,
    PreviousField
};

/// A node that can have the caret.
class TextField : public Node {
public:
    virtual void onFocusChanged(bool hasFocus) = 0;
    virtual void insertText(std::string_view text) = 0;
    /// What an input method is still composing: shown at the caret, but not yet part of the text.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(EditKey key) = 0;
};

/// Hands the player's touches, wheel and keys to the running scene. Locations are in design units.
class Input {
public:
    // From the platform.
    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void cancelTouches();
    void turnWheel(Point location, float notches);
    /// While a field has the caret, the key only takes the caret away.
    void pressBack();

    /// The field that typing goes to, or null.
    TextField* focus() const { return focus_.get(); }
    void setFocus(TextField* field);
    /// Hands the caret to the next (1) or previous (-1) field in drawing order, going round at the ends.
    void moveFocus(int step);

    /// Cancels the touch for every node inside or around `winner`: a drag has begun.
    void takeOver(const Touch& touch, const Node& winner);

    /// Takes the caret from a field that has left the screen.
    void update();

private:
    struct Finger {
        Touch touch;
        std::vector<Ref<Node>> holders;
    };

    void offer(Touch touch);
    void finish(int id, TouchPhase phase);
    void deliver(Node& holder, TouchPhase phase, const Touch& touch);
    bool isHeldBy(int id, const Node& node) const;
    std::vector<Touch> touchesHeldBy(const Node& holder, const Touch& first) const;

    std::map<int, Finger> fingers_;
    Ref<TextField> focus_;
};

} // namespace sudoku
