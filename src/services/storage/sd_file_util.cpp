/*
 * Names the folders in which the game keeps its data and does the file work on them through
 * `files`. The getters build on one another, so moving the root folder moves the others. Only the
 * reading calls pass their path through `resolved`; writing, deleting and listing take it as it
 * stands.
 */
#include "services/storage/sd_file_util.h"

#include "engine/data/files.h"
#include "engine/runtime.h"
#include "services/utility.h"

#include <filesystem>

namespace sudoku {
namespace {

// Tells the two kinds of path apart by the leading slash: "/data/a.txt" stays as it is, "a.txt"
// becomes a path among the resources.
std::string resolved(const std::string& path) {
    return path.starts_with('/') ? path : runtime().resourcePath(path);
}

} // namespace

std::string SdFileUtil::getRootDirectory() {
    return runtime().settings().dataFolder + "RootDirectory/";
}

std::string SdFileUtil::getPuzzleDirectory() {
    return getRootDirectory() + "puzzle/";
}

std::string SdFileUtil::getGuankaDirectory() {
    return getPuzzleDirectory() + "guanka/";
}

std::string SdFileUtil::getGuankaDirectory1() {
    return getPuzzleDirectory() + "guanka1/";
}

std::string SdFileUtil::getGuankaDirectory2() {
    return getPuzzleDirectory() + "guanka2/";
}

std::string SdFileUtil::getTrophyReportDirectory() {
    return getRootDirectory() + "report/";
}

std::string SdFileUtil::getTempDirectory() {
    return getRootDirectory() + "temp/";
}

std::string SdFileUtil::getSdSavedDirectory() {
    return getRootDirectory() + "SdSaved/";
}

bool SdFileUtil::createDirectory(const std::string& path) {
    return files::makeFolders(path);
}

bool SdFileUtil::writeToFile(std::string_view data, const std::string& path) {
    return files::write(path, data);
}

std::optional<std::string> SdFileUtil::readFile(const std::string& path) {
    auto bytes = files::read(resolved(path));
    if (bytes && bytes->empty())
        return std::nullopt;
    return bytes;
}

bool SdFileUtil::fileExist(const std::string& path) {
    // An empty path is refused first, since `resolved` would make a resource path of it.
    return !path.empty() && files::isFile(resolved(path));
}

bool SdFileUtil::deleteFile(const std::string& path) {
    std::error_code error;
    // A failed removal still counts when nothing is there; if that cannot be found out, `error` is
    // set and the answer is false.
    return files::remove(path) || (!std::filesystem::exists(path, error) && !error);
}

bool SdFileUtil::copyFile(const std::string& source, const std::string& destination) {
    // Reads through `files` and not through readFile, so that an empty source is copied too.
    const auto bytes = files::read(resolved(source));
    return bytes && writeToFile(*bytes, destination);
}

// Names are joined to `folder` without a separator, so it has to end in "/". Subfolders are listed
// whatever the extension.
SdFileUtil::Listing SdFileUtil::FindAllFile(const std::string& folder, std::string_view extension) {
    Listing listing;
    for (const files::Entry& entry : files::list(folder)) {
        if (entry.isFolder)
            listing.subfolders.push_back(folder + entry.name + "/");
        else if (extension.empty() || Utility::lowerCased(Utility::extractExtension(entry.name)) == extension)
            listing.files.push_back(folder + entry.name);
    }
    return listing;
}

} // namespace sudoku
