#pragma once

#include "engine/platform/graphics.h"
#include "engine/scene/node.h"

#include <optional>
#include <string>

namespace sudoku {

/// The size of a picture among the resources; zero when it is missing.
Size pictureSize(const std::string& path);

/// One picture of a sprite sheet.
struct SpriteFrame {
    const Picture* sheet = nullptr;
    PixelRect part;
};

/// The frame of that name in the sheet whose frame list is at `listPath`; none when either is missing.
std::optional<SpriteFrame> loadSpriteFrame(const std::string& listPath, const std::string& name);

/// A picture, placed by its centre and tinted by its colour. It takes the picture's size; setSize stretches
/// it.
class Sprite : public Node {
public:
    /// Shows nothing yet.
    Sprite();
    explicit Sprite(const std::string& path);

    void setPicture(const std::string& path);
    void setFrame(const SpriteFrame& frame);
    /// Without a sheet when it shows nothing.
    const SpriteFrame& spriteFrame() const { return frame_; }
    /// Empty when it shows nothing.
    std::string picturePath() const;

protected:
    void draw(Painter& painter) final;

private:
    SpriteFrame frame_;
};

/// A picture that stretches from its middle two units, so that its corners keep their shape at any size.
/// Placed by its centre.
class NineSlice : public Node {
public:
    /// As large as the picture.
    explicit NineSlice(const std::string& path);
    NineSlice(const std::string& path, Size size);

    /// The size stays.
    void setPicture(const std::string& path);
    const std::string& picturePath() const { return picture_->path; }
    /// Stretches another part instead, given in the picture's pixels from its top left corner.
    void setStretchedPart(const PixelRect& part);

protected:
    void draw(Painter& painter) final;

private:
    const Picture* picture_;
    std::optional<PixelRect> stretchedPart_;
};

namespace action {
/// Shows each frame for `secondsEach`; run it on a Sprite.
Action animate(const std::vector<SpriteFrame>& frames, double secondsEach);
} // namespace action

} // namespace sudoku
