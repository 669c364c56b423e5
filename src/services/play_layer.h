#pragma once

namespace sudoku {

class Node;

/// The tag of the play layer, a direct child of every play scene.
inline constexpr int KPlayLayerTag = 20170716;
/// The tag of the play layer's child that covers a paused game.
inline constexpr int KPauseMaskTag = 778834;

/// Null while another page is showing.
Node* runningPlayLayer();

/// What the ads bridge needs of the play layer.
class RewardReceiver {
public:
    /// Sets the hint count to one.
    virtual void addReward() = 0;

protected:
    ~RewardReceiver() = default;
};

} // namespace sudoku
