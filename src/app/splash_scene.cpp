#include "app/splash_scene.h"

#include "app/service_lifecycle.h"
#include "engine/scene/layout.h"
#include "engine/scene/sprite.h"
#include "play/hello_world.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"
#include "ui/page_router.h"

namespace sudoku {
namespace {

/// Long enough for the icon to be on screen before the work begins.
constexpr double startUpDelay = 0.2;
constexpr double splashSeconds = 3;

/// The tutorial opens by itself only once, even if the player leaves it unfinished.
void goToMainView() {
    const bool isFirstLaunch = SdUserDefault::readInt(KAppFirstTimeOpenKey, 1) != 0;
    if (isFirstLaunch)
        SdUserDefault::saveInt(0, KAppFirstTimeOpenKey, true);
    replacePage(isFirstLaunch ? pageRouter().tutorial(true) : HelloWorld::createScene());
}

} // namespace

SplashScene::SplashScene() {
    add<ColorLayer>(ColorDef::getSplashBackColor());
    centerInParent(add<Sprite>(getImagePathWidthName("splash-icon.png")));
    scheduleOnce(startUpDelay, startServices);
    scheduleOnce(splashSeconds, goToMainView);
}

Ref<Scene> SplashScene::createScene() {
    return make<Scene>(make<SplashScene>());
}

} // namespace sudoku
