#pragma once

// The keys of the user-data store that more than one folder uses. A key that only one folder reads and
// writes is declared there.
namespace sudoku {

// Settings: read and written through SettingFactory, which holds their defaults.
inline constexpr const char* KResourceExtractedSucc1 = "KResourceExtractedSucc1";
inline constexpr const char* KResourceExtractedSucc3 = "KResourceExtractedSucc3";
inline constexpr const char* KSettingSoundEffectEnable = "KSettingSoundEffectEnable";
inline constexpr const char* KSettingTimerEnable = "KSettingTimerEnable";
inline constexpr const char* KSettingNumberInputFirst = "KSettingNumberInputFirst";
inline constexpr const char* KSettingSmartHint = "KSettingSmartHint";
inline constexpr const char* KSettingShowDuplicate = "KSettingShowDuplicate";
inline constexpr const char* KSettingShowSameNum = "KSettingShowSameNum";
inline constexpr const char* KSettingShowArea = "KSettingShowArea";
inline constexpr const char* KSettingAutoRemoveNote = "KSettingAutoRemoveNote";
inline constexpr const char* KSettingHideUsedNumber = "KSettingHideUsedNumber";
inline constexpr const char* KSettingAppThemeKey = "KSettingAppThemeKey";
inline constexpr const char* KSettingErrorLimit = "KSettingErrorLimit";
inline constexpr const char* KTrophyTabIndex = "KTrophyTabIndex";

// The account. The player is logged in while the token is not empty; the name is Base64 text.
inline constexpr const char* KUserToken = "KUserToken";
inline constexpr const char* KUserName = "KUserName";
inline constexpr const char* KHeadIndex = "KHeadIndex";
inline constexpr const char* KAppDeviceId = "KAppDeviceId";

// Statistics, in the form that ScoreUtility::encryptBase64Str gives.
inline constexpr const char* KUserScoreKey = "KUserScoreKey";
inline constexpr const char* KGuanKaIndex = "KGuanKaIndex";
inline constexpr const char* KEasyIndex = "KEasyIndex";
inline constexpr const char* KNormalIndex = "KNormalIndex";
inline constexpr const char* KHardIndex = "KHardIndex";
inline constexpr const char* KCompleted = "KCompleted";
inline constexpr const char* KBestTime = "KBestTime";
inline constexpr const char* KAvgTime = "KAvgTime";

// 1 while the server has not confirmed the data.
inline constexpr const char* KSettingUserDataDirty = "KSettingUserDataDirty";
inline constexpr const char* KNewestDailyFightResultDirty = "KNewestDailyFightResultDirty";
inline constexpr const char* KNewestTrophyFightResultDirty = "KNewestTrophyFightResultDirty";

/// "yyyymmdd:seconds"
inline constexpr const char* KNewestDailyFightResult = "KNewestDailyFightResult";
inline constexpr const char* KAllGameWinNumberKey = "KAllGameWinNumberKey";
inline constexpr const char* KLastPlayLevelKey = "KLastPlayLevelKey";
inline constexpr const char* KAppFirstTimeOpenKey = "KAppFirstTimeOpenKey";

} // namespace sudoku
