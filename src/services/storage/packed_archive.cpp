/*
 * Writes the deciphered archive to a scratch file, unzips that into the folder and tells damage
 * from a refusal by the disk.
 */
#include "services/storage/packed_archive.h"

#include "services/archive/zip_archive.h"
#include "services/storage/sd_file_util.h"
#include "services/utility.h"

namespace sudoku {

Unpacked unpackEnciphered(std::string_view bytes, const std::string& scratchPath, const std::string& folder,
                          const std::stop_token& stop, std::string_view onlyName) {
    MivoZipArchive archive;
    const bool isScratchWritten = SdFileUtil::writeToFile(Utility::decryptData(bytes), scratchPath);
    Unpacked unpacked = Unpacked::Damaged;
    if (isScratchWritten && archive.unzipOpenFile(scratchPath) &&
        archive.unzipFileToAndOverWrite(folder, stop, onlyName))
        unpacked = Unpacked::Whole;
    else if (!isScratchWritten || archive.failedOnlyToWrite())
        unpacked = Unpacked::Unwritten;
    // Closed before the deletion, because Windows refuses to delete a file that is open. Both
    // steps run after a failure too.
    archive.unzipClose();
    SdFileUtil::deleteFile(scratchPath);
    return unpacked;
}

} // namespace sudoku
