/*
 * Deflates the entries into a string by giving minizip callbacks that work on memory instead of a
 * disk file. `zipInMemory` owns the MemoryFile, and `accessTo` passes its address as `opaque`,
 * which comes back as the `stream` of the callbacks, so the file must outlive the archive handle.
 * The string is complete only after `zipClose` has appended the central directory.
 */
#include "services/archive/zip_writer.h"

#include <zip.h>

#include <algorithm>
#include <limits>

namespace sudoku {
namespace {

/// The file that minizip writes to. It seeks back to fill in each entry's sizes.
struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;
};

MemoryFile& fileOf(voidpf stream) {
    return *static_cast<MemoryFile*>(stream);
}

uLong writeBytes(voidpf, voidpf stream, const void* data, uLong size) {
    MemoryFile& file = fileOf(stream);
    // Overwrites from the position and grows the string past its end: with 100 bytes and position
    // 98, four new bytes replace two and make 102.
    file.bytes.replace(file.position, size, static_cast<const char*>(data), size);
    file.position += size;
    return size;
}

long seek(voidpf, voidpf stream, uLong offset, int origin) {
    MemoryFile& file = fileOf(stream);
    const std::size_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                             : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.position
                                                                : file.bytes.size();
    // Keeps the position within the bytes, since `replace` throws when it starts beyond the end.
    if (base + offset > file.bytes.size())
        return -1;
    file.position = base + offset;
    return 0;
}

zlib_filefunc_def accessTo(MemoryFile& file) {
    return {
        .zopen_file = [](voidpf opaque, const char*, int) { return opaque; },
        .zread_file = [](voidpf, voidpf, void*, uLong) { return uLong{0}; },
        .zwrite_file = writeBytes,
        .ztell_file = [](voidpf, voidpf stream) { return static_cast<long>(fileOf(stream).position); },
        .zseek_file = seek,
        .zclose_file = [](voidpf, voidpf) { return 0; },
        .zerror_file = [](voidpf, voidpf) { return 0; },
        .opaque = &file,
    };
}

bool add(zipFile archive, const ArchiveEntry& entry) {
    // minizip takes the size as unsigned, so the cast below would cut a larger one short.
    if (entry.bytes.size() > std::numeric_limits<unsigned>::max())
        return false;
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980; // The first day that the format can hold.
    // Months count from zero, so the zeroed `tm_mon` is January.
    info.tmz_date.tm_mday = 1;
    return zipOpenNewFileInZip(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                               Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) ==
               ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

} // namespace

std::optional<std::string> zipInMemory(const std::vector<ArchiveEntry>& entries) {
    MemoryFile file;
    zlib_filefunc_def access = accessTo(file);
    zipFile archive = zipOpen2("memory", APPEND_STATUS_CREATE, nullptr, &access);
    if (!archive)
        return std::nullopt;
    const bool added =
        std::ranges::all_of(entries, [&](const ArchiveEntry& entry) { return add(archive, entry); });
    // Runs even after a failed entry, because closing also frees the handle.
    const bool closed = zipClose(archive, nullptr) == ZIP_OK;
    if (!added || !closed)
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace sudoku
