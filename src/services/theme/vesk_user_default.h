#pragma once

#include "services/single_instance.h"

#include <map>
#include <string>
#include <string_view>

namespace sudoku {

/// The packaged list of the pictures that have a variant per theme, read once. A missing or malformed list
/// marks nothing.
class VeskUserDefault : public SingleInstance<VeskUserDefault> {
public:
    VeskUserDefault();

    static void destroyInstance() { releaseInstance(); }

    /// The key is a picture's name without its extension.
    bool getBoolForKey(std::string_view key) const;

private:
    std::map<std::string, bool, std::less<>> marks_;
};

} // namespace sudoku
