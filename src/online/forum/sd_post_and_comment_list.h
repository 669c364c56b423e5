#pragma once

#include "online/views/paged_list.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The frame of the forum's two pages, the topics and one day's posts: a paged list that the header's menu
/// refreshes, as does a new post of the player's.
class SdPostAndCommentList : public SceneBase2 {
public:
    /// The list of topics, one for each day.
    static Ref<Scene> createDailyForumScene();
    /// `dayId` is yyyymmdd; the newest day's puzzle is today's challenge.
    static Ref<Scene> createPostListScene(int dayId, bool isNewest);

    void goback() override;

protected:
    explicit SdPostAndCommentList(std::string_view title);

    PagedList* addList(const Rect& frame, ListSource source);

private:
    PagedList* list_ = nullptr;
};

} // namespace sudoku
