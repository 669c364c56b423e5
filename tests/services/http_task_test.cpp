/*
 * Checks requests over HTTP at two levels: ExtendHttpProtocolAsyn, which runs tasks by tag and
 * reports to a delegate, and HttpTask, which gives the reply to a handler. Requests are recorded
 * and each answer goes to the oldest one still open, even if its task was cancelled. Both levels
 * note their replies in one list, so a test sees which came through and in what order.
 */
#include "services/net/http_task.h"
#include "services/services_fixture.h"

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTasks : public ServicesTest, protected ExtendHttpProtocolDelegate {
protected:
    void didReceiveResponseData(const std::string& tag, int status, const std::string& body) override {
        replies_.push_back(tag + " " + std::to_string(status) + " " + body);
    }

    // The handler keeps a pointer to the fixture and so must not be called after the test.
    HttpTask::Handler notedAs(const std::string& name) {
        return
            [this, name](const HttpReply& reply) { didReceiveResponseData(name, reply.status, reply.body); };
    }

    std::vector<std::string> replies_;
};

TEST_F(HttpTasks, RequestsAreEscapedOnce) {
    HttpTask task("Task");
    // The space and the é are escaped, the latter as its two UTF-8 bytes, while the existing %41
    // is left alone.
    task.get("http://host/a b?c=é&d=%41", nullptr);
    // The value is escaped beforehand, slash and ampersand included, so that they cannot be read
    // as part of the address. It has to arrive without being escaped again.
    task.get("http://host/?n=" + ExtendHttpProtocolAsyn::urlescape1("a~ /&\né"), nullptr, true);
    task.post(serverUrl("a b.action"), "{ }", nullptr);

    const auto sent = requests();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].url, "http://host/a%20b?c=%C3%A9&d=%41");
    EXPECT_EQ(sent[1].url, "http://host/?n=a~%20%2F%26%0A%C3%A9");
    EXPECT_EQ(sent[2].url, game_.serverUrl() + "a%20b.action");
    EXPECT_EQ(sent[2].method, HttpRequest::Method::Post);
    EXPECT_EQ(sent[2].body, "{ }");
    EXPECT_THAT(sent[2].headers, ElementsAre("Content-Type: application/json; charset=utf-8"));
    EXPECT_EQ(sent[2].connectTimeoutSeconds, 10);
}

TEST_F(HttpTasks, ATagServesOneTaskAtATime) {
    ExtendHttpProtocolAsyn* tasks = ExtendHttpProtocolAsyn::getInstance();
    const auto get = [&](const char* tag) {
        return tasks->asynHttpGetTask(tag, *this, "http://host/", false);
    };
    EXPECT_FALSE(get(""));
    EXPECT_TRUE(get("tag"));
    EXPECT_FALSE(get("tag"));
    // Cancelling frees the tag at once, although the request itself is still unanswered.
    tasks->cancelTask("tag");
    EXPECT_TRUE(get("tag"));
    answer(200, "to the cancelled task");
    answer(500, "an error page");
    // The first answer belonged to the cancelled task and is dropped. Of the error page the status
    // is passed on, but not the body.
    EXPECT_THAT(replies_, ElementsAre("tag 500 "));
    EXPECT_TRUE(get("tag"));
}

TEST_F(HttpTasks, NoReplyReachesATaskThatHasGoneOrMovedOn) {
    // This task is a temporary and is gone at the end of the statement, before any answer.
    HttpTask("Gone").get("http://host/", notedAs("gone"));
    HttpTask task("Task");
    task.get("http://host/", notedAs("first"));
    // A new request on the same task takes the place of the first, whose handler is then not
    // called.
    task.get("http://host/", notedAs("second"));
    answer(200, "a");
    answer(200, "b");
    EXPECT_THAT(replies_, IsEmpty());
    // Two answers have come, for the task that is gone and for the replaced request, so the second
    // request is still open.
    EXPECT_TRUE(task.isPending());
    answer(200, "c");
    EXPECT_THAT(replies_, ElementsAre("second 200 c"));
    EXPECT_FALSE(task.isPending());
}

TEST_F(HttpTasks, AHandlerMayStartCancelAndDestroyTasks) {
    auto task = std::make_unique<HttpTask>("Task");
    HttpTask other("Other");
    task->get("http://host/", [&](const HttpReply&) {
        other.cancel();
        task->get("http://host/", [&](const HttpReply& reply) {
            // Destroys the task while its own handler is running. The next line still uses the
            // reply and the captures, so both have to outlive the task.
            task.reset();
            replies_.push_back(reply.body);
        });
    });
    other.get("http://host/", notedAs("other"));
    // Both replies are on their way to the main thread before the first handler runs.
    game_.http().answer("", 200, "first");
    // This runs the main thread: the first handler cancels the other task, whose reply is already
    // waiting and must be dropped, and starts the request that the next answer is for.
    answer(200, "cancelled");
    answer(200, "again");
    EXPECT_THAT(replies_, ElementsAre("again"));
}

} // namespace
} // namespace sudoku
