/*
 * Lays texts out with Pango, finds carets and offsets in them, and paints them with Cairo into
 * bitmaps. A shaper, made on first use, turns a spec into placed lines at one fixed font size; the
 * helpers convert between that size and the spec's own. Measuring, hit testing and painting share
 * the shaper's last result, so painting a text right after laying it out doesn't shape it again.
 * Finished blocks are cached by spec and swept once too many have gathered.
 */
#include "desktop/graphics/pango_typesetter.h"

#include "desktop/owned.h"
#include "engine/data/text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

namespace sudoku {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

/// The system font's ascent, as a share of the font size.
constexpr float ascent = 0.928F;
/// Every text is shaped at this size, and scaled to its own. For each size that is new to it Pango searches
/// the fonts again, and the frame waits for that.
constexpr float shapedSize = 64;
// Bounds the memory of one image: ink beyond this many pixels from its left or top is cut off.
constexpr int largestImageSide = 8192;
// How many blocks may join those that outlived a sweep before the next sweep.
constexpr std::size_t spareBlocks = 500;

// The defaults serve a spec whose font file was never registered.
struct Face {
    std::string family = "Roboto";
    int weight = PANGO_WEIGHT_NORMAL;
};

/// A line of a layout, and the start of its baseline from the text's top left corner.
struct Line {
    // Belongs to its layout, which therefore has to live as long as the line.
    PangoLayoutLine* line;
    Point start;
};

// Positions and size are in the spec's units, before any output scale. `layouts` is there to keep
// what `lines` points to alive.
struct ShapedText {
    std::vector<Layout> layouts;
    std::vector<Line> lines;
    Size size;
};

// A font size of 16 gives 16 / 64 = 0.25. Sizes below 1 count as 1, so that the zoom is never zero
// where others divide by it.
float zoomOf(const TextSpec& spec) {
    return std::max(spec.fontSize, 1.0F) / shapedSize;
}

// With PANGO_SCALE at 1024, 65536 Pango units are 64 at the shaped size, and 16 for a font size of
// 16.
float toUnits(int pangoUnits, const TextSpec& spec) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE * zoomOf(spec);
}

// The inverse of `toUnits`: a width of 100 at font size 16 is 400 at the shaped size, or 409600
// Pango units.
int toPangoUnits(float units, const TextSpec& spec) {
    return pango_units_from_double(units / zoomOf(spec));
}

// From the top of one line to the top of the next. Stacking, carets and hit tests all use it, so
// they agree on where a line lies.
float linePitch(const TextSpec& spec) {
    return Typesetter::lineHeight(spec.fontSize) + spec.lineSpacing;
}

