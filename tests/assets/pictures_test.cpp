/*
 * Reads the built pictures pixel by pixel and checks that fixed text colours stand out from what
 * lies under them, that stretched pictures are even about their middle, and that the list of
 * themed pictures agrees with the theme folders. The first two checks run once per theme. A
 * picture's path is worked out when it is loaded, so pictures must be loaded inside the check,
 * after the theme has been set.
 */
#include "assets/resources.h"
#include "driver/empty_application.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"
#include "services/theme/vesk_user_default.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

namespace sudoku {
namespace {

/// A built picture in the theme that is set, as the game would find it.
class PictureFile {
public:
    // A file that cannot be loaded leaves the surface null. Only exists() may be called then, as
    // the other methods read through the pointer.
    explicit PictureFile(const std::string& name)
        : surface_(load(builtResource(getImagePathWidthName(name))), SDL_FreeSurface) {}

    bool exists() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Color at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than 4 * width because of padding. The
        // coordinates are not checked, so callers must stay inside the picture.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* pixel = row + 4 * x;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// At a fraction of the width and the height, from the top left corner.
    Color at(double across, double down) const {
        // Scaling by the size less one keeps 1.0 on the last pixel: in a picture 101 wide, 0.5
        // reads column 50. The argument types choose the overload, so at(1, 1) is a pixel and
        // at(1.0, 1.0) the far corner.
        return at(static_cast<int>(across * (width() - 1)), static_cast<int>(down * (height() - 1)));
    }

private:
    static SDL_Surface* load(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr)
            return nullptr;
        // Whatever format the file has, at() can then count on four bytes per pixel in the order
        // red, green, blue, alpha. The loaded surface is freed at once, and the caller owns only
        // the converted one.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return converted;
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

// The relative luminance of WCAG, from 0 for black to 1 for white. Channels are made linear before
// they are weighted, so a grey of 128 comes to about 0.22 and not 0.5. Alpha plays no part, which
// is why callers must make sure that the colour is opaque.
double luminance(Color colour) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(Color one, Color other) {
    const double first = luminance(one);
    const double second = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// The largest difference of one channel.
int difference(Color one, Color other) {
    // For (10, 20, 30, 255) and (12, 20, 25, 255) the result is 5, from blue. Alpha counts like
    // the others, so an uneven edge of a clear area is noticed too.
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                     std::abs(one.a - other.a)});
}

/// Each theme in turn, with the game's settings and colours running.
class EachTheme : public testing::Test {
protected:
    template <typename Check>
    void inEachTheme(Check check) {
        for (const auto& [theme, name] : {std::pair{0, "default"}, {1, "sunset"}, {2, "midnight"}}) {
            // Names the theme in each failure message, as the same check runs three times.
            SCOPED_TRACE(name);
            SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, theme);
            // A failed ASSERT inside the check leaves only that call, so the remaining themes are
            // still tested.
            check();
        }
    }

