/*
 * Builds JSON replies by joining finished pieces of text: strings are quoted and escaped once,
 * when their Json is made, and objects and arrays only add punctuation.
 */
#include "server/protocol/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace sudoku::server {

Json::Json(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    text_ = buffer.GetString();
}

Json Json::object(const Members& members) {
    std::string inside;
    for (const auto& [name, value] : members)
        inside += (inside.empty() ? "" : ",") + Json(name).text_ + ":" + value.text_;
    Json json;
    json.text_ = "{" + inside + "}";
    return json;
}

Json Json::array(const std::vector<Json>& elements) {
    std::string inside;
    for (const Json& element : elements)
        inside += (inside.empty() ? "" : ",") + element.text_;
    Json json;
    json.text_ = "[" + inside + "]";
    return json;
}

Reply jsonReply(const Json::Members& members) {
    return {.body = Json::object(members).text(), .contentType = "application/json"};
}

Reply statusReply(const char* status) {
    return jsonReply({{"status", status}});
}

} // namespace sudoku::server
