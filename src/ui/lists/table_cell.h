#pragma once

#include "ui/themed.h"

namespace sudoku {

enum class TableCellType {
    SavedGame,
    Option,
    DailyRanking,
    TotalRanking,
    StageRanking,
    ForumPost,
    ForumTopic,
    TrophyRanking,
};

/// The row of the saved games, the option chooser, the rankings and the forum. It only lays its widgets out;
/// the page fills them each time the row is shown. Whatever it writes stays inside its column.
class TableCell : public Node {
public:
    TableCell(Size size, TableCellType type);
    static Ref<TableCell> createCell(float width, float height, TableCellType type) {
        return make<TableCell>(Size(width, height), type);
    }

    /// The size that arrangePostCell gives a row for this text.
    static Size getPostCellSize(std::string_view content);
    /// Fills a ForumPost row and makes it as high as its text needs. `headImage` is a headPictureName.
    void arrangePostCell(std::string_view headImage, std::string_view content, std::string_view userName,
                         std::string_view time);

    void setHighlight();
    void resetHighlight();

    // A widget that the row's type does not have is null.

    /// The saved game's, option's or player's name; a post's text; a topic's date.
    Label* titleLabel = nullptr;
    /// The time of a saved game, a post or a topic's latest post.
    Label* descLabel = nullptr;
    /// The saved game's number, or the rank.
    Label* indexLabel = nullptr;
    /// What a ranking goes by; a topic's number of posts.
    Label* valueLabel = nullptr;
    /// TotalRanking.
    Label* levelLabel = nullptr;
    /// TotalRanking and StageRanking.
    ThemedSprite* rankHeadSprite = nullptr;
    /// The two forum rows.
    Label* userNameLabel = nullptr;
    ThemedSprite* postHeadSprite = nullptr;
    /// SavedGame; both hidden at first.
    Node* unselectedMark = nullptr;
    Node* selectedMark = nullptr;

private:
    void initSavedListCell();
    void initCommonListCell();
    void initPlainRankingCell(std::string_view rankSample, std::string_view valueSample);
    void initTotalRankingCell();
    void initGuankaRankingCell();
    void initPostItemCell();
    void initDailyForumItemCell();

    Label* addLine(float fontSize, ColorGetter color, HAlign align, float width);
    Label* addFigure(float fontSize, ColorGetter color, HAlign align, std::string_view sample, float margin);
    ThemedSprite* addHead(float scale);
    /// A centred name between `left` and `right`, `slack` narrower than the gap.
    void addPlayerName(float fontSize, float left, float right, float slack);
    void insetSeparator(float inset, float y);

    ThemedColorLayer* backLayer_;
    Node* separator_;
};

} // namespace sudoku
