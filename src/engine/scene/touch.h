#pragma once

#include "engine/core/geometry.h"

namespace sudoku {

/// One finger. Its points are in the visible area's units; Node::toLocal converts them.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
    /// Whether a node above has already swallowed it; only a node that watches its descendants sees that.
    bool isSwallowed = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// How a node listens. Touches are offered against the drawing order, wherever they land: a node does
/// its own hit test. Hidden nodes and the clipped-away parts of a parent are offered none.
enum class TouchMode {
    None,
    /// Claims touches one by one in onTouchBegan; those beneath are offered them too.
    Sharing,
    /// The same, but a claimed touch reaches nothing beneath.
    Swallowing,
    /// Follows every touch that nothing above has swallowed, through onTouches.
    AllAtOnce,
};

} // namespace sudoku
