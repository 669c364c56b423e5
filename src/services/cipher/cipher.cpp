/*
 * Enciphers and deciphers strings in blocks of eight bytes with a sixteen-round Feistel network.
 * The constructor turns the key into one or two sets of round keys; `Des_Go` then loads each block
 * as an integer, sends it through `runBlock` once or three times and stores it back. The
 * permutations and S-boxes are expanded at compile time into constant lookup tables. Both
 * directions use the same round function and differ in the order of the round keys.
 */
#include "services/cipher/cipher.h"

#include "build_settings.h"
#include "services/cipher/tables.h"

#include <algorithm>
#include <bit>

// Bit n of the tables is bit n - 1 of an integer, so a block is its eight bytes read in little-endian order.
namespace sudoku {
namespace {

using cipher::tables::Table;
using Direction = DES_C::Direction;
using RoundKeys = std::array<std::uint64_t, 16>;

constexpr std::size_t blockSize = 8;
constexpr int keyHalfBits = 28;
constexpr std::uint64_t keyHalfMask = (1U << keyHalfBits) - 1;

template <std::size_t Size>
constexpr std::uint64_t permute(std::uint64_t bits, const Table<Size>& table) {
    // Result bit i is input bit `table[i]` - 1, so the table's size sets the width of the result.
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < Size; ++i)
        result |= ((bits >> (table[i] - 1)) & 1) << i;
    return result;
}

constexpr Table<64> inverseOf(const Table<64>& table) {
    Table<64> inverse{};
    // If `table[0]` is 58, bit 57 moves to bit 0, and `inverse[57]` becomes 1 to send it back. The
    // table must name each of 1 to 64 once.
    for (std::size_t i = 0; i < table.size(); ++i)
        inverse[table[i] - 1] = static_cast<std::uint8_t>(i + 1);
    return inverse;
}

/// A permutation of a whole block, worked out beforehand for every value of each group of four bits.
class BlockPermutation {
public:
    constexpr explicit BlockPermutation(const Table<64>& table) {
        // Bits move independently of each other, so the image of a block is the OR of the images
        // of its sixteen groups.
        for (std::size_t group = 0; group < 16; ++group)
            for (std::uint64_t value = 0; value < 16; ++value)
                images_[group][value] = permute(value << (4 * group), table);
    }

    std::uint64_t operator()(std::uint64_t block) const {
        std::uint64_t result = 0;
        for (const auto& images : images_) {
            result |= images[block & 15];
            block >>= 4;
        }
        return result;
    }

private:
    std::uint64_t images_[16][16]{};
};

/// The round function, with each S-box and the permutation after it joined into one table.
class RoundFunction {
public:
    constexpr RoundFunction() {
        for (std::size_t box = 0; box < 8; ++box) {
            for (std::uint64_t input = 0; input < 64; ++input) {
                // Input 33, binary 100001, becomes 48: the two outer bits choose row 3 and the
                // four inner ones column 0 of sixteen.
                const std::uint64_t value = cipher::tables::sBoxes[box][permute(input, columnThenRow)];
                outputs_[box][input] = permute(value << (4 * box), cipher::tables::roundPermutation);
            }
        }
    }

    std::uint32_t operator()(std::uint32_t half, std::uint64_t key) const {
        // The expansion E takes six neighbouring bits at every fourth position, starting one bit early.
        const std::uint64_t rotated = std::rotl(half, 1);
        // The copy in the upper half lets the last window wrap round: the eighth box reads bits 28
        // to 33, where 32 and 33 repeat 0 and 1.
        std::uint64_t window = rotated | rotated << 32;
        std::uint32_t result = 0;
        for (const auto& outputs : outputs_) {
            // The mask drops what belongs to later boxes; eight steps of six bits use up a 48-bit
            // round key.
            result |= outputs[(window ^ key) & 63];
            window >>= 4;
            key >>= 6;
        }
        return result;
    }

private:
    /// Turns six input bits into their position in an S-box.
    static constexpr Table<6> columnThenRow{5, 4, 3, 2, 6, 1};

