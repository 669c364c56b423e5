#include "services/archive/zip_archive.h"

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/data/text.h"

#include <fmt/core.h>
#include <unzip.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace sudoku {
namespace {

// Entries are checked in memory before they are written, so an archive made to swell is refused before it
// fills memory or the disk. The game's own archives hold 91 entries, and their largest, the last stage
// list, inflates to about 1.3 MB; a trophy pack holds one entry of about 50 KB.
constexpr std::size_t largestEntry = std::size_t{4} << 20;
constexpr unsigned long mostEntries = 256;

void log(std::string_view text) {
    logLine(LogLevel::Debug, "unzip", text);
}

std::optional<std::string> currentName(unzFile archive) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    return name;
}

/// Reads the open entry to its end and closes it; none on a read error, a bad checksum or a size over the
/// largest. An entry that declares such a size is not inflated at all.
std::optional<std::string> readAndClose(unzFile archive) {
    unz_file_info info{};
    const bool known = unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
                       info.uncompressed_size <= largestEntry;
    std::string bytes;
    std::array<char, 4096> chunk{};
    int count = 0;
    while (known && bytes.size() <= largestEntry) {
        count = unzReadCurrentFile(archive, chunk.data(), chunk.size());
        if (count <= 0)
            break;
        bytes.append(chunk.data(), count);
    }
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    // minizip compares the checksum only when the entry gave as many bytes as it declares.
    if (!known || count != 0 || !checksumHolds || bytes.size() != info.uncompressed_size)
        return std::nullopt;
    return bytes;
}

bool staysInside(const std::string& name) {
    return !name.empty() && name.front() != '/' && std::ranges::count(splitText(name, "/"), "..") == 0;
}

enum class Extraction { Written, Damaged, Unwritten };

/// Writes the open entry under the folder and closes it. With `onlyName`, the first entry of that name is the
/// one written, and every other entry is looked at by its name only: never inflated, so that whatever else an
/// archive holds costs nothing.
Extraction extractOpenEntry(unzFile archive, const std::string& folder, std::string_view onlyName,
                            bool& foundOnlyName) {
    auto name = currentName(archive);
    if (!name) {
        unzCloseCurrentFile(archive);
        log("unzGetCurrentFileInfo fail");
        return Extraction::Damaged;
    }
    log("filename = " + *name);
    std::ranges::replace(*name, '\\', '/');
    const bool isWanted = onlyName.empty() || (*name == onlyName && !std::exchange(foundOnlyName, true));
    if (!isWanted) {
        unzCloseCurrentFile(archive);
        return staysInside(*name) ? Extraction::Written : Extraction::Damaged;
    }
    const auto bytes = readAndClose(archive);
    if (!bytes || !staysInside(*name))
        return Extraction::Damaged;
    const std::string target = folder + *name;
    const bool isWritten = files::makeFolders(target.substr(0, target.rfind('/'))) &&
                           (target.ends_with('/') || files::write(target, *bytes));
    return isWritten ? Extraction::Written : Extraction::Unwritten;
}

bool holdsTooManyEntries(unzFile archive) {
    unz_global_info info{};
    return unzGetGlobalInfo(archive, &info) == UNZ_OK && info.number_entry > mostEntries;
}

} // namespace

void MivoZipArchive::Closer::operator()(void* archive) const {
    unzClose(archive);
}

bool MivoZipArchive::unzipOpenFile(const std::string& path) {
    archive_.reset(unzOpen(path.c_str()));
    log("start unzopen file : " + path);
    if (!archive_)
        return false;
    log("succeed unzopen file : " + path);
    if (unz_global_info info{}; unzGetGlobalInfo(archive_.get(), &info) == UNZ_OK)
        log(fmt::format("{}  entries in the zip file", info.number_entry));
    return true;
}

bool MivoZipArchive::unzipFileToAndOverWrite(const std::string& folder, const std::stop_token& stop,
                                             std::string_view onlyName) {
    isDamaged_ = isUnwritten_ = false;
    if (holdsTooManyEntries(archive_.get())) {
        isDamaged_ = true;
        return false;
    }
    int position = unzGoToFirstFile(archive_.get());
    if (position != UNZ_OK)
        log("unzGoToFirstFile fail");
    bool foundOnlyName = false;
    do {
        if (unzOpenCurrentFile(archive_.get()) != UNZ_OK) {
            log("unzOpenCurrentFile fail");
            isDamaged_ = true;
            return false;
        }
        const Extraction extraction = extractOpenEntry(archive_.get(), folder, onlyName, foundOnlyName);
        isDamaged_ = isDamaged_ || extraction == Extraction::Damaged;
        isUnwritten_ = isUnwritten_ || extraction == Extraction::Unwritten;
        position = unzGoToNextFile(archive_.get());
    } while (position == UNZ_OK && !stop.stop_requested());
    isDamaged_ = isDamaged_ || (position != UNZ_OK && position != UNZ_END_OF_LIST_OF_FILE);
    return !isDamaged_ && !isUnwritten_ && position == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace sudoku
