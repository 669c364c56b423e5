/*
 * Each kind of result has a stored flag saying that the server is still owed it, and only a
 * confirming reply clears that flag. The fixture holds requests open and answers the oldest first,
 * so the order of the calls decides which upload a reply belongs to. Results that change while a
 * request is open or waiting for its retry must reach the server later. The tests follow the flags
 * and the sent bodies through confirmation, refusal, failure and restart.
 */
#include "services/account.h"
#include "services/net/json.h"
#include "services/services_fixture.h"
#include "services/stats/score_utility.h"

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string confirmed = R"({"status":"0"})";
const std::string tokenRejected = R"({"status":"1"})";
// None of these may confirm or log out. "0x1F" begins with 0 and "1 moment" with 1, so the status
// must be a number with nothing after it.
const std::string unconfirmed[] = {R"({"status":"2"})",
                                   R"({"status":"ok"})",
                                   R"({"status":"0x1F"})",
                                   R"({"status":"1 moment"})",
                                   R"({"status":0})",
                                   "{}",
                                   "[]",
                                   "<html>"};

class Uploads : public ServicesTest {
protected:
    Uploads() { logInAs("token"); }

    static ScoreUtility& statistics() { return *ScoreUtility::getInstance(); }
    static void logInAs(const char* token) { SdUserDefault::saveString(token, KUserToken, false); }
    static bool isOwed(const char* flag) { return SdUserDefault::readInt(flag, 0) != 0; }

    // The result and its flag are stored before the upload is asked for, because the upload takes
    // them from storage.
    static void winDaily(const char* result) {
        SdUserDefault::saveString(result, KNewestDailyFightResult, false);
        SdUserDefault::saveInt(1, KNewestDailyFightResultDirty, false);
        statistics().uploadDailyTimeDataIfNeeded();
    }

    static void winTrophy() {
        // The index grows with each win, so a second win differs from the one already being sent.
        statistics().setNormalIndex(statistics().getNormalIndex() + 1);
        SdUserDefault::saveInt(1, KNewestTrophyFightResultDirty, false);
        statistics().uploadTrophyDataIfNeeded();
    }

    /// One member of every body sent so far.
    std::vector<std::string> sent(const char* member) const {
        // Only members written as strings can be compared this way; a number, such as "normal" in
        // the trophy body, would come out as an empty text.
        std::vector<std::string> values;
        for (const HttpRequest& request : requests())
            values.push_back(Json::parse(request.body).value()[member].text());
        return values;
    }
};

TEST_F(Uploads, SpeakTheServersProtocol) {
    // The quote in the token shows that it is escaped in each body.
    logInAs("a\"b");
    statistics().setGuankaIndex(7);
    statistics().updateUserStatus(GameLevelType::Easy, 1, 60, 65, 10);
    winDaily("20240315:95");
    winTrophy();

    std::vector<std::string> lines;
    for (const HttpRequest& request : requests())
        lines.push_back(request.url.substr(game_.serverUrl().size()) + " " + request.body);
    EXPECT_THAT(lines,
                ElementsAre(R"(uploadstatus.action {"token":"a\"b","guanka":"7","score":"10",)"
                            R"("complete":"0 1 0 0 0 0","besttime":"0 60 0 0 0 0","avgtime":"0 65 0 0 0 0"})",
                            R"(uploaddaily.action {"token":"a\"b","dailydate":"20240315","dailytime":"95"})",
                            R"(sdtrophyupdate.action {"token":"a\"b","tname":"sdtrophyguanka",)"
                            R"("easy":0,"normal":1,"hard":0,"r1":0,"r2":0,"r3":0,"r4":0})"));
    // The flags stand in the order in which the requests were sent, since each answer goes to the
    // oldest.
    for (const char* flag :
         {KSettingUserDataDirty, KNewestDailyFightResultDirty, KNewestTrophyFightResultDirty}) {
        EXPECT_TRUE(isOwed(flag)) << flag;
        answer(200, confirmed);
        EXPECT_FALSE(isOwed(flag)) << flag;
    }
    sendPendingUploads();
    EXPECT_EQ(requests().size(), 3U);
}

TEST_F(Uploads, NothingIsSentWithoutALogin) {
    logInAs("");
    statistics().updateUserStatus(10);
    winDaily("20240315:95");
    winTrophy();
    EXPECT_THAT(requests(), IsEmpty());
    // Without a login the status is not even marked as owed.
    EXPECT_FALSE(isOwed(KSettingUserDataDirty));
}

