#pragma once

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// A request that the player accepts or puts off. Either answer closes it; the back key does without one.
class PromptLayer : public DialogBase {
protected:
    PromptLayer(std::string_view title, std::string_view message, std::string_view okText);

private:
    virtual void okButtonClicked() = 0;
    virtual void latterButtonClicked() {}
};

/// Asks the player to rate the game.
class ReqCommentLayer : public PromptLayer {
public:
    ReqCommentLayer();

private:
    void okButtonClicked() override;
    void latterButtonClicked() override;
};

/// Recommends the other app.
class ReqPromoteLayer : public PromptLayer {
public:
    ReqPromoteLayer();

private:
    void okButtonClicked() override;
};

} // namespace sudoku
