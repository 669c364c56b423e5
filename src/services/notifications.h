#pragma once

// The notifications that cross folders. All are posted on the main thread, without an object unless one is
// named. The two spellings of the prefix are distinct, fixed names.
namespace sudoku {

// From the settings page, once the new value is stored.
inline constexpr const char* KNotficationChangedSoundEffect = "KNotficationChangedSoundEffect";
inline constexpr const char* KNotficationChangedTimer = "KNotficationChangedTimer";
inline constexpr const char* KNotficationChangedNumberInputFirst = "KNotficationChangedNumberInputFirst";
inline constexpr const char* KNotficationChangedShowDuplicate = "KNotficationChangedShowDuplicate";
inline constexpr const char* KNotficationChangedShowSameNum = "KNotficationChangedShowSameNum";
inline constexpr const char* KNotficationChangedShowArea = "KNotficationChangedShowArea";
inline constexpr const char* KNotficationChangedHideUsedNum = "KNotficationChangedHideUsedNum";
/// When the settings page closes with the error limit switched; carries the new value.
inline constexpr const char* KNotficationChangeErrorLimit = "KNotficationChangeErrorLimit";
inline constexpr const char* KNotificationThemeChanged = "KNotificationThemeChanged";

// From the services.
inline constexpr const char* KNotificationPuzzleReadFinished = "KNotificationPuzzleReadFinished";
inline constexpr const char* KNotificationRewardAdsChanged = "KNotificationRewardAdsChanged";
inline constexpr const char* KNotficationChangeMaxErrorLimitNum = "KNotficationChangeMaxErrorLimitNum";

// From the play page, after a win.
/// Carries the day as yyyymmdd.
inline constexpr const char* KNotificationOldDailyFinished = "KNotificationOldDailyFinished";

// From the other pages.
/// Carries the Trophy.
inline constexpr const char* KNotificationTrophyNeedLight = "KNotificationTrophyNeedLight";
inline constexpr const char* KNotificationLoginSucceed = "KNotificationLoginSucceed";
inline constexpr const char* KNotificationChangeHeadIcon = "KNotificationChangeHeadIcon";
inline constexpr const char* KNotificationPublishPostSucceed = "KNotificationPublishPostSucceed";
/// Carries the chosen saved game's path.
inline constexpr const char* KNotificationLoadSdFromFile = "KNotificationLoadSdFromFile";

} // namespace sudoku
