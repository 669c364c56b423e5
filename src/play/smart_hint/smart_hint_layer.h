#pragma once

#include "play/smart_hint/smart_hint_texts.h"
#include "ui/dialogs/dialog_base.h"

namespace sudoku {

class BoardLayer;
class PageDots;
class PageView;

/// Told how the smart-hint dialog was left, once its panel has slid away. The back key tells nothing.
class SmartHintLayerDelegate {
public:
    /// Follows either of the other two.
    virtual void restoreBannerAdv() = 0;
    virtual void closeButtonClicked() = 0;
    virtual void applyNumButtonClicked(const SmhHintResult& hint) = 0;

protected:
    ~SmartHintLayerDelegate() = default;
};

/// The dialog that explains a smart hint in three pages: each has a text in a panel below the board and a
/// picture over it. Add it to the board's parent.
class SmartHintLayer : public DialogBase {
public:
    SmartHintLayer(SmartHintLayerDelegate* delegate, int height, const BoardLayer& board, SmhHintResult hint);

    /// `height` is the room below the board; the delegate may be null. Null without a board.
    static Ref<SmartHintLayer> createLayer(SmartHintLayerDelegate* delegate, int height,
                                           const BoardLayer* board, const SmhHintResult& hint);

private:
    enum class Outcome { Closed, Applied };

    void addPage(const SmartHintPage& text, float fontSize);
    void addPageButtons(Node& page, int index);
    void turnBy(int pages);
    void showPage(int index);
    void leave(Outcome outcome);
    void exitDialog(Outcome outcome);

    SmartHintLayerDelegate* delegate_;
    SmhHintResult hint_;
    Node* panel_;
    PageView* pageView_;
    PageDots* pageDots_;
    std::vector<Node*> pageBoards_;
    bool isLeaving_ = false;
};

} // namespace sudoku
