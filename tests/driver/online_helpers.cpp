/*
 * Builds server replies as text and drives the online pages. The entry makers write single JSON
 * values, entries() repeats one over a run of numbers, and rankingReply() or forumReply() joins
 * the results into a whole reply for a test to script. Names and posts are put in as base64, so
 * quotes or colons in them cannot break the format around them.
 */
#include "driver/online_helpers.h"

#include "engine/core/user_data.h"
#include "engine/data/base64.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "ui/head_picture.h"
#include "ui/navigation.h"

#include <fmt/format.h>

namespace sudoku::online {
namespace {

// 4000 seconds before the default start of the driver's clock, so that posts lie in the past.
constexpr std::int64_t postTime = 1'710'500'000;

int headOf(std::string_view name) {
    // A name gets the same picture in every entry of a run; which one depends on the standard
    // library's hash.
    return static_cast<int>(std::hash<std::string_view>()(name) % headPictureCount);
}

} // namespace

std::string dailyGame() {
    constexpr int side = 9;
    std::string puzzle;
    std::string solution;
    for (int cell = 0; cell < side * side; ++cell) {
        const int row = cell / side;
        // Shifts the digits by 0, 3, 6 in the first three rows, then 1, 4, 7, then 2, 5, 8, so no
        // digit repeats in a row, column or box. Row 3 starts with 1 + (9 + 1 + 27) % 9 = 2.
        solution += static_cast<char>('1' + (row * 3 + row / 3 + cell) % side);
        // Shows the cells whose index leaves 0, 1 or 6 when divided by 7, which makes 35 givens.
        puzzle += cell * cell % 7 < 2 ? solution.back() : '0';
    }
    return puzzle + solution;
}

void scriptDailyChallenge(Driver& driver) {
    driver.http().reply("clock.action", 200, fmt::format(R"({{"data":"{}"}})", today));
    driver.http().reply("everydaysd/", 200, dailyGame());
}

std::string rankingEntry(int rank, std::string_view name, int figure) {
    return fmt::format(R"({{"rank":"{0}","name":"{1}","head":{2},"score":"{3}","guanka":"{3}","pass":{3}}})",
                       rank, base64::encode(name), headOf(name), figure);
}

std::string dailyRankingEntry(int rank, std::string_view name, int seconds) {
    // Ranks count from 0 in this format: rank 1 is written as 0.
    return fmt::format(R"("{}:{}:{}")", rank - 1, base64::encode(name), seconds);
}

std::string topicEntry(int dayId, int postCount, std::string_view lastSender) {
    return fmt::format(R"({{"id":{},"postnum":{},"lastsender":"{}","lastsenderhead":{},"lasttime":{}}})",
                       dayId, postCount, base64::encode(lastSender), headOf(lastSender), postTime);
}

std::string postEntry(std::string_view sender, std::string_view text) {
    return fmt::format(R"({{"sender":"{}","senderhead":{},"post":"{}","time":{}}})", base64::encode(sender),
                       headOf(sender), base64::encode(text), postTime);
}

std::vector<std::string> entries(int first, int count, const std::function<std::string(int)>& makeEntry) {
    std::vector<std::string> made;
    for (int number = first; number < first + count; ++number)
        made.push_back(makeEntry(number));
    return made;
}

std::string rankingReply(const std::vector<std::string>& entries, bool hasMore, const std::string& ownEntry) {
    // The flag is a quoted 1 or 0 here, but a bare number in forumReply().
    return fmt::format(R"({{"status":"0","hasmore":"{:d}","data":[{}]{}}})", hasMore, fmt::join(entries, ","),
                       ownEntry.empty() ? "" : R"(,"ranking":)" + ownEntry);
}

std::string forumReply(const std::vector<std::string>& entries, bool hasMore) {
    return fmt::format(R"({{"status":"0","hasmore":{:d},"data":[{}]}})", hasMore, fmt::join(entries, ","));
}

void storeLogin(Driver& driver, std::string_view name, int head) {
    driver.withUserData([&](UserData& data) {
        data.setText(KUserToken, token);
        data.setText(KUserName, base64::encode(name));
        data.setInteger(KHeadIndex, head);
    });
}

void open(Driver& driver, const std::function<Ref<Scene>()>& makeScene) {
    driver.showBlankPage();
    // The scene is made only now, when the blank page is already up beneath it.
    pushPage(makeScene());
    settle(driver);
}

void settle(Driver& driver) {
    driver.finishTransition().wait(0.3s);
}

void tapKey(Driver& driver, std::string_view key) {
    driver.tapText(getLocalString(key));
}

bool showsKey(const Driver& driver, std::string_view key) {
    return driver.showsText(getLocalString(key));
}

void fillIn(Driver& driver, const std::vector<std::string>& texts) {
    const std::vector<EditBox*> boxes = driver.findAll<EditBox>();
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // Cleared first, so that only the new text remains. at() throws if there are more texts
        // than boxes.
        boxes.at(index)->setText("");
        driver.tap(*boxes[index]).type(texts[index]);
    }
}

void scrollToEnd(Driver& driver) {
    driver.find<ScrollView>()->setOffset(0);
    driver.frame().frame();
}

} // namespace sudoku::online
