/*
 * Shows pictures as nodes: whole, cut from a sheet, or stretched around fixed corners. Both node
 * types hold bare pointers into the runtime's picture cache, so the pictures must outlive them.
 * Setters store what to show and invalidate; draw reads it back and fills the node's current size.
 */
#include "engine/scene/sprite.h"

#include "engine/data/plist.h"
#include "engine/runtime.h"
#include "engine/scene/painter.h"

namespace sudoku {

Size pictureSize(const std::string& path) {
    return runtime().pictures().get(path).size;
}

std::optional<SpriteFrame> loadSpriteFrame(const std::string& listPath, const std::string& name) {
    // A list that fails to load becomes an empty one, so it ends in the same check as an unknown
    // name.
    const Plist list = Plist::load(runtime().resourcePath(listPath)).value_or(Plist());
    const Plist& frame = list["frames"][name];
    if (!frame.isDict())
        return std::nullopt;
    // The sheet lies beside its list: "ui/a.plist" gives "ui/". Without a slash, rfind returns
    // npos, and adding 1 wraps to 0, an empty folder.
    const std::string folder = listPath.substr(0, listPath.rfind('/') + 1);
    const auto member = [&](const char* key) { return static_cast<int>(frame[key].integer().value_or(0)); };
    return SpriteFrame{&runtime().pictures().get(folder + list["image"].text()),
                       {member("x"), member("y"), member("width"), member("height")}};
}

Sprite::Sprite() {
    anchorAtCenter();
}

Sprite::Sprite(const std::string& path) : Sprite() {
    setPicture(path);
}

void Sprite::setPicture(const std::string& path) {
    const Picture& picture = runtime().pictures().get(path);
    setFrame({&picture, picture.whole()});
}

void Sprite::setFrame(const SpriteFrame& frame) {
    if (frame.sheet != frame_.sheet || frame.part != frame_.part)
        invalidate();
    frame_ = frame;
    // Done even for an unchanged frame, so it undoes an earlier stretch.
    setSize({frame.part.width, frame.part.height});
}

std::string Sprite::picturePath() const {
    return frame_.sheet ? frame_.sheet->path : "";
}

void Sprite::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    if (frame_.sheet)
        painter.drawPicture(*frame_.sheet, frame_.part, Rect({}, size()), color());
}

NineSlice::NineSlice(const std::string& path) : NineSlice(path, pictureSize(path)) {}

NineSlice::NineSlice(const std::string& path, Size size) : picture_(&runtime().pictures().get(path)) {
    anchorAtCenter();
    setSize(size);
}

void NineSlice::setPicture(const std::string& path) {
    // A stretched part set earlier stays and applies to the new picture's pixels.
    picture_ = &runtime().pictures().get(path);
    invalidate();
}

void NineSlice::setStretchedPart(const PixelRect& part) {
    stretchedPart_ = part;
    invalidate();
}

void NineSlice::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    const PixelRect whole = picture_->whole();
    // A width of 40 gives two pixels from 19 on. The bounds serve tiny pictures: a width of 1
    // gives one pixel from 0.
    const PixelRect middle{std::max(whole.width / 2 - 1, 0), std::max(whole.height / 2 - 1, 0),
                           std::min(whole.width, 2), std::min(whole.height, 2)};
    painter.drawNineSlice(*picture_, stretchedPart_.value_or(middle), Rect({}, size()), color());
}

Action action::animate(const std::vector<SpriteFrame>& frames, double secondsEach) {
    Action animation;
    for (const SpriteFrame& frame : frames) {
        // The work is done as the step begins; returning no update leaves the rest of the step as
        // plain waiting. The cast throws on a node that is no Sprite.
        animation.steps.push_back({secondsEach, [frame](Node& node) -> Action::Step::Update {
                                       dynamic_cast<Sprite&>(node).setFrame(frame);
                                       return nullptr;
                                   }});
    }
    return animation;
}

} // namespace sudoku
