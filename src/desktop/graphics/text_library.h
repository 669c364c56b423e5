#pragma once

#include "desktop/graphics/painting_typesetter.h"

#include <memory>
#include <mutex>
#include <thread>

namespace sudoku {

/// The game's text, through Pango in a library of the game's own that is opened when first needed: Pango
/// and the two dozen libraries beneath it would hold up the first frame, which has no text. Opened in the
/// background, it is usually ready before the first text.
class TextLibrary : public PaintingTypesetter {
public:
    TextLibrary(std::string resourceFolder, std::string language);
    ~TextLibrary() override;

    /// Opens it on a thread of its own; the first text waits for that.
    void openSoon();

    std::shared_ptr<const TextBlock> layOut(const TextSpec& spec) override {
        return typesetter().layOut(spec);
    }
    Point caretAt(const TextSpec& spec, std::size_t offset) override {
        return typesetter().caretAt(spec, offset);
    }
    std::size_t offsetAt(const TextSpec& spec, Point fromTopLeft) override {
        return typesetter().offsetAt(spec, fromTopLeft);
    }
    TextImage rasterise(const TextSpec& spec, float scale, Color color,
                        std::optional<PixelRect> part) override {
        return typesetter().rasterise(spec, scale, color, part);
    }

private:
    /// Throws StartError when the library is missing.
    PaintingTypesetter& typesetter();
    void open();

    std::string resourceFolder_;
    std::string language_;
    std::once_flag opened_;
    std::unique_ptr<PaintingTypesetter> typesetter_;
    std::jthread opener_;
};

/// What the library gives, by this name.
using TypesetterMaker = void (*)(const std::string& resourceFolder, const std::string& language,
                                 std::unique_ptr<PaintingTypesetter>& made);
inline constexpr const char* typesetterMakerName = "sudokuMakeTypesetter";

} // namespace sudoku
