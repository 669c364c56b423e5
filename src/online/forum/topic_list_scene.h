#pragma once

#include "online/forum/sd_post_and_comment_list.h"

namespace sudoku {

/// The forum's first page: a row for each day, with its number of posts and its latest poster.
class TopicListScene : public SdPostAndCommentList {
public:
    TopicListScene();

private:
    std::optional<ListPage<ListRow>> readTopics(const HttpReply& reply, int page);
};

} // namespace sudoku
