#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace sudoku {

/// Unpacks a zip file into a folder. An object serves one archive on one thread; objects share nothing.
class MivoZipArchive {
public:
    [[nodiscard]] bool unzipOpenFile(const std::string& path);

    /// Writes every entry under `folder`, which ends in "/", replacing existing files and creating missing
    /// folders. False when any entry is damaged, inflates to more than a few megabytes, cannot be written or
    /// has a name that leads out of the folder; the sound entries are written all the same, and no file is
    /// ever left half written. An archive of more entries than a few hundred is refused whole.
    /// Asked to stop, it leaves out the entries that remain, and that is false too.
    /// With `onlyName`, only the first entry of that name is inflated and written; of the others, only the
    /// names are checked.
    [[nodiscard]] bool unzipFileToAndOverWrite(const std::string& folder, const std::stop_token& stop = {},
                                               std::string_view onlyName = {});
    /// After an unpacking that failed: whether every entry was sound and only the disk refused some.
    bool failedOnlyToWrite() const { return isUnwritten_ && !isDamaged_; }

    void unzipClose() { archive_.reset(); }

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    std::unique_ptr<void, Closer> archive_;
    bool isDamaged_ = false;
    bool isUnwritten_ = false;
};

} // namespace sudoku
