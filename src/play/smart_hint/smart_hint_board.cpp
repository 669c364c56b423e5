/*
 * Paints the pictures that accompany the pages of a smart hint, as a layer of patches, digits,
 * crosses and frames laid over the real board. createSmartHintBoard makes an empty layer that
 * matches the board, and a short-lived Illustrator fills it for one page, following one of two
 * scripts chosen by the hint's technique. The board is only read: its cells are hidden by patches,
 * never changed. As later nodes cover earlier ones, the order of the calls is part of the result.
 */
#include "play/smart_hint/smart_hint_board.h"

#include "board/board_layer.h"
#include "board/board_style.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

// The time for one direction, so a full blink takes 2.4 seconds.
constexpr double fadeSeconds = 1.2;
constexpr float frameOutset = 10;
// Measured inwards from the frame's outer edge. With an outset of 10, a bar covers 4 of the cell's
// own edge.
constexpr float frameThickness = 14;

// Unscoped, so that its values compare directly with the page number: 0, 1 and 2.
enum Page { Subject, Reason, Conclusion };

void blink(Node* node) {
    using namespace action;
    node->run(repeatForever(sequence({fadeOut(fadeSeconds), fadeIn(fadeSeconds)})));
}

/// Draws into one picture; what is drawn later lies on top. Cells are given by index.
class Illustrator {
public:
    // Keeps references to all three arguments, so it must not outlive them.
    Illustrator(Node& picture, const BoardLayer& board, const SmhHintResult& hint)
        : picture_(picture), board_(board), hint_(hint), hintCell_(SPoint{hint.hintX, hint.hintY}.index()) {}

    // The patch on the hint's cell comes after the area and hides whatever the board shows there.
    // The answer is added last so that it lies on the patch.
    void drawLastDigit(int page) {
        if (page != Subject)
            addArea(hint_.peerCells);
        addPatch(hintCell_, ColorDef::getBoardBackColor());
        addFrame(hintCell_, hintCell_);
        if (page == Conclusion)
            addAnswer();
    }

    void drawCrossHatching(int page) {
        // The set drops repeated cells, so none gets two patches or two crosses blinking over each
        // other.
        const std::set<int> covered(hint_.coverCells.begin(), hint_.coverCells.end());
        if (page != Subject)
            addArea(covered);
        for (const int cell : covered) {
            // Crosses mark the covered cells that hold no correct number, and only while the
            // reason is explained.
            if (page == Reason && !isCorrect(board_.getCellItem(cell)))
                blink(addCross(cell));
        }
        // Follows the area, because a source cell may lie inside it and its highlighted patch has
        // to cover the plain one.
        addSources();
        if (page == Conclusion)
            addOnlyPlace();
    }

private:
    /// Notes and wrong numbers are left out: the deduction takes their cells for empty.
    void addArea(const std::set<int>& cells) {
        for (const int index : cells) {
            addPatch(index, ColorDef::getBoardCellSameBlockColor());
            // The patch has already hidden the cell, so a correct number must be drawn again, in
            // the colour for filled or for given digits.
            if (const CellItem& cell = board_.getCellItem(index); isCorrect(cell))
                addDigit(index, cell.number,
                         isEditable(cell) ? ColorDef::getBoardNumLabelColorFill()
                                          : ColorDef::getBoardNumLabelColorOrg());
        }
    }

    void addSources() {
        for (const int cell : hint_.sourceCells) {
            addPatch(cell, ColorDef::getSmartHintBoardNumBack());
            addDigit(cell, hint_.number, ColorDef::getSmartHintBoardNumColor());
        }
    }

    void addOnlyPlace() {
        for (const int cell : hint_.otherEmptyCells)
            addCross(cell);
        // Clears the hint's cell after the crosses and before the answer, which would otherwise be
        // covered.
        addPatch(hintCell_, ColorDef::getBoardBackColor());
        addAnswer();
        // The first and last points serve as the lower left and upper right corners of the region,
        // so the list must not be empty.
        const std::vector<SPoint> corners = hint_.getAreaRect();
        addFrame(corners.front().index(), corners.back().index());
    }

    void addAnswer() { blink(addDigit(hintCell_, hint_.number, ColorDef::getBoardNumLabelColorFill())); }

    void addFrame(int lowerLeftCell, int upperRightCell) {
        const Rect first = frameOf(lowerLeftCell);
        const Rect last = frameOf(upperRightCell);
        const Rect around(first.left() - frameOutset, first.bottom() - frameOutset,
                          last.right() - first.left() + 2 * frameOutset + 1,
                          last.top() - first.bottom() + 2 * frameOutset + 1);
        // Clipped to the picture before the bars are cut from it. A cell at the left edge starts
        // its frame at 0 instead of -10 and still gets a bar of full thickness.
        const Rect frame = around.intersection({{}, picture_.size()});
        for (const Rect& bar : {Rect(frame.x, frame.y, frame.width, frameThickness),
                                Rect(frame.x, frame.y, frameThickness, frame.height),
                                Rect(frame.x, frame.top() - frameThickness, frame.width, frameThickness),
                                Rect(frame.right() - frameThickness, frame.y, frameThickness, frame.height)})
            picture_.add<ColorLayer>(ColorDef::getSmartHintBoardFrame(), bar);
    }

    void addPatch(int cell, Color color) { picture_.add<ColorLayer>(color, frameOf(cell)); }

    Node* addDigit(int cell, int number, Color color) {
        // Uses the board's font scale so that the digit matches those on the board.
        const float fontSize = numberFontSize(GridSizeType::Nine) * board_.getFontScale();
        Node* digit = picture_.addChild(createNumberLabel(number, fontSize, color));
        digit->setPosition(frameOf(cell).center());
        return digit;
    }

    Node* addCross(int cell) {
        Node* cross = picture_.add<ThemedSprite>("x-grid.png");
        cross->setScale(board_.getFontScale());
        cross->setPosition(frameOf(cell).center());
        return cross;
    }

    // The board's own coordinates can be used unchanged, because the picture has the same size and
    // position.
    Rect frameOf(int cell) const {
        const BoardUtil& geometry = board_.getBoardUtil();
        return geometry.cellFrame(geometry.getPosFromArrayIndex(cell));
    }

    Node& picture_;
    const BoardLayer& board_;
    const SmhHintResult& hint_;
    int hintCell_;
};

} // namespace

Ref<Node> createSmartHintBoard(const BoardLayer& board, const SmhHintResult& hint, int page) {
    Ref<Node> picture = make<Layer>(board.size());
    picture->setPosition(board.position());
    Illustrator illustrator(*picture, board, hint);
    if (hint.technique == HintTechnique::SingleCandidate)
        illustrator.drawLastDigit(page);
    else
        illustrator.drawCrossHatching(page);
    return picture;
}

} // namespace sudoku
