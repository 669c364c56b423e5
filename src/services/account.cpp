/*
 * Gives the installation a lasting name by reading the stored one, or by building and saving one
 * when that is empty.
 */
#include "services/account.h"

#include "engine/runtime.h"
#include "services/utility.h"

namespace sudoku {

std::string ensureDeviceId() {
    std::string id = SdUserDefault::readString(KAppDeviceId);
    if (id.empty()) {
        id =
            "user_" + Utility::getNowInterval() + "_" + std::to_string(runtime().clock().randomSeed() % 1000);
        SdUserDefault::saveString(id, KAppDeviceId, true);
    }
    return id;
}

} // namespace sudoku
