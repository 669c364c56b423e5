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
    /// folders. False when any entry is damaged, cannot be written or has a name that leads out of the
    /// folder; the sound entries are written all the same, and no file is ever left half written.
    /// Asked to stop, it leaves out the entries that remain, and that is false too.
    /// With `onlyName`, the entries of other names are checked but not written.
    [[nodiscard]] bool unzipFileToAndOverWrite(const std::string& folder, const std::stop_token& stop = {},
                                               std::string_view onlyName = {});

    void unzipClose() { archive_.reset(); }

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    std::unique_ptr<void, Closer> archive_;
};

} // namespace sudoku
