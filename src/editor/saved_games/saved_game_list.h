#pragma once

#include "services/storage/sd_saved_item.h"

namespace sudoku {

/// The saved games as their page lists them, oldest first, and which of them are marked for deletion.
class SavedGameList {
public:
    /// Lists these files in place of any earlier ones; a file that is no longer there is left out.
    void assign(const std::vector<std::string>& paths);
    const std::vector<SdSavedItem>& items() const { return items_; }

    /// Whether games are being marked, between beginDeleting and deleteMarked.
    bool isDeleting() const { return isDeleting_; }
    void beginDeleting() { setDeleting(true); }
    void toggleMark(int index);
    /// Deletes the marked games' files. False when one of them could not be deleted; that game stays listed.
    [[nodiscard]] bool deleteMarked();

private:
    void setDeleting(bool isDeleting);

    std::vector<SdSavedItem> items_;
    bool isDeleting_ = false;
};

} // namespace sudoku
