/*
 * Builds the frame that both forum pages share. The constructor sets up the header menu and the
 * refresh on a new post but leaves list_ null, so a subclass must call addList while it is being
 * built: the refresh and goback both use list_ without a check.
 */
#include "online/forum/sd_post_and_comment_list.h"

#include "online/forum/post_list_scene.h"
#include "online/forum/topic_list_scene.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {

Ref<Scene> SdPostAndCommentList::createDailyForumScene() {
    return makePageScene<TopicListScene>();
}

Ref<Scene> SdPostAndCommentList::createPostListScene(int dayId, bool isNewest) {
    return makePageScene<PostListScene>(dayId, isNewest);
}

SdPostAndCommentList::SdPostAndCommentList(std::string_view title) {
    const auto refresh = [this] { list_->restart(); };
    HeaderLayer* header = addHeader(title);
    header->enableRightButtonWith("menu-btn.png", [header, refresh] {
        header->showMenu({{getLocalString("SD_FORUM_LIST_REFRESH_BTN"), refresh}});
    });
    observe(KNotificationPublishPostSucceed, refresh);
}

// Both pages get the same four settings, which replace whatever the caller put in those fields of
// source.
PagedList* SdPostAndCommentList::addList(const Rect& frame, ListSource source) {
    source.emptyTextKey = "SD_FORUM_LIST_EMPTY";
    source.saysStatusInOneLine = true;
    source.highlightsRows = true;
    source.skipsEmptyPages = true;
    list_ = add<PagedList>(frame, std::move(source));
    return list_;
}

void SdPostAndCommentList::goback() {
    list_->cancel();
    SceneBase2::goback();
}

} // namespace sudoku
