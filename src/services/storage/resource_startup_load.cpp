#include "services/storage/resource_startup_load.h"

#include "engine/data/log.h"
#include "engine/platform/graphics.h"
#include "engine/runtime.h"
#include "services/notifications.h"
#include "services/storage/packed_archive.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/setting_factory.h"
#include "services/theme/image_path.h"

#include <algorithm>
#include <array>

namespace sudoku {
namespace {

struct PackagedArchive {
    const char* doneKey;
    const char* resource;
    const char* scratchName;

    bool isUnpacked() const { return isSettingOn(doneKey); }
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

void unpack(const PackagedArchive& archive, const std::stop_token& stop) {
    const auto bytes = SdFileUtil::readFile(archive.resource);
    const std::string scratchPath = SdFileUtil::getTempDirectory() + archive.scratchName;
    if (bytes && unpackEnciphered(*bytes, scratchPath, SdFileUtil::getPuzzleDirectory(), stop))
        SettingFactory::instance()->setValueForKey(archive.doneKey, 1);
}

} // namespace

void ResourceStartupLoad::startLoad(std::function<void()> createPuzzleBank) {
    installTrophyList();
    for (const char* name : preloadedPictures)
        runtime().pictures().preload(getImagePathWidthName(name));
    worker_ = Worker([this, createPuzzleBank = std::move(createPuzzleBank)](const std::stop_token& stop) {
        for (const PackagedArchive& archive : archives)
            if (!stop.stop_requested() && !archive.isUnpacked())
                unpack(archive, stop);
        return [this, createPuzzleBank] { notifyPuzzleReadFinished(createPuzzleBank); };
    });
}

bool ResourceStartupLoad::mustWaitForPuzzles() const {
    return !finished_ && !std::ranges::all_of(archives, &PackagedArchive::isUnpacked);
}

void ResourceStartupLoad::notifyPuzzleReadFinished(const std::function<void()>& createPuzzleBank) {
    if (createPuzzleBank)
        createPuzzleBank();
    finished_ = true;
    logLine(LogLevel::Debug, "loader", "the puzzles are ready");
    runtime().notifications().post(KNotificationPuzzleReadFinished);
}

} // namespace sudoku