    std::uint32_t outputs_[8][64]{};
};

constexpr BlockPermutation initialPermutation(cipher::tables::initialPermutation);
constexpr BlockPermutation finalPermutation(inverseOf(cipher::tables::initialPermutation));
constexpr RoundFunction roundFunction;

std::uint64_t blockAt(std::string_view bytes, std::size_t offset) {
    std::uint64_t block = 0;
    // `offset` must not exceed the size, or the unsigned difference wraps. Ten bytes at offset 8
    // give two bytes, and the upper six of the block stay zero.
    const std::size_t count = std::min(blockSize, bytes.size() - offset);
    for (std::size_t i = 0; i < count; ++i)
        block |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return block;
}

std::uint64_t rotatedKeyHalf(std::uint64_t half, int count) {
    return (half >> count | half << (keyHalfBits - count)) & keyHalfMask;
}

RoundKeys scheduleKeys(std::uint64_t key) {
    const std::uint64_t halves = permute(key, cipher::tables::keyChoice1);
    std::uint64_t low = halves & keyHalfMask;
    std::uint64_t high = halves >> keyHalfBits;
    RoundKeys keys{};
    for (std::size_t round = 0; round < keys.size(); ++round) {
        // Rotations add up from round to round, so the keys must be made in ascending order.
        low = rotatedKeyHalf(low, cipher::tables::keyRotations[round]);
        high = rotatedKeyHalf(high, cipher::tables::keyRotations[round]);
        keys[round] = permute(low | high << keyHalfBits, cipher::tables::keyChoice2);
    }
    return keys;
}

std::uint64_t runBlock(std::uint64_t block, const RoundKeys& keys, Direction direction) {
    block = initialPermutation(block);
    auto left = static_cast<std::uint32_t>(block);
    auto right = static_cast<std::uint32_t>(block >> 32);
    for (std::size_t round = 0; round < keys.size(); round += 2) {
        if (direction == Direction::Encipher) {
            left ^= roundFunction(right, keys[round]);
            right ^= roundFunction(left, keys[round + 1]);
        } else {
            // Undoes the enciphering steps last to first: the pair with keys 15 and 14 comes
            // first, the pair with 1 and 0 last.
            right ^= roundFunction(left, keys[15 - round]);
            left ^= roundFunction(right, keys[14 - round]);
        }
    }
    return finalPermutation(left | std::uint64_t{right} << 32);
}

} // namespace

DES_C::DES_C(std::string_view key) : first_(scheduleKeys(blockAt(key, 0))) {
    // Bytes after the sixteenth are ignored.
    if (key.size() > blockSize)
        second_ = scheduleKeys(blockAt(key, blockSize));
}

std::string DES_C::Des_Go(std::string_view bytes, Direction direction) const {
    const Direction opposite = direction == Direction::Encipher ? Direction::Decipher : Direction::Encipher;
    // Rounds up to whole blocks: 13 bytes give 16, and empty input gives an empty result.
    std::string result((bytes.size() + blockSize - 1) / blockSize * blockSize, '\0');
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockSize) {
        std::uint64_t block = runBlock(blockAt(bytes, offset), first_, direction);
        // The middle pass runs the other way, so deciphering mirrors enciphering exactly, and two
        // equal key halves would amount to a single pass.
        if (second_)
            block = runBlock(runBlock(block, *second_, opposite), first_, direction);
        for (std::size_t i = 0; i < blockSize; ++i)
            result[offset + i] = static_cast<char>(block >> (8 * i));
    }
    return result;
}

std::string cipher::encipher(std::string_view text) {
    return DES_C(build::cipherKey).Des_Go(text, Direction::Encipher);
}

std::string cipher::decipher(std::string_view bytes) {
    return DES_C(build::cipherKey).Des_Go(bytes, Direction::Decipher);
}

} // namespace sudoku
