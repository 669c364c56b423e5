#include "services/storage/resource_startup_load.h"

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/data/plist.h"
#include "engine/platform/graphics.h"
#include "engine/runtime.h"
#include "services/notifications.h"
#include "services/storage/packed_archive.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/setting_factory.h"
#include "services/theme/image_path.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sudoku {
namespace {

struct PackagedArchive {
    const char* doneKey;
    const char* resource;
    const char* scratchName;

    bool isUnpacked() const { return isSettingOn(doneKey); }
    void unpackAgain() const { SettingFactory::instance()->setValueForKey(doneKey, 0); }
};

constexpr std::array<PackagedArchive, 2> archives{{
    {KResourceExtractedSucc1, "puzzle/puzzle.dat", "decrypt.dat"},
    {KResourceExtractedSucc3, "puzzle/puzzle2.dat", "decrypt2.dat"},
}};

constexpr std::array preloadedPictures{
    "hint-disable-back.png",      "hint-enable-back.png", "switch-close.png",          "switch-open.png",
    "hint-btn-press.png",         "hint-btn.png",         "note-btn-press.png",        "note-btn.png",
    "erase-btn-press.png",        "erase-btn.png",        "undo-btn-press.png",        "undo-btn.png",
    "daily-sudoku-btn-press.png", "daily-sudoku-btn.png", "theme-btn-press.png",       "theme-btn.png",
    "guanka-btn-press.png",       "guanka-btn.png",       "player-rank-btn-press.png", "player-rank-btn.png",
    "menu-btn-press.png",         "menu-btn.png"};

void installTrophyList() {
    const std::string path = SdFileUtil::getPuzzleDirectory() + "trophylist.txt";
    if (!SdFileUtil::fileExist(path) && !SdFileUtil::copyFile("resource/trophylist.txt", path))
        logLine(LogLevel::Debug, "loader", "could not write " + path);
}

// Cheap enough for every start: a missing or cut-short file is found without parsing 27,000 puzzles.
bool areUnpackedWhole(const ResourceStartupLoad::Puzzles& puzzles) {
    return std::ranges::all_of(puzzles.files, [](const std::string& file) {
        return Plist::looksSaved(SdFileUtil::getPuzzleDirectory() + file);
    });
}

// Whatever stands where a file belongs, a folder say, would stop its unpacking for good.
void clearTheWay(const ResourceStartupLoad::Puzzles& puzzles) {
    for (const std::string& file : puzzles.files) {
        const std::string path = SdFileUtil::getPuzzleDirectory() + file;
        if (files::isFolder(path))
            files::moveAside(path);
    }
}

void unpack(const PackagedArchive& archive, const std::stop_token& stop) {
    const auto bytes = SdFileUtil::readFile(archive.resource);
    const std::string scratchPath = SdFileUtil::getTempDirectory() + archive.scratchName;
    if (bytes && unpackEnciphered(*bytes, scratchPath, SdFileUtil::getPuzzleDirectory(), stop))
        SettingFactory::instance()->setValueForKey(archive.doneKey, 1);
}

} // namespace

void ResourceStartupLoad::startLoad(Puzzles puzzles) {
    puzzles_ = std::move(puzzles);
    installTrophyList();
    for (const char* name : preloadedPictures)
        runtime().pictures().preload(getImagePathWidthName(name));
    if (checksPuzzles_ && std::ranges::any_of(archives, &PackagedArchive::isUnpacked) &&
        !areUnpackedWhole(puzzles_)) {
        logLine(LogLevel::Error, "loader", "a puzzle file is missing or damaged; unpacking them again");
        std::ranges::for_each(archives, &PackagedArchive::unpackAgain);
        clearTheWay(puzzles_);
    }
    unpackInWorker();
}

void ResourceStartupLoad::unpackInWorker() {
    worker_ = Worker([this](const std::stop_token& stop) {
        for (const PackagedArchive& archive : archives)
            if (!stop.stop_requested() && !archive.isUnpacked())
                unpack(archive, stop);
        return [this] { notifyPuzzleReadFinished(); };
    });
}

bool ResourceStartupLoad::mustWaitForPuzzles() const {
    return !finished_ && !std::ranges::all_of(archives, &PackagedArchive::isUnpacked);
}

void ResourceStartupLoad::notifyPuzzleReadFinished() {
    const bool isWhole = !puzzles_.createPuzzleBank || puzzles_.createPuzzleBank() || !checksPuzzles_;
    // Once only: a file that an unpacking cannot mend would otherwise keep the game waiting for ever. The
    // cleared flags then have the next start try again.
    if (!isWhole) {
        logLine(LogLevel::Error, "loader", "a puzzle file is damaged");
        std::ranges::for_each(archives, &PackagedArchive::unpackAgain);
        if (!std::exchange(isRepairing_, true)) {
            unpackInWorker();
            return;
        }
    }
    finished_ = true;
    logLine(LogLevel::Debug, "loader", "the puzzles are ready");
    runtime().notifications().post(KNotificationPuzzleReadFinished);
}

} // namespace sudoku
