#include "engine/data/files.h"
#include "journeys/evening.h"

#include <csignal>

// doomed-player FOLDER N: plays an evening in the folder, and is killed in the middle of write number N.
int main(int argc, char** argv) {
    if (argc != 3)
        return EXIT_FAILURE;
    sudoku::Game game({.dataFolder = argv[1]});
    sudoku::files::setWriteGate([writesLeft = std::stoi(argv[2])](const std::string&) mutable {
        return writesLeft-- > 0 || std::raise(SIGKILL) != 0;
    });
    sudoku::playAnEvening(game);
}
