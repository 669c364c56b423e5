/*
 * Turns a hint into the titles and sentences of three pages, following one of two explanations
 * chosen by the technique. Explanation looks up the recurring phrases once, puts them into
 * localised sentences and passes the same strings to highlightPhrases, which finds them again in
 * the finished text and splits it into plain and highlighted runs. The pages come in the order
 * subject, reason, conclusion.
 */
#include "play/smart_hint/smart_hint_texts.h"

#include "services/text/format.h"

#include <algorithm>

namespace sudoku {
namespace {

const char* regionKey(HintTechnique technique) {
    if (technique == HintTechnique::OnlyInRow)
        return "this_row";
    // Any technique other than row or column counts as a box. That includes SingleCandidate, whose
    // explanation does not use the region.
    return technique == HintTechnique::OnlyInColumn ? "this_column" : "this_box";
}

/// Puts the sentences of one hint together.
class Explanation {
public:
    // The lookup is kept by reference, so it must outlive this object.
    Explanation(const SmhHintResult& hint, const TextLookup& localise)
        : localise_(localise),
          number_(formatText(localise("the_number"), {hint.number})),
          cell_(localise("this_cell_2")),
          area_(localise("smart_hint_highlight_area")),
          region_(localise(regionKey(hint.technique))) {}

    SmartHintPages lastDigit() const {
        const std::string title = localise_("last_digit");
        // The area's phrase is not inserted into the sentence but searched for in it; a
        // translation that words it differently simply has no highlight.
        return {{
            {title, {observe(cell_)}},
            {title, {rule(), highlightPhrases(localise_("unique_number_3"), {area_})}},
            {title, {aboutNumber("unique_number_4"), aboutNumber("unique_number_5")}},
        }};
    }

    SmartHintPages crossHatching() const {
        const std::string title = localise_("cross_hatching");
        const std::string ruledOut = formatText(localise_("exclude_cell_2"), {number_});
        // The template exclude_cell_1 serves twice: filled with the cell here, and with the number
        // on the reason page.
        const std::string onlyPlace = formatText(localise_("exclude_cell_1"), {cell_}) + " " +
                                      formatText(localise_("exclude_cell_3"), {region_, number_});
        return {{
            {title, {observe(number_)}},
            {title, {rule(), aboutNumber("exclude_cell_1"), highlightPhrases(ruledOut, {number_, area_})}},
            {title, {highlightPhrases(onlyPlace, {region_, number_}), aboutNumber("exclude_cell_4")}},
        }};
    }

private:
    // The subject is both appended and highlighted, so it is always found.
    SmartHintParagraph observe(const std::string& subject) const {
        return highlightPhrases(localise_("observe") + " " + subject, {subject});
    }
    SmartHintParagraph rule() const { return highlightPhrases(localise_("unique_number_2"), {}); }
    SmartHintParagraph aboutNumber(std::string_view key) const {
        return highlightPhrases(formatText(localise_(key), {number_}), {number_});
    }

    const TextLookup& localise_;
    std::string number_;
    std::string cell_;
    std::string area_;
    std::string region_;
};

} // namespace

SmartHintPages prepareText(const SmhHintResult& hint, const TextLookup& localise) {
    const Explanation explanation(hint, localise);
    return hint.technique == HintTechnique::SingleCandidate ? explanation.lastDigit()
                                                            : explanation.crossHatching();
}

SmartHintParagraph highlightPhrases(const std::string& text, const std::vector<std::string>& phrases) {
    // One flag per byte of the text, which lets phrases overlap in any order.
    std::vector<bool> isHighlighted(text.size());
    for (const std::string& phrase : phrases) {
        // A phrase that does not occur is skipped, and an empty one marks nothing.
        if (const std::size_t start = text.find(phrase); start != std::string::npos)
            std::fill_n(isHighlighted.begin() + static_cast<std::ptrdiff_t>(start), phrase.size(), true);
    }

    SmartHintParagraph runs;
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        // A new run starts where the flag changes: "Put 5 here" with the phrase "5" gives "Put ",
        // "5" and " here". Phrases that touch also merge, and an empty text gives no runs.
        if (runs.empty() || runs.back().isHighlighted != isHighlighted[byte])
            runs.push_back({{}, isHighlighted[byte]});
        runs.back().text += text[byte];
    }
    return runs;
}

} // namespace sudoku
