#pragma once

#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"

namespace sudoku {

/// The token that the server gave at login; empty while nobody is logged in. It must never be logged.
inline std::string userToken() {
    return SdUserDefault::readString(KUserToken);
}

inline bool isLoggedIn() {
    return !userToken().empty();
}

/// The name of this installation, made and stored the first time it is asked for.
std::string ensureDeviceId();

} // namespace sudoku
