/*
 * Keeps the key/value store in memory as a dictionary of texts and writes it through KeptFile when
 * flushed.
 */
#include "engine/core/user_data.h"

#include "engine/data/kept_file.h"
#include "engine/data/text.h"

#include <utility>

namespace sudoku {

namespace {

bool isStore(const Plist& content) {
    return content.isDict();
}

} // namespace

// Starts with an empty dictionary when loading yields nothing.
UserData::UserData(std::string path)
    : path_(std::move(path)), values_(file().load().value_or(Plist(Plist::Dict()))) {}

UserData::~UserData() {
    flush();
}

bool UserData::contains(std::string_view key) const {
    const auto guard = lock();
    return values_[key].isText();
}

int UserData::integer(std::string_view key, int fallback) const {
    const std::string stored = text(key);
    // A leading plus sign is dropped before parsing, so "+7" reads as 7. A number beyond int, such
    // as 3000000000, gives the fallback.
    const auto value = parseInteger(std::string_view(stored).substr(stored.starts_with('+') ? 1 : 0));
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string UserData::text(std::string_view key) const {
    const auto guard = lock();
    return values_[key].text();
}

void UserData::setInteger(std::string_view key, int value) {
    setText(key, std::to_string(value));
}

void UserData::setText(std::string_view key, std::string_view value) {
    const auto guard = lock();
    // The contains test lets an empty text be stored under a new key, as a missing key also reads
    // as empty. It takes the lock again, which the recursive mutex allows.
    if (contains(key) && values_[key].text() == value)
        return;
    values_.set(std::string(key), std::string(value));
    hasChanges_ = true;
}

bool UserData::flush() {
    const auto guard = lock();
    // A failed save leaves the flag set, so the next flush, or the destructor, tries again.
    if (hasChanges_)
        hasChanges_ = !file().save(values_);
    return !hasChanges_;
}

bool UserData::couldRead() const {
    return file().state() != KeptFile::State::Untouchable;
}

KeptFile& UserData::file() const {
    return KeptFile::at(path_, isStore);
}

} // namespace sudoku
