#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace sudoku {

/// How far a board's content is magnified, and which part of it shows. No edge of the content ever comes
/// inside the board. Points are in the board's own units.
class BoardZoom {
public:
    static constexpr float largestScale = 1.9F;

    BoardZoom() = default;
    explicit BoardZoom(Size board) : board_(board), center_(board.center()) {}

    Rect bounds() const { return {{}, board_}; }
    float scale() const { return scale_; }
    /// Where the middle of the content lies.
    Point center() const { return center_; }
    /// The point of the content that is drawn at `point`.
    Point toContent(Point point) const { return (point - center_) * (1 / scale_) + board_.center(); }

    void pan(Point offset);
    /// What is drawn at `pivot` stays there, as far as the edges allow.
    void magnify(float factor, Point pivot);

private:
    Size board_;
    Point center_;
    float scale_ = 1;
};

/// Reads the fingers on a zoomable board: one pans or taps, two pinch, and anything else is ignored until
/// all have lifted.
class BoardGesture {
public:
    struct Finger {
        int id;
        Point place;
    };

    BoardGesture() = default;
    explicit BoardGesture(Size board) : zoom_(board) {}

    BoardZoom& zoom() { return zoom_; }
    const BoardZoom& zoom() const { return zoom_; }

    void press(Finger finger);
    void move(std::span<const Finger> moved);
    /// The point of the content that was tapped, if this ends a tap.
    std::optional<Point> lift(Finger finger);
    void cancel(int id);
    /// The fingers that are down now do nothing more.
    void forgetFingers();

private:
    enum class State { Idle, OneFinger, Pinch, Blocked };

    bool isOnBoard(Point place) const { return zoom_.bounds().contains(place); }

    BoardZoom zoom_;
    std::vector<Finger> fingers_;
    Point start_;
    State state_ = State::Idle;
};

} // namespace sudoku
