#pragma once

#include "online/protocol/wire.h"

namespace sudoku {

/// The longest texts that the server takes, in characters.
inline constexpr std::size_t maxPostCharacters = 2'000;
inline constexpr std::size_t maxFeedbackCharacters = 10'000;

/// One day's topic.
struct DailyForumItem {
    /// The day as the number yyyymmdd.
    int dayId = 0;
    int postCount = 0;
    /// Empty while nobody has posted.
    std::string lastSender;
    int lastSenderHead = 0;
    /// In seconds since 1970.
    std::int64_t lastTime = 0;
};

struct PostItem {
    std::string sender;
    int senderHead = 0;
    std::string post;
    /// In seconds since 1970.
    std::int64_t time = 0;
};

std::string topicListAction(int page);
std::string postListAction(int dayId, int page);

/// None for a failed reply, and for one with a topic whose day is not real.
std::optional<ListPage<DailyForumItem>> parseTopicList(const HttpReply& reply);
std::optional<ListPage<PostItem>> parsePostList(const HttpReply& reply);

PostRequest publishPostRequest(std::string_view token, int senderHead, std::string_view text, int dayId);
PostRequest feedbackRequest(std::string_view deviceId, std::string_view text);
/// Whether the server took the post or the feedback.
bool isTextAccepted(const HttpReply& reply);

} // namespace sudoku
