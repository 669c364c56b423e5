/*
 * Builds saved-games rows from a file's creation time and orders them by it, comparing the seconds
 * as text.
 */
#include "services/storage/sd_saved_item.h"

#include "services/utility.h"

#include <algorithm>

namespace sudoku {

SdSavedItem SdSavedItem::fromFile(const std::string& path) {
    return {path, Utility::getFileCreateTime(path), Utility::getFileCreateTimeInterval(path)};
}

void sortVector(std::vector<SdSavedItem>& items) {
    std::ranges::sort(items, {}, &SdSavedItem::creationInterval);
}

} // namespace sudoku
