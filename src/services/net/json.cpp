/*
 * Converts outside JSON into a tree of Json values and writes small JSON objects. `parse` checks
 * the text with RapidJSON, then `JsonReader` copies the result, so the tree depends on neither the
 * text nor the parser's document. The accessors answer a wrong kind or a missing name with a
 * shared empty value, none or the fallback instead of failing. Writing is separate:
 * `JsonObjectWriter` joins finished pieces of text.
 */
#include "services/net/json.h"

#include "engine/data/text.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

namespace sudoku {
namespace {

template <typename Kind, typename Variant>
const Kind& valueOrEmpty(const Variant& value) {
    static const Kind empty{};
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : empty;
}

} // namespace

struct JsonReader {
    /// Far beyond any real reply; whatever is nested deeper reads as missing instead of filling the stack.
    static constexpr int maxDepth = 32;

    static std::string textOf(const rapidjson::Value& value) {
        return {value.GetString(), value.GetStringLength()};
    }

    // Whatever fits no branch stays none: null, flags, 3.0, integers beyond 64 signed bits, and
    // containers at depth 32, the root being depth 0.
    static Json read(const rapidjson::Value& value, int depth) {
        Json json;
        if (value.IsString()) {
            json.value_ = textOf(value);
        } else if (value.IsInt64()) {
            json.value_ = value.GetInt64();
        } else if (value.IsArray() && depth < maxDepth) {
            auto& elements = json.value_.emplace<Json::Array>();
            for (const auto& element : value.GetArray())
                elements.push_back(read(element, depth + 1));
        } else if (value.IsObject() && depth < maxDepth) {
            auto& members = json.value_.emplace<Json::Object>();
            // Of members with the same name, `emplace` keeps the first.
            for (const auto& member : value.GetObject())
                members.emplace(textOf(member.name), read(member.value, depth + 1));
        }
        return json;
    }
};

std::optional<Json> Json::parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text and overlook what follows it.
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    rapidjson::Document document;
    // The iterative parser keeps deep nesting off the call stack before `maxDepth` can apply.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError())
        return std::nullopt;
    return JsonReader::read(document, 0);
}

const std::string& Json::text() const {
    return valueOrEmpty<std::string>(value_);
}

int Json::integer(int fallback) const {
    const std::int64_t number = integer64(fallback);
    // 3000000000 gives the fallback rather than a wrapped number.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Json::integer64(std::int64_t fallback) const {
    return isInteger() ? std::get<std::int64_t>(value_) : fallback;
}

std::optional<int> Json::decimal() const {
    const std::string_view number = trimmed(text());
    // Starts at the second character so that a sign can pass: "-12" goes on to
    // `parseLeadingInteger`, "12a" does not.
    const bool endsInDigits = number.find_first_not_of("0123456789", 1) == std::string_view::npos;
    return endsInDigits ? parseLeadingInteger(number) : std::nullopt;
}

std::optional<int> Json::status() const {
    return parseLeadingInteger((*this)["status"].text());
}

const Json::Array& Json::array() const {
    return valueOrEmpty<Array>(value_);
}

const Json& Json::operator[](std::string_view name) const {
    static const Json missing;
    const Object& members = valueOrEmpty<Object>(value_);
    const auto member = members.find(name);
    // A found member lives inside this value, so the reference ends with it.
    return member == members.end() ? missing : member->second;
}

std::string jsonQuoted(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // An empty view may hold a null pointer, which RapidJSON does not accept.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view name, std::string_view text) {
    return addMember(name, jsonQuoted(text));
}

JsonObjectWriter& JsonObjectWriter::add(std::string_view name, std::int64_t number) {
    return addMember(name, std::to_string(number));
}

JsonObjectWriter& JsonObjectWriter::addMember(std::string_view name, const std::string& value) {
    // `value` must be JSON already. Adding "id" with 7 and then "name" with "x" leaves
    // "id":7,"name":"x" here.
    members_ += (members_.empty() ? "" : ",") + jsonQuoted(name) + ":" + value;
    return *this;
}

} // namespace sudoku
