#pragma once

// The three moments at which the application deals with all the services together.
namespace sudoku {

/// Creates the services, which starts the unpacking of the puzzles and the pending uploads.
void startServices();

/// Sends what the server has not confirmed yet. Does nothing before the statistics exist.
void sendPendingUploads();

/// Waits for the services' workers and leaves no service behind, whichever of them were created.
void releaseServices();

} // namespace sudoku
