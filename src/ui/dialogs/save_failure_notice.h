#pragma once

#include "engine/core/geometry.h"
#include "engine/data/files.h"
#include "engine/data/kept_file.h"

#include <optional>

namespace sudoku {

class Node;

/// While it lives, a write that fails is told in a toast on whatever page shows: the player's progress could
/// not be saved, and why. A full disk fails every save, so the toast comes at most once a minute. The game
/// goes on, and each file is written whole the next time, which makes up for the saves that failed.
class SaveFailureNotice {
public:
    static constexpr double quietSeconds = 60;

    SaveFailureNotice();
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    /// The localisation key of what the player is told.
    static const char* textKey(files::WriteProblem problem);

    /// A page that needs the file says itself when it stays as it is, and the page goes on without saving
    /// there: this notice would speak on whatever page shows, or keep quiet within its minute. The toast
    /// stands at `center`, in the scene's units, or in the middle. True when the page was told.
    static bool tellOfAFileThatStays(const KeptFile& keeper, Node& page,
                                     std::optional<Point> center = std::nullopt);

private:
    void tell(files::WriteProblem problem);

    std::optional<double> toldAt_;
};

} // namespace sudoku
