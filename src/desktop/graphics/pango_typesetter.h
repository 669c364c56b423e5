#pragma once

#include "desktop/graphics/painting_typesetter.h"

#include <optional>
#include <unordered_map>

namespace sudoku {

/// Text through Pango. Lines are broken once, in design units and without hinting, so a text has the same
/// shape at every size on screen. The fonts are not touched before the first text.
class PangoTypesetter : public PaintingTypesetter {
public:
    /// `language`, such as "ja" or "zh-tw", chooses among the regional forms of a character.
    PangoTypesetter(std::string resourceFolder, std::string language);
    ~PangoTypesetter() override;

    std::shared_ptr<const TextBlock> layOut(const TextSpec& spec) override;
    Point caretAt(const TextSpec& spec, std::size_t offset) override;
    std::size_t offsetAt(const TextSpec& spec, Point fromTopLeft) override;

    TextImage rasterise(const TextSpec& spec, float scale, Color color,
                        std::optional<PixelRect> part) override;

private:
    class Shaper;
    struct SpecHash {
        std::size_t operator()(const TextSpec& spec) const;
    };

    Shaper& shaper();

    std::string resourceFolder_;
    std::string language_;
    std::unique_ptr<Shaper> shaper_;
    std::unordered_map<TextSpec, std::shared_ptr<const TextBlock>, SpecHash> blocks_;
    std::size_t sweepAt_ = 0;
    std::uint64_t blockCount_ = 0;
};

} // namespace sudoku
