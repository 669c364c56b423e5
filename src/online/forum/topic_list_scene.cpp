/*
 * Turns the server's topic list into rows, each of which opens the posts of its day. A row holds
 * its own copies of the data for filling its cell and for the tap, because both happen after the
 * reply has been read.
 */
#include "online/forum/topic_list_scene.h"

#include "online/protocol/dates.h"
#include "online/protocol/forum_protocol.h"
#include "online/views/page_parts.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "ui/head_picture.h"

namespace sudoku {
namespace {

void fillTopicCell(TableCell& cell, const DailyForumItem& topic) {
    cell.titleLabel->setText(slashedDate(std::to_string(topic.dayId)));
    cell.valueLabel->setText(std::to_string(topic.postCount));
    cell.postHeadSprite->setImage(headPictureName(topic.lastSenderHead));
    cell.userNameLabel->setText(topic.lastSender);
    cell.descLabel->setText(topic.lastTime > 0 ? Utility::getDateTimeFromInterval(topic.lastTime) : "");
    // Visibility is set both ways, so a cell filled first for a day without a poster shows these
    // parts again for a day that has one.
    for (Node* part : std::initializer_list<Node*>{cell.postHeadSprite, cell.userNameLabel, cell.descLabel})
        part->setVisible(!topic.lastSender.empty());
}

} // namespace

TopicListScene::TopicListScene() : SdPostAndCommentList(getLocalString("SD_FORUM_HEAD_TITLE")) {
    addList(areaBelowHeader(),
            {.tagPrefix = "DailyForumListTask",
             .cellType = TableCellType::ForumTopic,
             .action = topicListAction,
             .read = [this](const HttpReply& reply, int page) { return readTopics(reply, page); }});
}

std::optional<ListPage<ListRow>> TopicListScene::readTopics(const HttpReply& reply, int page) {
    // The first row of page 0 counts as the newest day. The exchange hands out true once: the rows
    // of page 0 get true, false, false and so on, and those of page 1 get only false. This relies
    // on the rows being made in list order.
    bool isTopRow = page == 0;
    return toListRows(parseTopicList(reply), [&](const DailyForumItem& topic) {
        const auto open = [this, dayId = topic.dayId, isNewest = std::exchange(isTopRow, false)] {
            pushPageOnce([&] { return createPostListScene(dayId, isNewest); });
        };
        return ListRow{.fill = [topic](TableCell& cell) { fillTopicCell(cell, topic); }, .onTap = open};
    });
}

} // namespace sudoku
