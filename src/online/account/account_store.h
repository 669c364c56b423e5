#pragma once

#include "online/protocol/account_protocol.h"

namespace sudoku {

/// The progress on this device.
Progress localProgress();

/// Logs the player in. Where the device is ahead of the account in score, stage or trophies, its figure
/// stays and goes to the server; the statistics of the levels become the account's.
void storeAccount(const Account& account);

} // namespace sudoku
