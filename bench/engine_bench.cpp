/*
 * Measures what drawing costs in the engine: a page of labels, transitions, a long table against a
 * short one, and screens on which nothing moves. Each measurement launches a game first, because
 * the pages are then filled through the global runtime(). The table's cost is returned as a ratio
 * and the still screens' as a count of frames, the others in milliseconds.
 */
#include "budget.h"
#include "driver/empty_application.h"
#include "driver/game.h"
#include "engine/scene/label.h"
#include "engine/widgets/table_view.h"

namespace sudoku {
namespace {

void fillWithLabels(Node& page, int columns, int rows) {
    page.add<ColorLayer>(colors::white);
    for (int index = 0; index < columns * rows; ++index) {
        // The texts run from 1 to 16 and then repeat, so 2,500 labels share 16 different texts.
        Label* label = page.add<Label>(std::to_string(1 + index % 16), 22, colors::black);
        // Multiplying before dividing keeps the integer steps even over the whole width: column 8
        // of 9 lands at 20 + 11200 / 9 = 1264, where steps of 1400 / 9 = 155 would end at 1260.
        label->setPosition({20 + index % columns * 1400 / columns, 500 + index / columns * 1400 / rows});
    }
}

class Numbers : public TableSource {
public:
    explicit Numbers(int count) : count_(count) {}

    int rowCount() const override { return count_; }
    float rowHeight(int) const override { return 200; }
    Ref<Node> createRow() override { return make<Label>("", 64); }
    // The cast relies on createRow(), which makes nothing but labels.
    void fillRow(Node& row, int index) override {
        static_cast<Label&>(row).setText("Row " + std::to_string(index));
    }

private:
    int count_;
};

/// A hundred frames of scrolling a table of that many rows, in a game of its own.
class Scrolling {
public:
    explicit Scrolling(int rowCount) : numbers_(rowCount), driver_(EmptyApplication::launch()) {
        table_ = runtime().scenes().running()->add<TableView>(visibleSize(), numbers_);
        table_->reload();
        driver_.render();
        // The first pass fills the caches.
        milliseconds();
    }

    double milliseconds() {
        return millisecondsOf([&] {
            for (int frame = 0; frame < 100; ++frame) {
                // The offsets are absolute, from 0 to -1386, just short of seven rows of 200.
                // Every pass therefore covers the same rows as the constructor's first one, and 20
                // rows scroll exactly as far as 600.
                table_->setOffset(-14.0F * frame);
                driver_.render();
            }
        });
    }

private:
    // Declared before the driver and so destroyed after it: the table in the driver's scene takes
    // its rows from here.
    Numbers numbers_;
    Driver driver_;
    TableView* table_ = nullptr;
};

// Draws whenever a frame is asked for, as the main loop does.
int framesInAStillMinute(Driver& driver) {
    driver.render();
    int frames = 0;
    // 3,600 ticks are a minute at 60 frames a second. The drawing above stays out of the count, as
    // a new page has to be drawn once.
    for (int tick = 0; tick < 3600; ++tick) {
        driver.frame();
        if (runtime().needsDrawing()) {
            ++frames;
            driver.render();
        }
    }
    return frames;
}

} // namespace

TIMING(SmallLabels, "engine: a frame of 2,500 small labels", atMost(4, "ms")) {
    Driver driver = EmptyApplication::launch();
    fillWithLabels(*runtime().scenes().running(), 50, 50);
    driver.render();
    for (auto _ : state) {
        driver.redrawWhole();
        driver.render();
    }
}

FIGURE(Transition, "engine: a frame of the dearest kind of transition", atMost(8, "ms")) {
    Driver driver = EmptyApplication::launch();
    double worst = 0;
    for (const auto kind :
         {Transition::Kind::Fade, Transition::Kind::CrossFade, Transition::Kind::SlideInFromRight}) {
        const Ref<Scene> scene = make<Scene>();
        fillWithLabels(*scene, 16, 16);
        runtime().scenes().push(scene, {kind, 1});
        // A kind counts with the mean of its 60 frames, which include the making of whatever the
        // transition needs at its start.
        worst = std::max(worst, millisecondsOf([&] {
                                    for (int frame = 0; frame < 60; ++frame)
                                        driver.frame().render();
                                }) / 60);
        driver.finishTransition();
    }
    return worst;
}

// Taken in turns, a round of each at a time, so that a busy spell of the machine weighs on both alike.
FIGURE(LongTable, "engine: scrolling 600 rows against 20, median of 11 rounds", atMost(1.15, "times")) {
    std::vector<double> ratios;
    for (int round = 0; round < 11; ++round) {
        // The temporary dies at the end of this statement, before the short table's game is
        // launched, so the two never share runtime().
        const double longer = Scrolling(600).milliseconds();
        ratios.push_back(longer / Scrolling(20).milliseconds());
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

FIGURE(StillScreen, "engine: frames drawn in a still minute, bare and on the settings page",
       atMost(0, "frames")) {
    int frames = 0;
    {
        // The block ends this driver before the next game starts.
        Driver driver = EmptyApplication::launch();
        fillWithLabels(*runtime().scenes().running(), 9, 9);
        frames += framesInAStillMinute(driver);
    }
    Game game = Game::atMainPage();
    game.chooseFromMenu("SETTING_PAGE_TITLE");
    return frames + framesInAStillMinute(game);
}

} // namespace sudoku
