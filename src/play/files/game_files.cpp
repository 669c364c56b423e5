/*
 * Names the files for unfinished and saved games without opening them: fixed names in the root
 * directory, the player's own in the saved-games folder.
 */
#include "play/files/game_files.h"

#include "services/storage/sd_file_util.h"

namespace sudoku::game_files {

std::string lastGame() {
    return SdFileUtil::getRootDirectory() + "lastgame.plist";
}

std::string unfinishedPastDaily() {
    return SdFileUtil::getRootDirectory() + "oldunfinished.plist";
}

std::string unfinishedDaily() {
    return SdFileUtil::getRootDirectory() + "dailyunfinished.plist";
}

std::string unfinishedStage() {
    return SdFileUtil::getRootDirectory() + "guankaunfinished.plist";
}

// A slash would lead into another folder, and an empty name would leave only the ending.
bool isUsableName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos;
}

std::string savedGame(std::string_view name) {
    return SdFileUtil::getSdSavedDirectory() + std::string(name) + ".sd";
}

} // namespace sudoku::game_files
