/*
 * Reads the packaged XML list into a map from element name to flag; lookups then use only that
 * map.
 */
#include "services/theme/vesk_user_default.h"

#include "engine/runtime.h"

#include <tinyxml2.h>

namespace sudoku {

VeskUserDefault::VeskUserDefault() {
    const std::string xml = runtime().readResource("localizable/locimagelist.xml").value_or("");
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return;
    for (const auto* entry = document.RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        const char* text = entry->GetText();
        // Only the exact text "true" sets a mark, and an element without text counts as false.
        // When a name occurs twice, emplace keeps the first entry.
        marks_.emplace(entry->Name(), text && std::string_view(text) == "true");
    }
}

bool VeskUserDefault::getBoolForKey(std::string_view key) const {
    const auto mark = marks_.find(key);
    return mark != marks_.end() && mark->second;
}

} // namespace sudoku
