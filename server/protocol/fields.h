#pragma once

#include "server/http/message.h"
#include "server/protocol/day.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace sudoku::server {

/// Thrown at the first fault in a request. Actions read all their input before they write, so it leaves
/// nothing half done.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Both ends are allowed.
struct Range {
    std::int64_t least;
    std::int64_t most;
};

/// The members of a JSON body or the parameters of a query. Every reader throws BadInput when its field is
/// missing, of another type or out of bounds.
class Fields {
public:
    static Fields ofBody(const Request& request);
    static Fields ofQuery(const Request& request);

    bool has(const std::string& name) const { return values_.contains(name); }
    const std::string& text(const std::string& name) const;
    /// The bytes behind a Base64 text.
    std::string decoded(const std::string& name) const;
    /// A number written as a text.
    std::int64_t decimal(const std::string& name, Range range) const;
    /// A JSON integer.
    std::int64_t integer(const std::string& name, Range range) const;

private:
    template <typename Type>
    const Type& value(const std::string& name) const;

    std::map<std::string, std::variant<std::string, std::int64_t>> values_;
};

// These hand back what passes, and throw BadInput at the rest.
std::int64_t checkedDecimal(std::string_view text, Range range);
/// Valid UTF-8 and not empty.
std::string checkedText(std::string text, std::size_t maxCharacters);
/// A real day that is not after `today`.
Day checkedDay(std::int64_t yyyymmdd, Day today);

inline constexpr Range eightDigits{1000'00'00, 9999'99'99};

} // namespace sudoku::server