    // The settings and the colour getters need a running game, so it is held for the whole test.
    Driver game_ = EmptyApplication::launch();
};

/// A text that the game draws in its fixed colour straight onto a picture.
struct TextOnPicture {
    const char* picture;
    // A function and not a colour, because the table below is set up before any game is running.
    // It is called only inside the check.
    Color (*text)();
    /// Where the text lies, as fractions of the picture's width and height from its top left corner.
    double across = 0.5;
    double down = 0.5;
    /// Numbers and titles of 48 units and more read well from 3:1, as large print does.
    bool large = false;
    /// A picture that some themes leave clear, as their ground carries the text: that ground, a place on
    /// another picture or the page's colour.
    struct Ground {
        const char* picture = nullptr;
        double across = 0.5;
        double down = 0.5;
        // If both a page colour and a picture were given, the page colour would win.
        Color (*page)() = nullptr;
    } whereClear = {};
};

// A picture comes more than once when several texts lie on it: theme-back.png is read at 0.2 of
// its height for the title and at 0.6 for the text. Where the centre of trophy-tab-back.png is
// clear, the pixel at 0.5, 0.8 of throphy-list-head-back.png is used in its place.
const TextOnPicture textsOnPictures[] = {
    {"infor-notify-back.png", ColorDef::getNotifyLayerTextColor},
    {"menu-back-down.png", ColorDef::getHelpWindowTextColor},
    {"theme-back.png", ColorDef::getThemeDialogTitleColor, 0.5, 0.2},
    {"theme-back.png", ColorDef::getThemeDialogTextColor, 0.5, 0.6},
    {"dlg-back.png", ColorDef::getDialogTextColor},
    {"dlg-back.png", ColorDef::getHeaderTitleTextColor},
    {"menu-back.png", ColorDef::getMenuItemTextColor},
    {"blue-btn.png", ColorDef::getBlue9SpriteButtonTextColor},
    {"blue-btn-press.png", ColorDef::getBlue9SpriteButtonTextColor},
    {"hint-enable-back.png", ColorDef::getHintNumberLabelColor},
    {"hint-disable-back.png", ColorDef::getHintNumberLabelColor},
    {"adv-back.png", ColorDef::getCommonBlueColor},
    {"win-back.png", ColorDef::getGameResultTitleColor},
    {"guanka-list-done-back.png", ColorDef::getSudokuChallengeTextColor, 0.5, 0.48, true},
    {"guanka-list-cur-back.png", ColorDef::getSudokuChallengeCurTextColor, 0.5, 0.48, true},
    {"guanka-list-lock-back.png", ColorDef::getSudokuChallengeLockextColor, 0.5, 0.48, true},
    {"guanka-list-time-back.png", ColorDef::getSudokuChallengeTimeTextColor},
    {"date-back.png", ColorDef::getOldChallengeSelectTextColor},
    {"me-login-back.png", ColorDef::getMeSceneStatusTextColor},
    {"me-page-level.png", ColorDef::getMeSceneHeadLevelTextColor},
    {"score-back.png", ColorDef::getMeSceneScoreTextColor},
    {"fast.png", ColorDef::getMeSceneLoginTextColor},
    {"beginner.png", ColorDef::getMeSceneLoginTextColor},
    {"easy.png", ColorDef::getMeSceneLoginTextColor},
    {"medium.png", ColorDef::getMeSceneLoginTextColor},
    {"hard.png", ColorDef::getMeSceneLoginTextColor},
    {"expert.png", ColorDef::getMeSceneLoginTextColor},
    {"evil.png", ColorDef::getMeSceneLoginTextColor},
    {"large.png", ColorDef::getMeSceneLoginTextColor},
    {"largesuper.png", ColorDef::getMeSceneLoginTextColor},
    {"throphy-list-head-back.png", ColorDef::getTrophyRoomHeadColor, 0.5, 0.3},
    {"throphy-list-head-back.png", ColorDef::getTrophyRoomLevelNormalColor, 0.5, 0.8},
    {"trophy-tab-back.png",
     ColorDef::getTrophyRoomLevelPressColor,
     0.5,
     0.5,
     false,
     {.picture = "throphy-list-head-back.png", .down = 0.8}},
    {"trophy-title-plate.png",
     ColorDef::getTrophyRoomLabelPassed,
     0.5,
     0.5,
     false,
     {.picture = "trophy-desk.png", .down = 0.45}},
    {"trophy-desk.png", ColorDef::getTrophyRoomLabelFight, 0.5, 0.45},
    {"trophy-desk.png", ColorDef::getTrophyRoomLabelLocked, 0.5, 0.45},
    {"trophy-count-back.png",
     ColorDef::getTrophyDetailPassedColor,
     0.5,
     0.5,
     false,
     {.page = ColorDef::getSceneDefaultBackColorTrophy}},
    {"trophy-puzzle-item-back.png", ColorDef::getTrophyDetailCellPassedColor},
    {"trophy-puzzle-item-back.png", ColorDef::getTrophyDetailCellLockedColor, 0.5, 0.5, true},
    {"trophy-puzzle-item-fight.png", ColorDef::getTrophyDetailCellFightColor, 0.5, 0.89, true},
    {"trophy-puzzle-continue-back.png", ColorDef::getTrophyDetailLevelColor},
    {"trophy-puzzle-head-back.png", ColorDef::getTrophyRoomHeadColor, 0.8, 0.3},
    {"textfield_bg.png", ColorDef::getTextInputColor},
};

// The text colours are fixed in the code, so the pictures must suit them in every theme.
TEST_F(EachTheme, TextsStandOutFromThePicturesUnderThem) {
    // About 4.5:1. The common blue has no more than 4.4:1 even on white.
    static constexpr double readable = 4.3;
    static constexpr double readableWhenLarge = 3;
    inEachTheme([] {
        for (const TextOnPicture& place : textsOnPictures) {
            const PictureFile picture(place.picture);
            ASSERT_TRUE(picture.exists()) << place.picture;
            Color background = picture.at(place.across, place.down);
            // Only a fully clear pixel gives way to the ground. A half-clear one keeps its alpha
            // and fails the check for 255 below, since its contrast would depend on what shows
            // through. The same happens to a clear pixel with no ground given.
            if (const TextOnPicture::Ground& ground = place.whereClear; background.a == 0 && ground.page)
                background = ground.page();
            else if (background.a == 0 && ground.picture)
                background = PictureFile(ground.picture).at(ground.across, ground.down);
            EXPECT_EQ(background.a, 255) << place.picture << ": the text must lie on the picture";
            // On white, a text of luminance 0.18 reaches 1.05 / 0.23 = 4.57 and passes. One of
            // 0.20 reaches 1.05 / 0.25 = 4.2, which is enough only for large text.
            EXPECT_GE(contrast(place.text(), background), place.large ? readableWhenLarge : readable)
                << place.picture << " at " << place.across << ", " << place.down;
        }
    });
}

// A stretched picture repeats its middle two rows and columns, so what lies there must go on evenly beside
// them; otherwise the stretch smears it into a band.
TEST_F(EachTheme, StretchedPicturesAreEvenAcrossTheirMiddle) {
    // In a picture 100 wide this covers columns 48 to 51: the middle two, 49 and 50, and one
    // neighbour on each side.
    constexpr int reach = 2;
    const char* stretched[] = {"dlg-back.png",
                               "menu-back.png",
                               "menu-back-down.png",
                               "infor-notify-back.png",
                               "blue-btn.png",
                               "blue-btn-press.png",
                               "frame-btn-back.png",
                               "num-btn-back.png",
                               "num-btn-back-press.png",
                               "note-back.png",
                               "score-back.png",
                               "textfield_bg.png",
                               "theme-back.png",
                               "win-back.png",
                               "guanka-list-time-back.png",
                               "trophy-count-back.png",
                               "trophy-puzzle-continue-back.png",
                               "trophy-puzzle-item-back.png",
                               "trophy-tab-back.png",
                               "trophy-title-plate.png"};
    inEachTheme([&] {
        for (const char* name : stretched) {
            const PictureFile picture(name);
            ASSERT_TRUE(picture.exists()) << name;
            const int w = picture.width();
            const int h = picture.height();
            // With fewer than 4 pixels either way, the loops below would read outside the picture:
            // for a width of 3, w / 2 - reach is -1.
            ASSERT_GE(std::min(w, h), 2 * reach) << name;
            int unevenness = 0;
            for (int y = 0; y < h; ++y) {
                // Each pixel is compared with column w / 2 of its own row, so a picture may still
                // change from top to bottom here. The second pass does the same with rows, and
                // lets it change from left to right.
                for (int x = w / 2 - reach; x < w / 2 + reach; ++x)
                    unevenness = std::max(unevenness, difference(picture.at(x, y), picture.at(w / 2, y)));
            }
            for (int x = 0; x < w; ++x) {
                for (int y = h / 2 - reach; y < h / 2 + reach; ++y)
                    unevenness = std::max(unevenness, difference(picture.at(x, y), picture.at(x, h / 2)));
            }
            // Allows a channel to be off by 2 of its 255 steps, alpha included.
            EXPECT_LE(unevenness, 2) << name;
        }
    });
}

// The game looks a picture up in a theme's folder only when the list marks it.
TEST_F(EachTheme, ThePicturesThatDifferByThemeAreListedWithTheirVariants) {
    namespace fs = std::filesystem;
    // Works on the folders themselves and not through the path lookup, so no theme needs to be
    // set.
    const fs::path folder = builtResource("image");
    std::set<std::string> varied;
    for (const char* theme : {"sunset", "midnight"}) {
        for (const auto& entry : fs::directory_iterator(folder / theme))
            varied.insert(entry.path().stem());
    }
    // Without this, empty theme folders and an empty list would agree with each other and pass.
    ASSERT_GT(varied.size(), 50U);
    for (const auto& entry : fs::directory_iterator(folder / "default")) {
        const std::string name = entry.path().stem();
        if (entry.path().extension() != ".png")
            continue;
        // Fails both ways: for a variant that the list does not mark, and for a marked picture
        // that has no variant.
        EXPECT_EQ(VeskUserDefault::getInstance()->getBoolForKey(name), varied.contains(name)) << name;
        if (varied.contains(name)) {
            const std::string standard = files::read(entry.path()).value_or("");
            const std::string sunset = files::read(folder / "sunset" / entry.path().filename()).value_or("");
            const std::string midnight =
                files::read(folder / "midnight" / entry.path().filename()).value_or("");
            // A file that cannot be read counts as empty, so a picture with a variant in just one
            // of the two themes is reported here.
            EXPECT_TRUE(!sunset.empty() && !midnight.empty()) << name << " lacks a variant";
            // One variant may equal the default picture, but not both. Whole files are compared,
            // byte for byte, and not the pixels.
            EXPECT_TRUE(sunset != standard || midnight != standard) << name << " is the same in every theme";
        }
    }
}

} // namespace
} // namespace sudoku
