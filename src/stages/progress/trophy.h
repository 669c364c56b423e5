#pragma once

#include <array>
#include <string>

namespace sudoku {

/// The values are the numbers of the tabs, in the trophy room and in its ranking.
enum class TrophyType { Easy, Normal, Hard };

inline constexpr std::array trophyTypes{TrophyType::Easy, TrophyType::Normal, TrophyType::Hard};

/// How many trophies of the type the player has won, which is also the index of the one to win next.
int wonTrophyCount(TrophyType type);

/// One trophy, with the names of everything that belongs to it. It is also the object of
/// KNotificationTrophyNeedLight.
struct Trophy {
    TrophyType type = TrophyType::Easy;
    /// Within its tab, from 0.
    int index = 0;

    bool isWon() const { return index < wonTrophyCount(type); }
    /// Stores it as won, and tells the server if the player is logged in. Nothing happens a second time.
    void markWon() const;

    std::string title() const;
    /// In colour, or as a dark shape.
    std::string pictureName(bool isLit) const;

    /// The name that the server keeps the enciphered archive of its pack under.
    std::string archiveName() const;
    /// Where that archive lies while it is unpacked.
    std::string scratchPath() const;
    std::string packFolder() const;
    std::string packName() const;
    std::string packPath() const { return packFolder() + packName(); }
    std::string progressPath() const;
    std::string getUnfinishFilePath() const;
};

} // namespace sudoku
