/*
 * Sends the status, the newest daily result and the trophies to the server, and clears the stored
 * flag of each when the reply confirms data that is still current. The status upload is driven by
 * status_: a new request fills it, or replaces its body while an older one is under way, and the
 * reply handler then sends the newer body, retries or empties it. The daily result and the
 * trophies are sent once per call, and not while their own task is pending.
 */
#include "services/stats/statistics_uploader.h"

#include "engine/runtime.h"
#include "services/account.h"
#include "services/stats/daily_result.h"
#include "services/stats/score_utility.h"

namespace sudoku {
namespace {

constexpr int statusConfirmed = 0;
constexpr int statusTokenRejected = 1;
constexpr int maxRetries = 3;
constexpr double retrySeconds = 10;

bool isFlagSet(const char* key) {
    return SdUserDefault::readInt(key, 0) != 0;
}

/// Stricter than Json::status(), which lets "0x" pass: a false confirmation would lose the data for good.
std::optional<int> uploadStatusOf(const HttpReply& reply) {
    // Without a decimal number the result is empty, which equals neither status code, so such a
    // reply confirms nothing.
    return reply.json()["status"].decimal();
}

std::string statusBody(const ScoreUtility& statistics) {
    return JsonObjectWriter()
        .add("token", userToken())
        .add("guanka", statistics.getGuankaStr())
        .add("score", statistics.getScoreStr())
        .add("complete", statistics.getCompletedStr())
        .add("besttime", statistics.getBestTimeStr())
        .add("avgtime", statistics.getAvgTimeStr())
        .text();
}

std::string dailyBody(const DailyResult& result) {
    return JsonObjectWriter()
        .add("token", userToken())
        .add("dailydate", result.date)
        .add("dailytime", result.seconds)
        .text();
}

std::string trophyBody(const ScoreUtility& statistics) {
    JsonObjectWriter body;
    body.add("token", userToken())
        .add("tname", "sdtrophyguanka")
        .add("easy", statistics.getEasyIndex())
        .add("normal", statistics.getNormalIndex())
        .add("hard", statistics.getHardIndex());
    for (const char* reserved : {"r1", "r2", "r3", "r4"})
        body.add(reserved, 0);
    return body.text();
}

} // namespace

void StatisticsUploader::addUploadRequest() {
    if (!isLoggedIn())
        return;
    // Stored before anything is sent, so that a shutdown during the upload leaves the flag set for
    // checkAndUploadStatus().
    SdUserDefault::saveInt(1, KSettingUserDataDirty, true);
    // Must be read before the next line, which fills status_ in either case.
    const bool wasIdle = !status_;
    // The new body starts unsent and with no failures. If a retry is waiting, its timer will send
    // this body instead of the old one.
    status_ = StatusUpload{userToken(), statusBody(statistics_)};
    if (wasIdle)
        startUpload();
}

void StatisticsUploader::checkAndUploadStatus() {
    if (isFlagSet(KSettingUserDataDirty))
        addUploadRequest();
}

void StatisticsUploader::uploadDailyTimeDataIfNeeded() {
    const std::optional<DailyResult> result = DailyResult::pending();
    if (dailyTask_.isPending() || !result)
        return;
    // The lambda keeps its own copy of the result, which confirm() compares with the one stored by
    // then.
    dailyTask_.post(serverUrl("uploaddaily.action"), dailyBody(*result), [result](const HttpReply& reply) {
        if (uploadStatusOf(reply) == statusConfirmed)
            result->confirm();
    });
}

void StatisticsUploader::uploadTrophyDataIfNeeded() {
    if (trophyTask_.isPending() || !isFlagSet(KNewestTrophyFightResultDirty) || !isLoggedIn())
        return;
    // Kept as text, so that one comparison on reply covers the token and all three trophy counts.
    const std::string sent = trophyBody(statistics_);
    trophyTask_.post(serverUrl("sdtrophyupdate.action"), sent, [this, sent](const HttpReply& reply) {
        // A trophy won while the request was under way is still owed to the server.
        if (uploadStatusOf(reply) == statusConfirmed && trophyBody(statistics_) == sent)
            SdUserDefault::saveInt(0, KNewestTrophyFightResultDirty, true);
    });
}

void StatisticsUploader::startUpload() {
    // Marks this body as the one under way; a request made from now on puts an unsent one in its
    // place.
    status_->wasSent = true;
    statusTask_.post(serverUrl("uploadstatus.action"), status_->body,
                     [this](const HttpReply& reply) { didReceiveStatusReply(reply); });
}

void StatisticsUploader::didReceiveStatusReply(const HttpReply& reply) {
    // The reply belongs to a body that has since been replaced, so its outcome is ignored and the
    // newer one goes out.
    if (!status_->wasSent) {
        startUpload();
        return;
    }
    // Failures 1 to 3 each schedule another attempt, which makes four in all. After the fourth the
    // code runs on and gives up for now.
    if (!reply.ok() && ++status_->failures <= maxRetries) {
        retry_ = runtime().after(retrySeconds, [this] { startUpload(); });
        return;
    }
    // The reply speaks of the token that was sent, and says nothing of a login made since.
    if (status_->token == userToken()) {
        const auto status = uploadStatusOf(reply);
        if (status == statusConfirmed)
            SdUserDefault::saveInt(0, KSettingUserDataDirty, true);
        else if (status == statusTokenRejected)
            SdUserDefault::saveString("", KUserToken, true);
    }
    // An empty status_ lets the next request start its upload at once.
    status_.reset();
}

} // namespace sudoku
