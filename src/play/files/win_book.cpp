#include "play/files/win_book.h"

#include "play/files/game_dictionary.h"
#include "services/storage/sd_file_util.h"

#include <algorithm>

namespace sudoku {

void WinRecords::write(const RecordWrite& write) {
    if (!write())
        failed_.push_back(write);
}

void WinBook::book(WinRecords records, std::string path, std::string gameText) {
    wins_.push_back({std::move(records.failed_), std::move(path), std::move(gameText)});
    std::erase_if(wins_, [](Win& win) { return win.failed.empty() && isBooked(win); });
}

void WinBook::tryAgain() {
    std::erase_if(wins_, [](Win& win) {
        std::erase_if(win.failed, [](const RecordWrite& write) { return write(); });
        return win.failed.empty() && isBooked(win);
    });
}

// Another game may have taken the file meanwhile: the next puzzle, or a new game on the main page.
bool WinBook::isBooked(const Win& win) {
    if (win.path.empty())
        return true;
    const std::optional<GameDictionary> kept = GameDictionary::load(win.path);
    return !(kept && kept->gameText() == win.gameText) || SdFileUtil::deleteFile(win.path);
}

} // namespace sudoku
