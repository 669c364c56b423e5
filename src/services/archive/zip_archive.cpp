#include "services/archive/zip_archive.h"

#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/data/text.h"

#include <fmt/core.h>
#include <unzip.h>

#include <algorithm>
#include <array>
#include <optional>

namespace sudoku {
namespace {

/// Entries are checked in memory before they are written. The largest real one is a few megabytes.
constexpr std::size_t maxEntrySize = std::size_t{64} << 20;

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

/// Reads the open entry to its end and closes it; none on a read error or a bad checksum.
std::optional<std::string> readAndClose(unzFile archive) {
    unz_file_info info{};
    const bool known = unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
    std::string bytes;
    std::array<char, 4096> chunk{};
    int count = 0;
    do {
        count = unzReadCurrentFile(archive, chunk.data(), chunk.size());
        bytes.append(chunk.data(), std::max(count, 0));
    } while (count > 0 && bytes.size() <= maxEntrySize);
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    // minizip compares the checksum only when the entry gave as many bytes as it declares.
    if (!known || count != 0 || !checksumHolds || bytes.size() != info.uncompressed_size)
        return std::nullopt;
    return bytes;
}

bool staysInside(const std::string& name) {
    return !name.empty() && name.front() != '/' && std::ranges::count(splitText(name, "/"), "..") == 0;
}

bool extractOpenEntry(unzFile archive, const std::string& folder, std::string_view onlyName) {
    auto name = currentName(archive);
    const auto bytes = readAndClose(archive);
    if (!name) {
        log("unzGetCurrentFileInfo fail");
        return false;
    }
    log("filename = " + *name);
    std::ranges::replace(*name, '\\', '/');
    if (!bytes || !staysInside(*name))
        return false;
    if (!onlyName.empty() && *name != onlyName)
        return true;
    const std::string target = folder + *name;
    return files::makeFolders(target.substr(0, target.rfind('/'))) &&
           (target.ends_with('/') || files::write(target, *bytes));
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
    int position = unzGoToFirstFile(archive_.get());
    if (position != UNZ_OK)
        log("unzGoToFirstFile fail");
    bool allWritten = true;
    do {
        if (unzOpenCurrentFile(archive_.get()) != UNZ_OK) {
            log("unzOpenCurrentFile fail");
            return false;
        }
        allWritten = extractOpenEntry(archive_.get(), folder, onlyName) && allWritten;
        position = unzGoToNextFile(archive_.get());
    } while (position == UNZ_OK && !stop.stop_requested());
    return allWritten && position == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace sudoku
