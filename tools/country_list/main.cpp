// Writes one country list of the registration page from the data of the iso-codes package.

#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "engine/data/text.h"

#include <rapidjson/document.h>
#include <unicode/coll.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>

namespace sudoku {
namespace {

struct Country {
    // UTF-8, which the collator's comparison expects.
    std::string name;
    /// The numeric ISO 3166 code. Accounts store it, and unlike a position it survives a change of the list.
    std::int64_t code = 0;
};

using Translations = std::map<std::string, std::string>;

std::string readFile(const std::string& path) {
    auto bytes = files::read(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path);
    }
    // The optional is local, so its text can be moved out instead of copied.
    return std::move(*bytes);
}

// Reads four bytes in the machine's own byte order and throws if they run past the end. In a file
// of 20 bytes, offset 16 is the last that works.
std::size_t wordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    if (offset + sizeof word > bytes.size()) {
        throw std::runtime_error("a message catalogue is cut short");
    }
    // Copied rather than read through a pointer, because the offset need not be aligned for a
    // 32-bit word.
    std::memcpy(&word, &bytes[offset], sizeof word);
    return word;
}

/// Adds what a gettext catalogue has and `translations` lacks. The C library would only read the catalogue
/// for a locale that is generated on the build machine.
void addCatalogue(Translations& translations, const std::string& path) {
    constexpr std::size_t magic = 0x950412de;
    // Positions in the file's header: the number of messages, then where the tables of originals
    // and of translations start.
    constexpr std::size_t countOffset = 8;
    constexpr std::size_t originalsOffset = 12;
    constexpr std::size_t translationsOffset = 16;

    const std::string bytes = readFile(path);
    // A catalogue of the opposite byte order would read as 0xde120495 and is refused, not
    // converted.
    if (wordAt(bytes, 0) != magic) {
        throw std::runtime_error(path + " is not a message catalogue in this machine's byte order");
    }
    // A table entry takes 8 bytes, the length and then the start of the text. With a table at 28,
    // entry 2 has its length at 44 and its start at 48.
    const auto text = [&](std::size_t tableOffset, std::size_t index) {
        const std::size_t lengthAndStart = wordAt(bytes, tableOffset) + index * 8;
        return bytes.substr(wordAt(bytes, lengthAndStart + 4), wordAt(bytes, lengthAndStart));
    };
    for (std::size_t index = 0; index < wordAt(bytes, countOffset); ++index) {
        // emplace leaves an existing key alone, so the catalogue read first wins.
        translations.emplace(text(originalsOffset, index), text(translationsOffset, index));
    }
}

// The value must be a JSON object, which readCountries checks before calling. A missing member and
// one that is not a string are treated alike.
std::string textMember(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

/// Prefers the everyday name ("Bolivia") to the formal one, and either in translation to English.
std::string countryName(const rapidjson::Value& entry, const Translations& translations) {
    const std::string common = textMember(entry, "common_name");
    const std::string formal = textMember(entry, "name");
    // A translated formal name comes before an untranslated common one. English is used when
    // neither has a translation.
    for (const std::string& name : {common, formal}) {
        // An empty name must not be looked up, since gettext files keep their own header under the
        // empty message.
        if (!name.empty() && translations.contains(name)) {
            return translations.at(name);
        }
    }
    return common.empty() ? formal : common;
}

std::vector<Country> readCountries(const std::string& path, const Translations& translations) {
    rapidjson::Document document;
    document.Parse(readFile(path).c_str());
    // A failed parse leaves the document null, so it ends up in this error too.
    if (!document.IsObject() || !document.HasMember("3166-1") || !document["3166-1"].IsArray()) {
        throw std::runtime_error(path + " is not a list of countries");
    }
    std::vector<Country> countries;
    for (const auto& entry : document["3166-1"].GetArray()) {
        const auto code = entry.IsObject() ? parseInteger(textMember(entry, "numeric")) : std::nullopt;
        // One bad entry stops the run, so a list with a country left out is not written.
        if (!code) {
            throw std::runtime_error(path + " has a country without a code");
        }
        countries.push_back({countryName(entry, translations), *code});
    }
    return countries;
}

/// In the order a reader expects: Åland under A, simplified Chinese by pinyin, traditional by stroke count.
void sortByName(std::vector<Country>& countries, const std::string& locale) {
    // ICU functions do nothing when handed a status that already holds an error, so it has to
    // start as success.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale.c_str(), status));
    if (!collator) {
        throw std::runtime_error("cannot sort for the locale " + locale);
    }
    std::sort(countries.begin(), countries.end(), [&](const Country& left, const Country& right) {
        // Equal names must give false, as std::sort demands a strict order. Their order among
        // themselves is not fixed.
        return collator->compareUTF8(left.name, right.name, status) == UCOL_LESS;
    });
}

void writeList(const std::vector<Country>& countries, const std::string& path) {
    Plist::Array entries;
    for (const Country& country : countries) {
        entries.emplace_back(Plist::Dict{{"n", country.name}, {"i", Plist::number(country.code)}});
    }
    const Plist list = Plist::Dict{{"language", entries}};
    // A bare file name has no parent folder until the path is made absolute. The folders have to
    // exist before the list is saved.
    if (!files::makeFolders(std::filesystem::absolute(path).parent_path()) || !list.save(path)) {
        throw std::runtime_error("cannot write " + path);
    }
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) {
        throw std::runtime_error(
            "usage: country_list OUTPUT SORTING_LOCALE COUNTRIES.json [CATALOGUE.mo...]");
    }
    Translations translations;
    // With exactly three arguments this part is empty and the names stay English. Put the
    // preferred catalogue first, as later ones just fill gaps.
    for (const std::string& catalogue : std::span(arguments).subspan(3)) {
        addCatalogue(translations, catalogue);
    }
    std::vector<Country> countries = readCountries(arguments[2], translations);
    // Sorting has to follow the translation, because it goes by the names that will be shown.
    sortByName(countries, arguments[1]);
    writeList(countries, arguments[0]);
}

} // namespace
} // namespace sudoku

int main(int argc, char** argv) {
    try {
        // Leaves out the program's name, so that index 0 is the output path.
        sudoku::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "country_list: " << error.what() << '\n';
        // A non-zero status tells the calling script or build that the list was not made.
        return 1;
    }
}
