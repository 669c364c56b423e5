/*
 * Converts between a tree of values and the XML of a property list, and moves that XML to and from
 * disk. Reading goes from fromXml to readValue, which recurses by way of readArray and readDict;
 * one unreadable element makes the whole result none. Writing runs writeValue down the tree,
 * between a fixed head and tail that looksSaved later compares byte for byte. Numbers and flags go
 * out as string elements, so their element kind is lost over a round trip.
 */
#include "engine/data/plist.h"

#include "engine/data/descriptor.h"
#include "engine/data/files.h"
#include "engine/data/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

namespace sudoku {
namespace {

// looksSaved expects exactly these bytes, so a change to the head or the tail makes files saved
// earlier fail that test.
constexpr std::string_view xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
constexpr std::string_view xmlTail = "</plist>\n";

bool hasBytesAt(int file, off_t offset, std::string_view expected) {
    std::string bytes(expected.size(), '\0');
    // A short read near the end of the file, or a failed one, counts as a mismatch.
    return ::pread(file, bytes.data(), bytes.size(), offset) == std::ssize(bytes) && bytes == expected;
}

using tinyxml2::XMLElement;

template <class Kind, class Variant>
const Kind& heldOrEmpty(const Variant& value) {
    // One lasting empty value for each kind, so that a reference can be returned even when another
    // kind is held.
    static const Kind empty;
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : empty;
}

std::string textOf(const XMLElement& element) {
    // GetText gives null for an element without text, and a std::string must not be built from
    // null.
    const char* text = element.GetText();
    return text ? text : "";
}

std::optional<Plist> readValue(const XMLElement& element);

std::optional<Plist> readArray(const XMLElement& element) {
    Plist::Array array;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        auto value = readValue(*child);
        if (!value)
            return std::nullopt;
        array.push_back(std::move(*value));
    }
    return Plist(std::move(array));
}

std::optional<Plist> readDict(const XMLElement& element) {
    Plist::Dict dict;
    // Steps over two siblings at a time, a key and its value. A key with nothing after it, or
    // another element in a key's place, fails the whole dictionary.
    for (const auto* key = element.FirstChildElement(); key;) {
        const auto* child = key->NextSiblingElement();
        auto value = child && std::string_view(key->Name()) == "key" ? readValue(*child) : std::nullopt;
        if (!value)
            return std::nullopt;
        // A repeated key keeps its last value.
        dict.insert_or_assign(textOf(*key), std::move(*value));
        key = child->NextSiblingElement();
    }
    return Plist(std::move(dict));
}

std::optional<Plist> readValue(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "string" || kind == "integer" || kind == "real")
        return Plist(textOf(element));
    if (kind == "true" || kind == "false")
        return Plist(kind == "true" ? "1" : "0");
    if (kind == "array")
        return readArray(element);
    if (kind == "dict")
        return readDict(element);
    return std::nullopt;
}

// Control characters would be normalised by a parser, and a text of blanks alone dropped.
void writeEscaped(std::string& xml, std::string_view text) {
    const bool onlyBlanks = text.find_first_not_of(' ') == std::string_view::npos;
    for (const char c : text) {
        // Where char is signed, the bytes of multi-byte characters are negative; the test c > 0
        // keeps them out of the numeric branch, so they are copied as they are. A tab becomes a
        // reference to character 9, and a NUL matches no branch and is dropped.
        if (c == '&')
            xml += "&amp;";
        else if (c == '<')
            xml += "&lt;";
        else if (c == '>')
            xml += "&gt;";
        else if (onlyBlanks || (c > 0 && c < ' '))
            xml += "&#" + std::to_string(c) + ';';
        else if (c != '\0')
            xml += c;
    }
}

void writeText(std::string& xml, const char* tag, std::string_view text, std::size_t depth) {
    xml.append(depth, '\t').append("<").append(tag).append(">");
    writeEscaped(xml, text);
    xml.append("</").append(tag).append(">\n");
}

// A value of no kind takes the last branch, where text() is empty, so it is written as an empty
// string element and comes back as a text, not as none.
void writeValue(std::string& xml, const Plist& value, std::size_t depth) {
    if (value.isArray()) {
        xml.append(depth, '\t').append("<array>\n");
        for (const Plist& element : value.array())
            writeValue(xml, element, depth + 1);
        xml.append(depth, '\t').append("</array>\n");
    } else if (value.isDict()) {
        xml.append(depth, '\t').append("<dict>\n");
        for (const auto& [key, member] : value.dict()) {
            writeText(xml, "key", key, depth + 1);
            writeValue(xml, member, depth + 1);
        }
        xml.append(depth, '\t').append("</dict>\n");
    } else {
        writeText(xml, "string", value.text(), depth);
    }
}

} // namespace

const std::string& Plist::text() const {
    return heldOrEmpty<std::string>(value_);
}

const Plist::Array& Plist::array() const {
    return heldOrEmpty<Array>(value_);
}

const Plist::Dict& Plist::dict() const {
    return heldOrEmpty<Dict>(value_);
}

std::optional<std::int64_t> Plist::integer() const {
    return parseInteger(text());
}

const Plist& Plist::operator[](std::string_view key) const {
    static const Plist none;
    // dict() returns the same object on both calls, even when another kind is held, so comparing
    // with its end() is valid.
    const auto found = dict().find(key);
    return found == dict().end() ? none : found->second;
}

void Plist::set(const std::string& key, Plist value) {
    if (!isDict())
        value_ = Dict();
    std::get<Dict>(value_).insert_or_assign(key, std::move(value));
}

std::string Plist::toXml() const {
    std::string xml(xmlHead);
    writeValue(xml, *this, 0);
    xml += xmlTail;
    return xml;
}

std::optional<Plist> Plist::fromXml(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (xml.empty() || document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const auto* root = document.FirstChildElement("plist");
    // Only the first element inside the root is read.
    const auto* top = root ? root->FirstChildElement() : nullptr;
    return top ? readValue(*top) : std::nullopt;
}

std::optional<Plist> Plist::load(const std::string& path) {
    const auto xml = files::read(path);
    return xml ? fromXml(*xml) : std::nullopt;
}

bool Plist::save(const std::string& path) const {
    return files::write(path, toXml());
}

bool Plist::looksSaved(const std::string& path) {
    // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO, which the S_ISREG
    // test then turns away.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const auto size = static_cast<std::size_t>(status.st_size);
    // The head has 61 bytes and the tail 9, so a file under 70 is refused before the subtraction
    // below could wrap around. In a file of 100 bytes the tail is read from offset 91.
    return size >= xmlHead.size() + xmlTail.size() && hasBytesAt(file.number(), 0, xmlHead) &&
           hasBytesAt(file.number(), static_cast<off_t>(size - xmlTail.size()), xmlTail);
}

} // namespace sudoku
