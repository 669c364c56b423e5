#pragma once

#include "stages/trophies/trophy_banner.h"

namespace sudoku {

class TrophyPuzzleHeadDelegate {
public:
    virtual void gobackClicked() = 0;
    virtual void continueBtnClicked() = 0;

protected:
    ~TrophyPuzzleHeadDelegate() = default;
};

/// The head of a pack's page: the way back, the trophy's title and the total time, and below them a panel
/// with the trophy and the button that continues the pack. All its texts come from the page.
class TrophyPuzzleHeadLayer : public TrophyBanner {
public:
    TrophyPuzzleHeadLayer(std::string_view title, TrophyPuzzleHeadDelegate& delegate);

    void setTimeLabelString(std::string_view text) { timeLabel_->setText(text); }
    void setLevelLabelString(std::string_view text) { levelLabel_->setText(text); }
    void setPlayLabelString(std::string_view text) { playLabel_->setText(text); }
    void setTrophySpriteName(std::string_view image) { trophySprite_->setImage(image); }
    /// Shows or hides all but the title and the way back.
    void showChild(bool isVisible);

private:
    void addTitleRow(std::string_view title, TrophyPuzzleHeadDelegate& delegate);
    void addTrophyAndLevel();
    void addPlayButton(TrophyPuzzleHeadDelegate& delegate);

    Node* continuePanel_ = nullptr;
    Label* timeLabel_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* playLabel_ = nullptr;
    ThemedSprite* trophySprite_ = nullptr;
};

} // namespace sudoku
