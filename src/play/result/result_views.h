#pragma once

#include "play/result/result_figures.h"

#include <functional>
#include <string>

// The three parts of the result page, from the top down.
namespace sudoku {

class Node;

/// The festive panel with the title and the points earned.
Node* addResultBanner(Node& page, const WonGame& game, const ResultFigures& figures);

/// The figures under the banner. A daily result ends in a button that calls `onRanking`.
void addResultRows(Node& page, float top, const WonGame& game, const ResultFigures& figures,
                   std::function<void()> onRanking);

struct ResultButton {
    std::string text;
    std::function<void()> onTap;
};

enum class ResultButtonStyle { Filled, Framed };

void addResultButtons(Node& page, ResultButtonStyle style, const ResultButton& left,
                      const ResultButton& right);
void addWideResultButton(Node& page, const ResultButton& button);

} // namespace sudoku
