/*
 * Measures a line of text with Pango and tells whether the fonts have all its characters. Both
 * questions first put the text and font into one shared layout, so an answer holds for the latest
 * call alone.
 */
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace sudoku {

/// Lays one line out in Roboto, falling back on the other installed fonts as the game's labels do.
class Typesetter {
public:
    int widthOf(const std::string& text, int fontSize) {
        set(text, fontSize);
        int width = 0;
        pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
        return width;
    }

    // Pango counts the characters for which it found no glyph in any font, the fallbacks included.
    bool draws(const std::string& text) {
        set(text, 60);
        return pango_layout_get_unknown_glyphs_count(layout_.get()) == 0;
    }

private:
    template <typename Object>
    using Owned = std::unique_ptr<Object, void (*)(void*)>;

    void set(const std::string& text, int fontSize) {
        // The "px" makes the size absolute; a bare number would be points, scaled by the
        // resolution.
        const std::string font = "Roboto " + std::to_string(fontSize) + "px";
        PangoFontDescription* description = pango_font_description_from_string(font.c_str());
        pango_layout_set_font_description(layout_.get(), description);
        // The layout keeps its own copy of the description, so this one must be freed here.
        pango_font_description_free(description);
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
    }

    // Declared before the layout, which is built from it. The default font map belongs to Pango
    // and is not released here.
    Owned<PangoContext> context_{pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                 g_object_unref};
    Owned<PangoLayout> layout_{pango_layout_new(context_.get()), g_object_unref};
};

} // namespace sudoku
