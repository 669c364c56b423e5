#include "services/storage/file_finder.h"

#include "services/storage/sd_file_util.h"

namespace sudoku {

void FileFinder::requestFindSavedSudoku() {
    if (!stopped_.exchange(false))
        return;
    worker_ = Worker([this, folder = SdFileUtil::getSdSavedDirectory()](const std::stop_token&) {
        foundFiles_ = SdFileUtil::FindAllFile(folder, "sd").files;
        // Setting the flag hands the list back to the main thread, so it comes last.
        stopped_ = true;
        return Worker::Completion();
    });
}

std::vector<std::string> FileFinder::foundFiles() const {
    return stopped_ ? foundFiles_ : std::vector<std::string>();
}

} // namespace sudoku
