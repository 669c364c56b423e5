/*
 * Keeps the recommended app's id and its three descriptions in the user defaults and builds menu
 * and promotion texts from them. `store` fills the keys from the server's configuration;
 * everything else reads them afresh on each call, so a new configuration shows at once. The stored
 * id alone decides whether there is an offer.
 */
#include "play/promotion/more_app.h"

#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "services/net/json.h"
#include "services/storage/sd_user_default.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"

namespace sudoku::more_app {

namespace {

constexpr const char* KMoreAppId = "KMoreAppId";
constexpr const char* KMoreAppEnDesc = "KMoreAppEnDesc";
constexpr const char* KMoreAppZhDesc = "KMoreAppZhDesc";
constexpr const char* KMoreAppTrDesc = "KMoreAppTrDesc";

std::string titleWith(const char* descriptionKey) {
    const std::string title = getLocalString("MORE_APP_MENU_ITEM_TITLE");
    const std::string description = SdUserDefault::readString(descriptionKey);
    // An empty description leaves the bare title, without a dangling dash.
    return description.empty() ? title : title + " - " + description;
}

} // namespace

void store(const Json& configuration) {
    for (const auto& [member, key] : {std::pair("appid", KMoreAppId), std::pair("en", KMoreAppEnDesc),
                                      std::pair("zh", KMoreAppZhDesc), std::pair("tr", KMoreAppTrDesc)}) {
        // An empty text is still a text: an empty "appid" overwrites the stored id and so
        // withdraws the offer, while a missing one leaves the offer standing.
        if (configuration[member].isText())
            SdUserDefault::saveString(configuration[member].text(), key, false);
    }
    // One flush after the loop covers all four keys.
    SdUserDefault::flush();
}

bool isOffered() {
    return !SdUserDefault::readString(KMoreAppId).empty();
}

std::string menuTitle() {
    switch (AppParam::getInstance()->getLang()) {
    case Language::SimplifiedChinese: return titleWith(KMoreAppZhDesc);
    case Language::TraditionalChinese: return titleWith(KMoreAppTrDesc);
    // Every language but the two Chinese ones gets the English description.
    default: return titleWith(KMoreAppEnDesc);
    }
}

std::string promotionText() {
    return titleWith(KMoreAppEnDesc);
}

void open() {
    if (isOffered())
        runtime().host().moreAppRecommend(SdUserDefault::readString(KMoreAppId));
}

} // namespace sudoku::more_app
