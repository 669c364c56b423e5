#pragma once

namespace sudoku {
class Node;
} // namespace sudoku

/// The tutorial's pictures. Each fills an empty page as large as the visible area, and takes no touches.
namespace sudoku::tutorial {

void drawRules(Node& page);
void drawPlacing(Node& page);
void drawErasing(Node& page);
void drawNotes(Node& page);
/// Gives the height of the picture's lower edge.
float drawMore(Node& page);

} // namespace sudoku::tutorial