// The faces by their resource names. They must be known to fontconfig before Pango first asks it for a font.
std::map<std::string, Face> registerFonts(const std::string& resourceFolder) {
    std::map<std::string, Face> faces;
    std::error_code error;
    // A folder that can't be opened sets `error` and yields no files, which leaves the map empty
    // instead of throwing. The folder's path has to end in a separator, since the name is simply
    // appended.
    for (const auto& file : std::filesystem::directory_iterator(resourceFolder + "fonts", error)) {
        const auto* path = reinterpret_cast<const FcChar8*>(file.path().c_str());
        int count = 0;
        const Owned<FcPattern, FcPatternDestroy> font(FcFreeTypeQuery(path, 0, nullptr, &count));
        FcChar8* family = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        if (!font || FcPatternGetString(font.get(), FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        // Leaves the regular weight in place when the font states none.
        FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &weight);
        FcConfigAppFontAddFile(nullptr, path);
        // The family's name belongs to `font`, so it is copied before the pattern goes. Fontconfig
        // counts weights on a scale of its own, where regular is 80; Pango expects 400 for it.
        faces["fonts/" + file.path().filename().string()] = {reinterpret_cast<const char*>(family),
                                                             FcWeightToOpenType(weight)};
    }
    return faces;
}

// `skipped` bytes of the whole text come before the layout's.
void applySpans(PangoLayout* layout, const std::vector<TextSpan>& spans, std::size_t skipped) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Otherwise Pango may add a hyphen where it breaks a line within a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    for (const TextSpan& span : spans) {
        // Pango's channels have 16 bits: 255 * 257 is 65535, the full range.
        PangoAttribute* color =
            pango_attr_foreground_new(span.color.r * 257, span.color.g * 257, span.color.b * 257);
        // Taking the larger value first keeps the unsigned subtraction from wrapping. With 100
        // bytes skipped, a span from 90 to 110 becomes 0 to 10, and one that ends before 100
        // becomes empty.
        color->start_index = std::max(span.start, skipped) - skipped;
        color->end_index = std::max(span.start + span.length, skipped) - skipped;
        pango_attr_list_insert(attributes.get(), color);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

// Lines are stacked here and not by Pango, whose fallback fonts would each bring a line height of their own.
void appendLines(ShapedText& text, Layout layout, int count, const TextSpec& spec) {
    // May be called again for the same text: a line's top follows from the lines already there, so
    // the last line can come from another layout. With a count of 0 it adds no line.
    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout.get()));
    for (int index = 0; index < count; ++index, pango_layout_iter_next_line(cursor.get())) {
        PangoRectangle box;
        pango_layout_iter_get_line_extents(cursor.get(), nullptr, &box);
        const float top = text.lines.size() * linePitch(spec);
        text.lines.push_back({pango_layout_iter_get_line_readonly(cursor.get()),
                              {toUnits(box.x, spec), top + spec.fontSize * ascent}});
        // A text with a set width keeps it, however short its lines; otherwise the widest line
        // decides, rounded up. The height has no line spacing after the last line.
        const float width = spec.width > 0 ? spec.width : std::ceil(toUnits(box.x + box.width, spec));
        text.size = {std::max(text.size.width, width), top + Typesetter::lineHeight(spec.fontSize)};
    }
    text.layouts.push_back(std::move(layout));
}

// The box around the glyphs themselves, which can stick out of the text's size, as a slanted
// letter does. Pango measures each line from its baseline, so ink above it has a negative y.
Rect inkOf(const ShapedText& text, const TextSpec& spec) {
    Point low(INFINITY, INFINITY);
    Point high(-INFINITY, -INFINITY);
    for (const Line& line : text.lines) {
        PangoRectangle ink;
        pango_layout_line_get_extents(line.line, &ink, nullptr);
        const Point corner = line.start + Point(toUnits(ink.x, spec), toUnits(ink.y, spec));
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x + toUnits(ink.width, spec)),
                std::max(high.y, corner.y + toUnits(ink.height, spec))};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

