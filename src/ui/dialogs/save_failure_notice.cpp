#include "ui/dialogs/save_failure_notice.h"

#include "engine/runtime.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/infor_notify_layer.h"

namespace sudoku {
const char* SaveFailureNotice::textKey(files::WriteProblem problem) {
    switch (problem) {
    case files::WriteProblem::DiskFull: return "SAVE_FAILED_DISK_FULL";
    case files::WriteProblem::NoPermission: return "SAVE_FAILED_NO_PERMISSION";
    case files::WriteProblem::Other: break;
    }
    return "SAVE_FAILED";
}

bool SaveFailureNotice::tellOfAFileThatStays(const KeptFile& keeper, Node& page,
                                             std::optional<Point> center) {
    if (!keeper.isInTheWay())
        return false;
    InforNotifyLayer::showText(getLocalString(textKey(files::problemOf(keeper.readError()))), page, center);
    return true;
}

SaveFailureNotice::SaveFailureNotice() {
    // Writes fail on workers too, and a toast belongs on the main thread. The application that owns this
    // notice outlives every task posted to it.
    files::setFailureListener([this](const std::string& /*path*/, files::WriteProblem problem) {
        runtime().post([this, problem] { tell(problem); });
    });
}

SaveFailureNotice::~SaveFailureNotice() {
    files::setFailureListener(nullptr);
}

void SaveFailureNotice::tell(files::WriteProblem problem) {
    const double now = runtime().clock().steadySeconds();
    if (toldAt_ && now - *toldAt_ < quietSeconds)
        return;
    toldAt_ = now;
    InforNotifyLayer::showText(getLocalString(textKey(problem)));
}

} // namespace sudoku
