#pragma once

#include <optional>
#include <string>

namespace sudoku {

/// The program around the game: ads, store, clipboard, language. A host overrides what it has; what it
/// lacks does nothing or answers none. It reports on rewarded ads through the Application.
class Host {
public:
    virtual ~Host() = default;

    virtual void showAds() {}
    virtual void hideAds() {}
    /// The banner's height.
    virtual std::optional<int> getAdvPixelHeight() { return std::nullopt; }
    virtual void showFullAds(int /*flag*/) {}
    virtual void showRewardAds(int /*flag*/) {}

    virtual void openRatingPage() {}
    virtual void moreAppRecommend(const std::string& /*appId*/) {}
    virtual void moveAppToBackground() {}
    virtual void copyString(const std::string& /*text*/) {}
    virtual std::optional<std::string> getAppVersionName() { return std::nullopt; }

    /// The device language as a two-letter code ("de", "zh", "nb"), any language's.
    virtual std::string languageCode() { return "en"; }
    /// A finer name of the language: "zh-cn" or "zh-tw" for Chinese, else the bare code.
    virtual std::optional<std::string> getLanguageName() { return std::nullopt; }
};

} // namespace sudoku
