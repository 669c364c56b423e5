#include "engine/data/files.h"
#include "journeys/evening.h"

#include <csignal>
#include <string_view>

// doomed-player FOLDER N [wins]: plays an evening in the folder, or wins in every mode there, and is killed
// in the middle of write number N.
int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string_view(argv[3]) == "wins"))
        return EXIT_FAILURE;
    sudoku::Game game({.dataFolder = argv[1]});
    sudoku::files::setWriteGate([writesLeft = std::stoi(argv[2])](const std::string&) mutable {
        return writesLeft-- > 0 || std::raise(SIGKILL) != 0;
    });
    if (argc == 4)
        sudoku::winEveryMode(game.launch());
    else
        sudoku::playAnEvening(game);
}
