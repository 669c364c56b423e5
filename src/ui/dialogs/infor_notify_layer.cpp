#include "ui/dialogs/infor_notify_layer.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene_stack.h"

namespace sudoku {
namespace {

constexpr int toastZOrder = 30;
/// Marks the toast that a scene shows of its own.
constexpr int sceneToastTag = 20170930;
constexpr float fontSize = 70;
constexpr float padding = 15;
constexpr double fadeSeconds = 0.4;
constexpr double staySeconds = 1.2;

Action appearAndVanish() {
    return action::sequence(
        {action::fadeIn(fadeSeconds), action::delay(staySeconds), action::fadeOut(fadeSeconds)});
}

} // namespace

InforNotifyLayer::InforNotifyLayer() : background_(add<ThemedNineSlice>("infor-notify-back.png", Size())) {
    setZOrder(toastZOrder);
    setVisible(false);
}

void InforNotifyLayer::showText(std::string_view text) {
    if (Scene* scene = runtime().scenes().running())
        showText(text, *scene);
}

void InforNotifyLayer::showText(std::string_view text, Node& inside, std::optional<Point> center) {
    Node* scene = &inside;
    while (scene->parent())
        scene = scene->parent();
    std::string shown(text);
    Point where = center.value_or(visibleSize().center());
    auto* toast = dynamic_cast<InforNotifyLayer*>(scene->childByTag(sceneToastTag));
    if (!toast) {
        toast = scene->add<InforNotifyLayer>();
        toast->setTag(sceneToastTag);
    } else {
        // A page may have placed it clear of what it shows.
        if (!center)
            where = toast->frame().center();
        // A failed save is told by its page and, in the same moment, by the notice of why: a message that
        // comes while another shows joins it, so that neither covers the other nor is lost.
        if (toast->message_ != text)
            shown = toast->message_ + "\n" + shown;
    }
    toast->showText(shown, where, /*autoRemove=*/true);
    toast->message_ = text;
}

void InforNotifyLayer::showText(std::string_view text, Point center, bool autoRemove) {
    updateWithText(text, center);
    if (!isVisible())
        background_->setOpacity(0);
    setVisible(true);

    const Action finish = autoRemove ? action::call([this] { removeFromParent(); })
                                     : action::call([this] { setVisible(false); });
    background_->stopActions();
    background_->run(action::sequence({appearAndVanish(), finish}));
    label_->run(appearAndVanish());
}

void InforNotifyLayer::updateWithText(std::string_view text, Point center) {
    if (label_)
        label_->removeFromParent();
    // Not a ThemedLabel: a change of theme must not light up a text that is fading.
    label_ = add<Label>(text, fontSize, ColorDef::getNotifyLayerTextColor());
    label_->setAlignment(HAlign::Center);
    const Size room(std::floor(visibleSize().width / 2), visibleSize().height / 2);
    if (label_->width() > room.width) {
        label_->setBox({room.width, 0});
        label_->shrinkToFit(room);
    }

    setSize({label_->width() + 2 * padding, label_->height() + 2 * padding});
    centerAt(this, center);
    background_->setSize(size());
    centerInParent(background_);
    centerInParent(label_);
}

} // namespace sudoku
