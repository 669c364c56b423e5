/*
 * Checks the DES cipher against fixed results, then by enciphering and deciphering again, and last
 * by building the long-key form from single passes.
 */
#include "services/cipher/cipher.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

using enum DES_C::Direction;

std::string hex(std::string_view bytes) {
    std::string text;
    // The byte has to be unsigned: a negative char would index before the start of the digits.
    for (const unsigned char byte : bytes)
        text += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    return text;
}

TEST(Cipher, MatchesIndependentlyComputedValues) {
    const DES_C des("NineBy9!");
    // One character fills a block of 8 bytes, eight characters also give just one, and the eleven
    // below give two.
    EXPECT_EQ(hex(des.Des_Go("0", Encipher)), "3b3ff14e2dbdb6cf");
    EXPECT_EQ(hex(des.Des_Go("12345678", Encipher)), "f0a60b5e17a38df8");
    EXPECT_EQ(hex(des.Des_Go("0 0 0 0 0 0", Encipher)), "fa24fe05f37c3619c37578639f584fcd");
}

TEST(Cipher, DecipheringRestoresTheTextFilledToWholeBlocks) {
    std::string text;
    for (int length = 0; length < 300; ++length) {
        std::string filled = text;
        // Rounds up to whole blocks with zero bytes: 13 becomes 16, while 0 and 8 stay.
        // Deciphering cannot tell this filling from the text, so the filled text is what comes
        // back.
        filled.resize((text.size() + 7) / 8 * 8);
        ASSERT_EQ(cipher::decipher(cipher::encipher(text)), filled);
        // As 37 is odd, the first 256 steps append every byte value once, zero included.
        text += static_cast<char>(length * 37);
    }
}

TEST(Cipher, ALongKeyMakesThreePasses) {
    const DES_C first("NineBy9!"), second("more"), both("NineBy9!more");
    const std::string text = "sixteen letters.";
    const std::string bytes = both.Des_Go(text, Encipher);
    // Read from the inside out: encipher with the first eight characters of the key, decipher with
    // the rest, and encipher with the first eight again.
    EXPECT_EQ(bytes, first.Des_Go(second.Des_Go(first.Des_Go(text, Encipher), Decipher), Encipher));
    // The text has exactly 16 characters, so it comes back without filling.
    EXPECT_EQ(both.Des_Go(bytes, Decipher), text);
}

} // namespace
} // namespace sudoku
