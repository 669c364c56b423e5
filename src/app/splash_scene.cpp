#include "app/splash_scene.h"

#include "app/service_lifecycle.h"
#include "engine/scene/layout.h"
#include "engine/scene/sprite.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"

namespace sudoku {
namespace {

/// Long enough for the icon to be on screen before the work begins.
constexpr double startUpDelay = 0.2;

} // namespace

SplashScene::SplashScene() {
    add<ColorLayer>(ColorDef::getSplashBackColor());
    centerInParent(add<Sprite>(getImagePathWidthName("splash-icon.png")));
    scheduleOnce(startUpDelay, startServices);
}

Ref<Scene> SplashScene::createScene() {
    return make<Scene>(make<SplashScene>());
}

} // namespace sudoku
