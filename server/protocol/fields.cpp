/*
 * Reads the fields of a request and checks them before an action uses them. ofBody and ofQuery
 * fill one map of texts and integers, and the readers look a name up there, check its type and
 * pass numbers on to the range check. Whatever fails on the way ends in BadInput.
 */
#include "server/protocol/fields.h"

#include "engine/data/base64.h"
#include "engine/data/text.h"

#include <rapidjson/document.h>

namespace sudoku::server {
namespace {

// decimal() arrives here with an optional that is empty when the text did not parse, integer()
// with one that is always filled.
std::int64_t checkedNumber(std::optional<std::int64_t> number, Range range) {
    if (!number || *number < range.least || *number > range.most)
        throw BadInput("not a number within bounds");
    return *number;
}

// The length is passed along because a JSON string may contain a null character, which would
// otherwise cut it short.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

Fields Fields::ofBody(const Request& request) {
    rapidjson::Document document;
    // The recursive parser would let a body of nothing but brackets exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(request.body.data(), request.body.size());
    if (document.HasParseError() || !document.IsObject())
        throw BadInput("the body is no JSON object");
    Fields fields;
    for (const auto& member : document.GetObject()) {
        // Members of other types, such as null, 1.5 or a nested object, are dropped and later
        // count as missing. Of two members with the same name, emplace keeps the first that is
        // stored.
        if (member.value.IsString())
            fields.values_.emplace(textOf(member.name), textOf(member.value));
        if (member.value.IsInt64())
            fields.values_.emplace(textOf(member.name), member.value.GetInt64());
    }
    return fields;
}

Fields Fields::ofQuery(const Request& request) {
    Fields fields;
    fields.values_.insert(request.query.begin(), request.query.end());
    return fields;
}

template <typename Type>
const Type& Fields::value(const std::string& name) const {
    const auto found = values_.find(name);
    // The type must match exactly: integer() takes the JSON value 5 but not "5", and decimal() the
    // reverse.
    if (found == values_.end() || !std::holds_alternative<Type>(found->second))
        throw BadInput(name + " is missing or of the wrong type");
    return std::get<Type>(found->second);
}

const std::string& Fields::text(const std::string& name) const {
    return value<std::string>(name);
}

std::string Fields::decoded(const std::string& name) const {
    auto bytes = base64::decode(text(name));
    if (!bytes)
        throw BadInput(name + " is not Base64");
    return std::move(*bytes);
}

std::int64_t Fields::decimal(const std::string& name, Range range) const {
    return checkedDecimal(text(name), range);
}

std::int64_t Fields::integer(const std::string& name, Range range) const {
    return checkedNumber(value<std::int64_t>(name), range);
}

std::int64_t checkedDecimal(std::string_view text, Range range) {
    return checkedNumber(parseInteger(text), range);
}

std::string checkedText(std::string text, std::size_t maxCharacters) {
    if (text.empty() || !utf8::isValid(text) || utf8::length(text) > maxCharacters)
        throw BadInput("a text is empty, too long or not UTF-8");
    return text;
}

Day checkedDay(std::int64_t yyyymmdd, Day today) {
    const auto day = Day::fromNumber(yyyymmdd);
    // Today itself passes: if today is 20240310, that number is accepted and 20240311 throws.
    if (!day || *day > today)
        throw BadInput("no such day yet");
    return *day;
}

} // namespace sudoku::server
