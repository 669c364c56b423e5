#pragma once

/// When the play page and the result page ask the host for ads.
namespace sudoku::ads {

/// The height to keep free for the banner at the bottom of the play page.
int calAdvHeight();
void showAdvs();
void hideAdvs();

/// Counts a won game, of any mode, towards the win flag.
void countWin();
/// 1 once the player has made enough progress to be shown full-screen ads, else 0.
int getWinFlag();

/// Asks for a full-screen ad; the host decides by the win flag.
void showFullAds();
/// Asks only when the win flag is set.
void showFullAdsWin8Puzzle();
/// Asks with the chance that the server's configuration gives.
void showFullAdsByChance();

} // namespace sudoku::ads
