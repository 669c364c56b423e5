#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

/// The block cipher of the puzzle archives, the trophy packs and the stored statistics. It is built from
/// the tables of FIPS 46 but is not DES: bits are numbered from the least significant of each byte, S-box
/// outputs are written least significant first, and the halves are not exchanged after the last round.
/// It keeps files from casual reading and editing; it is no protection for secrets.
class DES_C {
public:
    enum class Direction { Encipher, Decipher };

    /// A key is filled with zero bytes to 8; one of 9 to 16 bytes selects the three-pass, two-key mode.
    explicit DES_C(std::string_view key);

    /// Runs every 8-byte block on its own; the last one is filled with zero bytes.
    std::string Des_Go(std::string_view bytes, Direction direction) const;

private:
    using RoundKeys = std::array<std::uint64_t, 16>;

    RoundKeys first_;
    std::optional<RoundKeys> second_;
};

/// The cipher under the key that the game was built with. Safe on any thread.
namespace cipher {

std::string encipher(std::string_view text);
/// The result keeps the zero bytes that filled the last block.
std::string decipher(std::string_view bytes);

} // namespace cipher
} // namespace sudoku
