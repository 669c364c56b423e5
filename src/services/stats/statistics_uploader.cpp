#include "services/stats/statistics_uploader.h"

#include "engine/runtime.h"
#include "services/account.h"
#include "services/stats/score_utility.h"
#include "services/utility.h"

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

/// Empty when the stored result is not of the form "date:seconds".
std::string dailyBody() {
    const auto pieces = Utility::split(SdUserDefault::readString(KNewestDailyFightResult), ":");
    if (pieces.size() != 2)
        return {};
    return JsonObjectWriter()
        .add("token", userToken())
        .add("dailydate", pieces[0])
        .add("dailytime", pieces[1])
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

void uploadIfFlagged(HttpTask& task, const char* flagKey, std::string_view action,
                     const std::function<std::string()>& currentBody) {
    if (task.isPending() || !isFlagSet(flagKey) || !isLoggedIn())
        return;
    const std::string sent = currentBody();
    if (sent.empty())
        return;
    task.post(serverUrl(action), sent, [=](const HttpReply& reply) {
        // Data that changed while the request was under way is still owed to the server.
        if (uploadStatusOf(reply) == statusConfirmed && currentBody() == sent)
            SdUserDefault::saveInt(0, flagKey, true);
    });
}

} // namespace

void StatisticsUploader::addUploadRequest() {
    if (!isLoggedIn())
        return;
    SdUserDefault::saveInt(1, KSettingUserDataDirty, true);
    const bool wasIdle = !status_;
    status_ = StatusUpload{userToken(), statusBody(statistics_)};
    if (wasIdle)
        startUpload();
}

void StatisticsUploader::checkAndUploadStatus() {
    if (isFlagSet(KSettingUserDataDirty))
        addUploadRequest();
}

void StatisticsUploader::uploadDailyTimeDataIfNeeded() {
    uploadIfFlagged(dailyTask_, KNewestDailyFightResultDirty, "uploaddaily.action", dailyBody);
}

void StatisticsUploader::uploadTrophyDataIfNeeded() {
    uploadIfFlagged(trophyTask_, KNewestTrophyFightResultDirty, "sdtrophyupdate.action",
                    [this] { return trophyBody(statistics_); });
}

void StatisticsUploader::startUpload() {
    status_->wasSent = true;
    statusTask_.post(serverUrl("uploadstatus.action"), status_->body,
                     [this](const HttpReply& reply) { didReceiveStatusReply(reply); });
}

void StatisticsUploader::didReceiveStatusReply(const HttpReply& reply) {
    if (!status_->wasSent) {
        startUpload();
        return;
    }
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
    status_.reset();
}

} // namespace sudoku
