#pragma once

#include "engine/core/subscription.h"
#include "services/net/http_task.h"

#include <optional>
#include <string>

namespace sudoku {

class ScoreUtility;

/// Brings the server up to date with the status, the newest daily result and the trophies. Each of the three
/// has a stored flag that stays set until the server has confirmed the newest data, so nothing is lost
/// offline or over a restart. Only the status is tried again by itself; the others wait for the next call.
class StatisticsUploader {
public:
    explicit StatisticsUploader(const ScoreUtility& statistics) : statistics_(statistics) {}

    /// Marks the status as changed and sends it, at once or after the upload under way.
    void addUploadRequest();
    void checkAndUploadStatus();
    void uploadDailyTimeDataIfNeeded();
    void uploadTrophyDataIfNeeded();

private:
    struct StatusUpload {
        std::string token;
        std::string body;
        /// False for a body that has replaced the one that is on its way.
        bool wasSent = false;
        int failures = 0;
    };

    void startUpload();
    void didReceiveStatusReply(const HttpReply& reply);

    const ScoreUtility& statistics_;
    /// Present while a status is being sent or waits for its next attempt.
    std::optional<StatusUpload> status_;
    Subscription retry_;
    HttpTask statusTask_{"HtppUploadStatus"};
    HttpTask dailyTask_{"HtppUploadDailyData"};
    HttpTask trophyTask_{"HtppUploadTrophyData"};
};

} // namespace sudoku
