/*
 * Holds the list of saved games together with the deletion mode, which is mirrored in each item's
 * state: Normal outside the mode, Unmarked or Marked within it.
 */
#include "editor/saved_games/saved_game_list.h"

#include "services/storage/sd_file_util.h"

#include <algorithm>

namespace sudoku {
namespace {

using State = SdSavedItem::State;

bool isMarked(const SdSavedItem& item) {
    return item.state == State::Marked;
}

} // namespace

void SavedGameList::assign(const std::vector<std::string>& paths) {
    items_.clear();
    for (const std::string& path : paths) {
        if (SdSavedItem item = SdSavedItem::fromFile(path); !item.creationInterval.empty())
            items_.push_back(std::move(item));
    }
    sortVector(items_);
    // The player may have asked to delete before the search was over.
    setDeleting(isDeleting_);
}

void SavedGameList::toggleMark(int index) {
    // The index is not checked; it must be a current position in items().
    SdSavedItem& item = items_[index];
    item.state = isMarked(item) ? State::Unmarked : State::Marked;
}

bool SavedGameList::deleteMarked() {
    // Only marked items reach deleteFile, and an item leaves the list only if that succeeds.
    std::erase_if(
        items_, [](const SdSavedItem& item) { return isMarked(item) && SdFileUtil::deleteFile(item.path); });
    // Marks that remain are failed deletions, so they are looked for before setDeleting clears
    // them.
    const bool areAllGone = std::ranges::none_of(items_, isMarked);
    setDeleting(false);
    return areAllGone;
}

void SavedGameList::setDeleting(bool isDeleting) {
    isDeleting_ = isDeleting;
    for (SdSavedItem& item : items_)
        item.state = isDeleting ? State::Unmarked : State::Normal;
}

} // namespace sudoku
