#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// Knows where the game keeps its files, and reads and writes them. Folder paths are absolute and end in
/// "/". A path that is read may also be relative, and then names a resource. Safe on any thread.
class SdFileUtil {
public:
    struct Listing {
        /// Each ends in "/".
        std::vector<std::string> subfolders;
        std::vector<std::string> files;
    };

    SdFileUtil() = delete;

    static std::string getRootDirectory();
    static std::string getPuzzleDirectory();
    static std::string getGuankaDirectory();
    static std::string getGuankaDirectory1();
    static std::string getGuankaDirectory2();
    static std::string getTrophyReportDirectory();
    static std::string getTempDirectory();
    static std::string getSdSavedDirectory();

    /// Creates missing parents too. True when the path is a folder afterwards.
    static bool createDirectory(const std::string& path);
    /// On any error the old file stays.
    [[nodiscard]] static bool writeToFile(std::string_view data, const std::string& path);
    /// None for a missing, unreadable or empty file.
    static std::optional<std::string> readFile(const std::string& path);
    static bool fileExist(const std::string& path);
    /// True when the file is gone, also if it was never there.
    static bool deleteFile(const std::string& path);
    /// On any error the old destination stays.
    [[nodiscard]] static bool copyFile(const std::string& source, const std::string& destination);

    /// Lists one level of the folder as full paths, unsorted. `extension` is in lower case and has no dot;
    /// an empty one matches every file.
    static Listing FindAllFile(const std::string& folder, std::string_view extension);
};

} // namespace sudoku
