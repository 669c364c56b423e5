/*
 * Saves numbers and texts in the user-data store as text, and lets a batch hold back the writing
 * to disk. The batch keeps the store's recursive lock from start to end, so its own thread can go
 * on saving while others wait.
 */
#include "services/storage/sd_user_default.h"

#include "engine/core/user_data.h"
#include "engine/runtime.h"

namespace sudoku {

namespace {

/// Read and changed only under the store's lock.
int batchDepth = 0;

} // namespace

void SdUserDefault::saveInt(int value, std::string_view key, bool flush) {
    saveString(std::to_string(value), key, flush);
}

int SdUserDefault::readInt(std::string_view key, int fallback) {
    return runtime().userData().integer(key, fallback);
}

void SdUserDefault::saveString(std::string_view value, std::string_view key, bool flush) {
    UserData& store = runtime().userData();
    const auto lock = store.lock();
    store.setText(key, value);
    if (flush && batchDepth == 0)
        store.flush();
}

std::string SdUserDefault::readString(std::string_view key) {
    return runtime().userData().text(key);
}

bool SdUserDefault::flush() {
    UserData& store = runtime().userData();
    const auto lock = store.lock();
    // Inside a batch this gives false without trying to write.
    return batchDepth == 0 && store.flush();
}

SdUserDefault::Batch::Batch() : lock_(runtime().userData().lock()) {
    ++batchDepth;
}

SdUserDefault::Batch::~Batch() {
    // This body runs before `lock_` is released, so the count still changes under the lock.
    --batchDepth;
}

} // namespace sudoku
