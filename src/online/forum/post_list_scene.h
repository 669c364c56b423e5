#pragma once

#include "online/forum/sd_post_and_comment_list.h"
#include "ui/dialogs/confirm_layer.h"

namespace sudoku {

/// The posts about one day's puzzle, between a preview of that puzzle and a bar that leads to the day's
/// ranking and to the post editor. Anyone may read; writing and playing need an account.
class PostListScene : public SdPostAndCommentList, private ConfirmLayerDelegate {
public:
    PostListScene(int dayId, bool isNewest);

    void goback() override;

private:
    void addBottomBar();
    void startLoadSudoku();
    void showPuzzle(const std::string& game);

    void showRankingBtn();
    void postBtnClicked();
    void startPlayBtn(const std::string& game);
    void askToLogIn(std::string_view messageKey);
    void didDialogOKClicked(int dialogId) override;

    std::string date() const { return std::to_string(dayId_); }

    int dayId_;
    bool isNewest_;
    HttpTask puzzleTask_{"HtppGetDailyData"};
};

} // namespace sudoku
