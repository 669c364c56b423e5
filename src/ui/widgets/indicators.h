#pragma once

#include "ui/themed.h"

/// What a page shows in place of content that is on its way or did not come. None of them takes touches.
namespace sudoku {

/// The spinner, placed by its centre: in the middle of the screen, stopped and so hidden, at first.
class ActivityIndicator : public Sprite {
public:
    ActivityIndicator();
    static Ref<ActivityIndicator> create() { return make<ActivityIndicator>(); }

    void startAnimating();
    void stopAnimating();
    /// Takes effect at the next stop.
    void setHidesWhenStopped(bool hides) { hidesWhenStopped_ = hides; }

private:
    void keepTurning();
    void showNextFrame();

    std::vector<SpriteFrame> frames_;
    std::size_t frameIndex_ = 0;
    bool isAnimating_ = false;
    bool hidesWhenStopped_ = true;
};

/// A running spinner with a message under it. Placed by its centre, in the middle of the screen at first.
class WaitLayer : public Layer {
public:
    explicit WaitLayer(std::string_view message = {});
    static Ref<WaitLayer> createLayer(std::string_view message = {}) { return make<WaitLayer>(message); }
};

/// A bar across the bottom of a list with a running spinner, for the time that more rows are loading.
class LoadingLayer : public ThemedColorLayer {
public:
    LoadingLayer();
    static Ref<LoadingLayer> create() { return make<LoadingLayer>(); }
};

/// The message of an empty or failed list. Placed by its centre, in the middle of the screen at first. It
/// wraps at half the screen's width, or stands in one line that shrinks only where it would not fit.
class ErrorLayer : public Layer {
public:
    explicit ErrorLayer(std::string_view text, bool isOneLine = false);
    static Ref<ErrorLayer> createLayer(std::string_view text) { return make<ErrorLayer>(text); }

    void setText(std::string_view text) { messageLabel_->setText(text); }

private:
    Label* messageLabel_;
};

} // namespace sudoku
