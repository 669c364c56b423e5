#include "stages/trophies/trophy_pack.h"

#include "engine/data/files.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/storage/packed_archive.h"
#include "services/storage/sd_file_util.h"

#include <algorithm>

namespace sudoku::trophy_pack {
namespace {

// A folder in the pack's place would fail every download, so it goes aside.
Puzzles discard(const Trophy& trophy) {
    if (!SdFileUtil::deleteFile(trophy.packPath()))
        files::moveAside(trophy.packPath());
    SudokuEntry::getInstance()->forgetTrophyPuzzles();
    return nullptr;
}

} // namespace

bool isInstalled(const Trophy& trophy) {
    return SdFileUtil::fileExist(trophy.packPath());
}

Puzzles open(const Trophy& trophy) {
    Puzzles puzzles = SudokuEntry::getInstance()->getTrophyPuzzleArray(trophy.packPath());
    // The puzzles unlock in order, so a single malformed one would put the trophy out of reach for good.
    const auto isMalformed = [](const puzzle::PuzzleRecord& record) { return record.gameText().empty(); };
    const bool isPlayable =
        puzzles && puzzles->size() <= mostPuzzles && std::ranges::none_of(*puzzles, isMalformed);
    return isPlayable ? puzzles : discard(trophy);
}

Unpacking unpacking(const Trophy& trophy, std::string archive) {
    return [archive = std::move(archive), scratchPath = trophy.scratchPath(), folder = trophy.packFolder(),
            // The tab's other packs lie in the same folder, and are not this archive's to replace.
            name = trophy.packName()](const std::stop_token& stop) {
        return unpackEnciphered(archive, scratchPath, folder, stop, name) == Unpacked::Whole;
    };
}

Puzzles openUnpacked(const Trophy& trophy, bool isUnpacked) {
    return isUnpacked ? open(trophy) : discard(trophy);
}

} // namespace sudoku::trophy_pack