// Cairo's pixels are premultiplied and a bitmap's aren't: 0x80800000 becomes 0x80FF0000. White,
// where each channel equals alpha, takes the short way, and clear pixels become clear white.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || pixel == alpha * 0x01010101U)
        return pixel | 0xFFFFFFU;
    const auto channel = [&](int shift) {
        // The limit stops a channel above its alpha from spilling into the bits of the next one.
        return std::min(((pixel >> shift) & 255) * 255 / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void paintLines(TextImage& image, const std::vector<Line>& lines, float scale, float zoom, Color color) {
    Bitmap& bitmap = image.bitmap;
    // Cairo draws straight into the bitmap's memory, so the pixels must not be reallocated while
    // the surface lives.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // Set before the scale, so that it counts in output pixels.
    cairo_translate(pen.get(), -image.left, -image.top);
    // From here on coordinates are those of the shaped size. A line's start already includes the
    // zoom, which is why it is divided out again below.
    cairo_scale(pen.get(), scale * zoom, scale * zoom);
    for (const Line& line : lines) {
        cairo_set_source_rgb(pen.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
        // A baseline on a whole pixel keeps small text crisp.
        cairo_move_to(pen.get(), line.start.x / zoom, std::round(line.start.y * scale) / (scale * zoom));
        pango_cairo_show_layout_line(pen.get(), line.line);
    }
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

} // namespace

/// Pango's context, and the way from a spec to placed lines.
class PangoTypesetter::Shaper {
public:
    Shaper(const std::string& resourceFolder, const std::string& language) {
        // Registered once per process, with the folder of the first shaper; later ones copy the
        // same faces.
        static const std::map<std::string, Face> registered = registerFonts(resourceFolder);
        faces_ = registered;
        context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        // Without hinting or rounded positions, glyphs and their advances grow in proportion to
        // the size. Shaping at one size and scaling the result relies on that.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
        pango_context_set_language(context_.get(), pango_language_from_string(language.c_str()));
    }

    // A text is mostly rasterised just after it is laid out, and shaping it costs about as much as painting
    // it.
    const ShapedText& shape(const TextSpec& spec) {
        // Only one spec is remembered, so the reference holds until the next call with a different
        // one.
        if (!last_ || last_->first != spec)
            last_.emplace(spec, shapeAfresh(spec));
        return last_->second;
    }

    // `text` is the spec's text or its tail; `skipped` says how many bytes were cut off in front,
    // so that the spans still fall on the right letters.
    Layout layoutFor(const TextSpec& spec, const std::string& text, std::size_t skipped) {
        Layout layout(pango_layout_new(context_.get()));
        applyFont(layout.get(), spec);
        applySpans(layout.get(), spec.spans, skipped);
        pango_layout_set_auto_dir(layout.get(), FALSE);
        // Breaks between words, and within a word only when it doesn't fit on a line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout.get(), spec.width > 0 ? toPangoUnits(spec.width, spec) : -1);
        pango_layout_set_alignment(layout.get(), spec.align == HAlign::Left     ? PANGO_ALIGN_LEFT
                                                 : spec.align == HAlign::Center ? PANGO_ALIGN_CENTER
                                                                                : PANGO_ALIGN_RIGHT);
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        return layout;
    }

private:
    ShapedText shapeAfresh(const TextSpec& spec) {
        ShapedText text;
        Layout whole = layoutFor(spec, spec.text, 0);
        const int count = pango_layout_get_line_count(whole.get());
        // The limit on lines only counts together with a width. With 5 lines and a limit of 3, the
        // first two are kept and the third is set anew from where it began.
        if (spec.width <= 0 || spec.maxLines <= 0 || count <= spec.maxLines) {
            appendLines(text, std::move(whole), count, spec);
            return text;
        }
        // Read before `whole` is moved away.
        const std::size_t restStart =
            pango_layout_get_line_readonly(whole.get(), spec.maxLines - 1)->start_index;
        appendLines(text, std::move(whole), spec.maxLines - 1, spec);
        appendLines(text, lastLineFor(spec, restStart), 1, spec);
        return text;
    }

    // All that is left of the text, on one line that ends in an ellipsis.
    Layout lastLineFor(const TextSpec& spec, std::size_t start) {
        // Spares shaping all of a long text for the sake of one line.
        constexpr std::size_t moreThanALine = 400;
        std::string rest(utf8::prefix(std::string_view(spec.text).substr(start), moreThanALine));
        // Pango ellipsizes each paragraph by itself, so a line break would start another line. One
        // byte replaces one byte, which keeps the spans' offsets valid.
        std::ranges::replace_if(rest, [](char c) { return c == '\n' || c == '\r'; }, ' ');
        Layout layout = layoutFor(spec, rest, start);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        return layout;
    }

    void applyFont(PangoLayout* layout, const TextSpec& spec) {
        // A name that isn't in the map gets a default face here, so `faces_` can grow.
        const Face& face = faces_[spec.fontFile];
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        // The families after the first supply characters that the face lacks.
        pango_font_description_set_family(font.get(), (face.family + ",Noto Sans,sans-serif").c_str());
        pango_font_description_set_weight(font.get(), spec.isBold ? PANGO_WEIGHT_BOLD
                                                                  : static_cast<PangoWeight>(face.weight));
        pango_font_description_set_absolute_size(font.get(), shapedSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font.get());
    }

    std::map<std::string, Face> faces_;
    Owned<PangoContext, g_object_unref> context_;
    std::optional<std::pair<TextSpec, ShapedText>> last_;
};

// Specs that differ only in other fields share a hash, and comparing them tells them apart. Size
// 16 at width 200 gives 200016.
std::size_t PangoTypesetter::SpecHash::operator()(const TextSpec& spec) const {
    return std::hash<std::string>()(spec.text) ^ std::hash<float>()(spec.fontSize + 1000 * spec.width);
}

PangoTypesetter::PangoTypesetter(std::string resourceFolder, std::string language)
    : resourceFolder_(std::move(resourceFolder)), language_(std::move(language)) {}

// Defined here, where `Shaper` is a complete type.
PangoTypesetter::~PangoTypesetter() = default;

// Puts off registering the fonts until a text is first needed.
PangoTypesetter::Shaper& PangoTypesetter::shaper() {
    if (!shaper_)
        shaper_ = std::make_unique<Shaper>(resourceFolder_, language_);
    return *shaper_;
}

// Equal specs share one block while it is cached.
std::shared_ptr<const TextBlock> PangoTypesetter::layOut(const TextSpec& spec) {
    if (const auto found = blocks_.find(spec); found != blocks_.end())
        return found->second;
    if (blocks_.size() >= sweepAt_) {
        // A use count of 1 means that only the cache still holds the block. If 120 survive, the
        // next sweep comes at 620.
        std::erase_if(blocks_, [](const auto& entry) { return entry.second.use_count() == 1; });
        sweepAt_ = blocks_.size() + spareBlocks;
    }
    return blocks_[spec] =
               std::make_shared<const TextBlock>(TextBlock{spec, shaper().shape(spec).size, ++blockCount_});
}

// Lays out the whole text without the limit on lines. `offset` counts bytes, and the point is at
// the top of the caret's line.
Point PangoTypesetter::caretAt(const TextSpec& spec, std::size_t offset) {
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(shaper().layoutFor(spec, spec.text, 0).get(), static_cast<int>(offset),
                                 FALSE, &line, &x);
    return {toUnits(x, spec), line * linePitch(spec)};
}

std::size_t PangoTypesetter::offsetAt(const TextSpec& spec, Point fromTopLeft) {
    const ShapedText& text = shaper().shape(spec);
    // Points above the first line or below the last count as on that line.
    const int row = std::clamp(static_cast<int>(fromTopLeft.y / linePitch(spec)), 0,
                               static_cast<int>(text.lines.size()) - 1);
    const Line& line = text.lines[row];
    int index = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index(line.line, toPangoUnits(fromTopLeft.x - line.start.x, spec), &index,
                                 &charactersAfter);
    // Pango gives the character's first byte and how many characters to step past it. Those are
    // turned into bytes: for a two-byte letter at 3, hit on its far half, the result is 5.
    return index + utf8::prefix(std::string_view(spec.text).substr(index), charactersAfter).size();
}

TextImage PangoTypesetter::rasterise(const TextSpec& spec, float scale, Color color,
                                     std::optional<PixelRect> part) {
    const ShapedText& text = shaper().shape(spec);
    Rect ink = Transform{{scale, scale}, {}}.apply(inkOf(text, spec));
    if (part)
        ink = ink.intersection({part->x, part->y, part->width, part->height});
    if (ink.isEmpty())
        return {};
    // Leaves a margin for soft edges and for baselines moved to whole pixels. Ink from 10.6 with a
    // width of 20.7 gets 24 pixels from 9 on, and ends at 31.3.
    const auto side = [](float length) { return std::min(static_cast<int>(length) + 4, largestImageSide); };
    TextImage image{{side(ink.width), side(ink.height), {}},
                    static_cast<int>(std::floor(ink.x)) - 1,
                    static_cast<int>(std::floor(ink.y)) - 1};
    // New pixels are zero, so the text is painted on a clear ground.
    image.bitmap.pixels.resize(image.bitmap.width * image.bitmap.height);
    paintLines(image, text.lines, scale, zoomOf(spec), color);
    std::ranges::transform(image.bitmap.pixels, image.bitmap.pixels.begin(), unpremultiplied);
    return image;
}

} // namespace sudoku
