/*
 * Unpacks the packaged puzzle archives into the puzzle folder at startup and announces when the
 * puzzles are ready. startLoad() installs the trophy list, preloads pictures and clears the done
 * setting of an archive whose files look damaged; a worker then unpacks each archive that is not
 * marked as done. Its completion calls notifyPuzzleReadFinished(), which has the puzzle bank
 * created and either starts one repair run or sets finished_ and posts the notification. The done
 * settings link these steps and last from one start to the next.
 */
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
#include <functional>
#include <utility>

namespace sudoku {
namespace {

// The setting under doneKey records that the archive was unpacked whole. Clearing it is all that
// is needed for the next worker run to take the archive up again.
struct PackagedArchive {
    const char* doneKey;
    const char* resource;
    const char* scratchName;

    bool isUnpacked() const { return isSettingOn(doneKey); }
    void unpackAgain() const { SettingFactory::instance()->setValueForKey(doneKey, 0); }
};

// The order matters: the same index selects an archive's file list in puzzles_ and its entry in
// each ForEachArchive.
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
    // An existing list is left as it is. A failed copy is logged and does not hold up the puzzles.
    if (!SdFileUtil::fileExist(path) && !SdFileUtil::copyFile("resource/trophylist.txt", path))
        logLine(LogLevel::Debug, "loader", "could not write " + path);
}

// Cheap enough for every start: a missing or cut-short file is found without parsing 27,000 puzzles.
bool areUnpackedWhole(const std::vector<std::string>& files) {
    // An empty list counts as whole.
    return std::ranges::all_of(files, [](const std::string& file) {
        return Plist::looksSaved(SdFileUtil::getPuzzleDirectory() + file);
    });
}

// Whatever stands where a file belongs, a folder say, would stop its unpacking for good.
void clearTheWay(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string path = SdFileUtil::getPuzzleDirectory() + file;
        // Moved aside rather than deleted, which frees the name for the file from the archive.
        if (files::isFolder(path))
            files::moveAside(path);
    }
}

/// True when the disk refused what the archive holds.
bool unpack(const PackagedArchive& archive, const std::stop_token& stop) {
    const auto bytes = SdFileUtil::readFile(archive.resource);
    const std::string scratchPath = SdFileUtil::getTempDirectory() + archive.scratchName;
    // A resource that cannot be read counts as damage, so unpackAgainWhereTheDiskRefused() will
    // not retry it.
    const Unpacked unpacked =
        bytes ? unpackEnciphered(*bytes, scratchPath, SdFileUtil::getPuzzleDirectory(), stop)
              : Unpacked::Damaged;
    // Set after a whole unpacking and in no other case, so whatever ended otherwise is still open
    // for a later run.
    if (unpacked == Unpacked::Whole)
        SettingFactory::instance()->setValueForKey(archive.doneKey, 1);
    return unpacked == Unpacked::Unwritten;
}

} // namespace

void ResourceStartupLoad::startLoad(Puzzles puzzles) {
    // Stored first, since the checks below and the worker's completion both use it.
    puzzles_ = std::move(puzzles);
    installTrophyList();
    for (const char* name : preloadedPictures)
        runtime().pictures().preload(getImagePathWidthName(name));
    for (std::size_t index = 0; index < archives.size(); ++index) {
        const std::vector<std::string>& files = puzzles_.files[index];
        // An archive not marked as done is skipped here, because the worker will unpack it anyway.
        if (checksPuzzles_ && archives[index].isUnpacked() && !areUnpackedWhole(files)) {
            logLine(LogLevel::Error, "loader",
                    "a puzzle file is missing or damaged; unpacking its archive again");
            archives[index].unpackAgain();
            clearTheWay(files);
        }
    }
    unpackInWorker();
}

void ResourceStartupLoad::unpackInWorker() {
    worker_ = Worker([this](const std::stop_token& stop) {
        // Filled on the worker and passed to the completion by value, so the worker does not touch
        // isRefusedByDisk_.
        ForEachArchive refusedByDisk{};
        for (std::size_t index = 0; index < archives.size(); ++index) {
            // With both archives done the loop does nothing, yet the completion still follows, so
            // the bank is created and the notification posted on such a start too.
            if (!stop.stop_requested() && !archives[index].isUnpacked())
                refusedByDisk[index] = unpack(archives[index], stop);
        }
        return [this, refusedByDisk] { notifyPuzzleReadFinished(refusedByDisk); };
    });
}

// Returns true when a new run has started, after which the notification will be posted again.
// While a run is still going, or when the disk refused nothing, it changes nothing.
bool ResourceStartupLoad::unpackAgainWhereTheDiskRefused() {
    if (!finished_ || std::ranges::none_of(isRefusedByDisk_, std::identity()))
        return false;
    logLine(LogLevel::Debug, "loader", "unpacking again what the disk refused");
    // Cleared before the worker starts, so that a second call cannot start another run beside it.
    finished_ = false;
    unpackInWorker();
    return true;
}

// Before the load has finished there is still no need to wait if both archives are marked as done.
// A repair clears a mark, which makes this true until that archive is unpacked again.
bool ResourceStartupLoad::mustWaitForPuzzles() const {
    return !finished_ && !std::ranges::all_of(archives, &PackagedArchive::isUnpacked);
}

void ResourceStartupLoad::notifyPuzzleReadFinished(ForEachArchive refusedByDisk) {
    isRefusedByDisk_ = refusedByDisk;
    // Both count as whole when there is no function to create the bank or the checks are switched
    // off, so no repair starts then.
    ForEachArchive isWhole{true, true};
    if (puzzles_.createPuzzleBank) {
        const ForEachArchive found = puzzles_.createPuzzleBank();
        if (checksPuzzles_)
            isWhole = found;
    }
    // Once only: a file that an unpacking cannot mend would otherwise keep the game waiting for ever. The
    // cleared flag then has the next start try again; the other archive keeps its own.
    if (!std::ranges::all_of(isWhole, std::identity())) {
        logLine(LogLevel::Error, "loader", "a puzzle file is damaged");
        // If the bank reports {true, false}, just the second setting is cleared, and the repair
        // run leaves the first archive alone.
        for (std::size_t index = 0; index < archives.size(); ++index) {
            if (!isWhole[index])
                archives[index].unpackAgain();
        }
        // The exchange gives false the first time and true from then on, so damage found after the
        // repair run falls through and the load finishes.
        if (!std::exchange(isRepairing_, true)) {
            unpackInWorker();
            return;
        }
    }
    // Set before the post, so that a listener that calls mustWaitForPuzzles() is told not to wait.
    finished_ = true;
    logLine(LogLevel::Debug, "loader", "the puzzles are ready");
    runtime().notifications().post(KNotificationPuzzleReadFinished);
}

} // namespace sudoku
