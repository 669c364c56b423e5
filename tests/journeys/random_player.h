#pragma once

#include "driver/game.h"

#include <map>
#include <random>

namespace sudoku {

/// Plays without sense: taps whatever can be tapped and much that can't, drags, pinches, types, goes back and
/// quits, while the server is by turns sound, slow, absent and lying. Now and then it solves the board, to
/// get to the pages behind a win, or jumps to a page that chance would seldom find. The same seed gives the
/// same run.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    void play(long events);
    /// How many events each kind of page has had.
    const std::map<std::string, long>& pagesSeen() const { return pagesSeen_; }

private:
    int upTo(int limit) { return static_cast<int>(random_() % limit); }
    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[upTo(static_cast<int>(choices.size()))];
    }
    Point anywhere();

    void act();
    void tapSomething();
    void fumble();
    void type();
    void jumpToAnyPage();
    void solveBoard();
    void changeServerMood();
    void visitBackground();
    void relaunch();

    std::mt19937_64 random_;
    Game game_;
    std::map<std::string, long> pagesSeen_;
};

} // namespace sudoku
