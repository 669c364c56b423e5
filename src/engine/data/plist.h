#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sudoku {

/// One value of an XML property list: a text, an array or a dictionary. Numbers and flags are read as
/// their text. Asking for the wrong kind or a missing key gives an empty value, so readers can chain.
class Plist {
public:
    using Array = std::vector<Plist>;
    using Dict = std::map<std::string, Plist, std::less<>>;

    Plist() = default;
    Plist(std::string text) : value_(std::move(text)) {}
    Plist(const char* text) : value_(std::string(text)) {}
    Plist(Array array) : value_(std::move(array)) {}
    Plist(Dict dict) : value_(std::move(dict)) {}

    /// An integer, stored as its decimal text.
    static Plist number(std::int64_t value) { return std::to_string(value); }
    static Plist texts(const std::vector<std::string>& texts) { return Array(texts.begin(), texts.end()); }

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isDict() const { return std::holds_alternative<Dict>(value_); }

    const std::string& text() const;
    const Array& array() const;
    const Dict& dict() const;
    /// The text as a whole decimal number, if it is one.
    std::optional<std::int64_t> integer() const;
    const Plist& operator[](std::string_view key) const;

    /// Sets a member, first turning a value of any other kind into an empty dictionary.
    void set(const std::string& key, Plist value);

    std::string toXml() const;
    /// None for anything that is not a whole, well-formed property list.
    static std::optional<Plist> fromXml(std::string_view xml);

    /// None for a missing, unreadable or malformed file.
    static std::optional<Plist> load(const std::string& path);
    /// Replaces the file atomically; on any error the old file stays and the result is false.
    [[nodiscard]] bool save(const std::string& path) const;
    /// Whether the path is a readable file that begins and ends as `save` writes one: a test for a file that
    /// is missing or cut short, which neither reads it whole nor parses it.
    static bool looksSaved(const std::string& path);

    bool operator==(const Plist&) const = default;

private:
    std::variant<std::monostate, std::string, Array, Dict> value_;
};

} // namespace sudoku
