#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sudoku {

/// One value of a JSON document from outside. Asking for the wrong kind or for a missing member gives an
/// empty value, so readers can chain: `reply["ranking"]["name"].text()`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    /// None for anything that is not one whole JSON value.
    static std::optional<Json> parse(std::string_view text);

    /// True for a missing member and for the kinds that the game never reads: null, flags and fractions.
    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    const std::string& text() const;
    /// The value of a JSON number that is whole and fits.
    int integer(int fallback = 0) const;
    std::int64_t integer64(std::int64_t fallback = 0) const;
    /// The value of a JSON string that holds a decimal number and nothing but white space beside it.
    std::optional<int> decimal() const;
    const Array& array() const;
    const Json& operator[](std::string_view name) const;

    /// The "status" of a server reply; 0 is success. None unless it is a string that starts with a number.
    std::optional<int> status() const;

private:
    friend struct JsonReader;

    std::variant<std::monostate, std::string, std::int64_t, Array, Object> value_;
};

/// The text as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);

/// Writes a JSON object without white space, members in the order they are added.
class JsonObjectWriter {
public:
    JsonObjectWriter& add(std::string_view name, std::string_view text);
    JsonObjectWriter& add(std::string_view name, std::int64_t number);
    std::string text() const { return "{" + members_ + "}"; }

private:
    JsonObjectWriter& addMember(std::string_view name, const std::string& value);

    std::string members_;
};

} // namespace sudoku
