#pragma once

#include "engine/widgets/scroll_view.h"

namespace sudoku {

/// Pages side by side, each as large as the view, turned by a swipe, the wheel or scrollToPage.
class PageView : public ScrollView {
public:
    explicit PageView(Size size);

    /// Adds an empty page at the end, to be filled by the caller.
    Node* addPage();
    int pageCount() const { return static_cast<int>(content()->children().size()); }
    /// The page shown, or the one being scrolled to.
    int currentPage() const { return currentPage_; }
    void scrollToPage(int page);
    void setTurnSeconds(double seconds) { turnSeconds_ = seconds; }
    /// Called when a scroll comes to rest on another page than the one last reported.
    void setTurnCallback(std::function<void(int page)> callback) { onTurned_ = std::move(callback); }

    bool onWheel(Point location, float notches) override;

protected:
    void onDragBegan() override;
    void onReleased(float velocity) override;

private:
    std::function<void(int)> onTurned_;
    double turnSeconds_ = 0.35;
    int currentPage_ = 0;
    int reportedPage_ = 0;
    bool hasBeenDragged_ = false;
};

} // namespace sudoku