TEST_F(Uploads, OnlyStatusZeroConfirms) {
    statistics().updateUserStatus(10);
    winDaily("20240315:95");
    winTrophy();
    for (const std::string& reply : unconfirmed) {
        for (const char* flag :
             {KSettingUserDataDirty, KNewestDailyFightResultDirty, KNewestTrophyFightResultDirty}) {
            answer(200, reply);
            EXPECT_TRUE(isOwed(flag)) << flag << " after " << reply;
        }
        const std::size_t count = requests().size();
        // A reply that was received but does not confirm starts no timed retry; the results go out
        // again only when sendPendingUploads() is called.
        game_.wait(60s);
        EXPECT_EQ(requests().size(), count) << reply;
        sendPendingUploads();
    }
    EXPECT_TRUE(isLoggedIn());
}

TEST_F(Uploads, QuickChangesSendOnlyTheNewestStatusAfterTheFirst) {
    // The first score is sent at once. 2 and 3 arrive while that request is open, so its reply
    // leads to one more request, carrying 3.
    for (const int score : {1, 2, 3})
        statistics().updateUserStatus(score);
    answer(200, confirmed);
    EXPECT_TRUE(isOwed(KSettingUserDataDirty));
    answer(200, confirmed);
    EXPECT_FALSE(isOwed(KSettingUserDataDirty));
    EXPECT_THAT(sent("score"), ElementsAre("1", "3"));
}

TEST_F(Uploads, TheStatusIsTriedFourTimesTenSecondsApart) {
    statistics().updateUserStatus(10);
    for (std::size_t attempts = 1; attempts < 4; ++attempts) {
        // An empty reply with status 200 is retried just like a failed connection.
        answer(attempts == 1 ? 200 : 0, "");
        game_.wait(9.5s);
        ASSERT_EQ(requests().size(), attempts);
        game_.wait(1s);
    }
    // The body confirms, but the HTTP status 503 makes it a failure, and the fourth attempt is the
    // last.
    answer(503, confirmed);
    game_.wait(60s);
    EXPECT_EQ(requests().size(), 4U);

    restart();
    statistics().checkAndUploadStatus();
    // Four attempts before the restart and one after it make five equal bodies.
    EXPECT_EQ(sent("score"), std::vector<std::string>(5, "10"));
}

TEST_F(Uploads, ARetrySendsWhatChangedWhileItWaited) {
    statistics().updateUserStatus(1);
    answer(0, "");
    // The new score does not send anything by itself while a retry is pending; the retry reads the
    // current score and sends 2.
    statistics().updateUserStatus(2);
    EXPECT_EQ(requests().size(), 1U);
    game_.wait(11s);
    answer(200, confirmed);
    EXPECT_THAT(sent("score"), ElementsAre("1", "2"));
    EXPECT_FALSE(isOwed(KSettingUserDataDirty));
}

TEST_F(Uploads, ARejectedTokenLogsOutOnlyItsOwnSession) {
    statistics().updateUserStatus(10);
    // The open request still carries the old token, so its rejection must leave the newer login
    // alone.
    logInAs("newer");
    answer(200, tokenRejected);
    EXPECT_EQ(userToken(), "newer");

    statistics().checkAndUploadStatus();
    answer(200, tokenRejected);
    EXPECT_FALSE(isLoggedIn());
    // Logging out keeps the result owed, so it can still be sent after another login.
    EXPECT_TRUE(isOwed(KSettingUserDataDirty));
}

TEST_F(Uploads, AResultWonDuringAnUploadIsStillOwedAfterIt) {
    // The second pair is won while the first is still open, so it adds no requests and the flags
    // have to outlast the first confirmations.
    for (const char* result : {"20240314:80", "20240315:95"}) {
        winDaily(result);
        winTrophy();
    }
    ASSERT_EQ(requests().size(), 2U);
    answer(200, confirmed);
    answer(200, confirmed);
    EXPECT_TRUE(isOwed(KNewestTrophyFightResultDirty));
    statistics().uploadDailyTimeDataIfNeeded();
    EXPECT_EQ(sent("dailydate").back(), "20240315");
}

TEST_F(Uploads, AMalformedDailyResultIsNotSent) {
    // A result needs a day and a time with exactly one colon between them; the last example has
    // two.
    for (const char* result : {"", "20240315", "20240315:1:35"})
        winDaily(result);
    EXPECT_THAT(requests(), IsEmpty());
}

} // namespace
} // namespace sudoku
