#pragma once

#include "driver/driver.h"

namespace sudoku {

/// One visit to some pages, in one theme, language and width.
class Gallery {
public:
    using Visit = void (*)(Gallery&);

    Gallery(DriverOptions options, std::string folder)
        : options_(std::move(options)), folder_(std::move(folder)) {}

    /// Start the visit's driver from these.
    DriverOptions options() const { return options_; }
    void shoot(Driver& driver, const std::string& name) const {
        driver.saveScreenshot(folder_ + name + ".png");
    }

    static bool enrol(const char* name, Visit visit);

private:
    DriverOptions options_;
    std::string folder_;
};

} // namespace sudoku

/// Defines a visit, which has a `gallery` to hand. It runs in every language: find texts by getLocalString.
#define GALLERY(name)                                                                                        \
    static void visit##name(sudoku::Gallery& gallery);                                                       \
    [[maybe_unused]] static const bool isEnrolled##name = sudoku::Gallery::enrol(#name, visit##name);        \
    static void visit##name(sudoku::Gallery& gallery)
