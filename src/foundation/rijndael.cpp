/*
 * Enciphers and deciphers strings in place, chaining 32-byte blocks. The tables for both
 * directions are built at compile time, and the constructor expands the key into 15 round keys.
 * encipher runs FORWARD over those keys, and decipher runs BACKWARD over an inverted copy. Each
 * call starts its chain from iv_ and leaves the object unchanged, so calls do not depend on each
 * other. Padding is up to the caller.
 */
#include "foundation/rijndael.h"

#include <bit>
#include <cstring>
#include <utility>

#include "engine/error.h"

namespace quib {
namespace {

static_assert(std::endian::native == std::endian::little, "a block's bytes are copied straight into its columns");

using Block = Rijndael256::Block;
using Schedule = Rijndael256::Schedule;
using Word = std::uint32_t;

/// Multiplication in the cipher's field, GF(2^8).
constexpr Word times(Word a, Word b) {
    Word product = 0;
    // Each turn doubles `a` and folds an overflow out of bit 7 back in with 0x11b, while set bits
    // of `b` add the current `a` by XOR. times(0x80, 2) gives 0x100 ^ 0x11b = 0x1b.
    for (; b != 0; b >>= 1, a = a << 1 ^ (a & 0x80 ? 0x11b : 0)) {
        if (b & 1) product ^= a;
    }
    return product;
}

/// One way through the cipher: the byte substitution, the same merged with the column mix for a byte in each row, and
/// how many columns each row is shifted by.
struct Direction {
    std::array<std::uint8_t, 256> box{};
    std::array<std::array<Word, 256>, 4> mixed{};
    std::array<std::size_t, 4> shift{};

    // The arguments are one column of the mixing matrix, top row first. The matrix's other columns
    // are rotations of it, so each row's table is the first one rotated by whole bytes. The box
    // must be filled before this is called.
    constexpr void mixWith(Word a, Word b, Word c, Word d) {
        for (std::size_t i = 0; i < box.size(); ++i) {
            const Word s = box[i];
            const Word column = times(s, a) | times(s, b) << 8 | times(s, c) << 16 | times(s, d) << 24;
            for (int row = 0; row < 4; ++row) mixed[row][i] = std::rotl(column, 8 * row);
        }
    }
};

constexpr Direction FORWARD = [] {
    Direction way{.shift = {0, 1, 3, 4}};
    // Zero has no inverse and the loop below does not reach it, so its entry is set by hand.
    way.box[0] = 0x63;
    // 3 generates the field and 0xf6 is its inverse, so the two walk through every element and its inverse.
    for (Word i = 0, x = 1, inverse = 1; i < 255; ++i, x = times(x, 3), inverse = times(inverse, 0xf6)) {
        const auto b = static_cast<std::uint8_t>(inverse);
        // The rotations act on eight bits. For x = 1 the inverse is 1, and 0x1f ^ 0x63 gives 0x7c.
        way.box[x] = b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
    }
    way.mixWith(2, 1, 1, 3);
    return way;
}();

constexpr Direction BACKWARD = [] {
    // Each shift is 8 minus the forward one, modulo 8, so the two cancel out.
    Direction way{.shift = {0, 7, 5, 4}};
    // The forward box is one-to-one, so swapping index and value fills every entry.
    for (std::size_t i = 0; i < way.box.size(); ++i) way.box[FORWARD.box[i]] = static_cast<std::uint8_t>(i);
    way.mixWith(14, 9, 13, 11);
    return way;
}();

constexpr std::size_t byteOf(Word column, std::size_t row) {
    return column >> 8 * row & 0xff;
}

Word substitute(Word column) {
    Word result = 0;
    for (std::size_t row = 0; row < 4; ++row) result |= Word{FORWARD.box[byteOf(column, row)]} << 8 * row;
    return result;
}

Block operator^(Block a, const Block& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

template <const Direction& WAY, bool MIX>
Block applyRound(const Block& state, Block key) {
#pragma GCC unroll 8
    for (std::size_t column = 0; column < 8; ++column) {
#pragma GCC unroll 4
        for (std::size_t row = 0; row < 4; ++row) {
            // Shifting the rows is done by choosing the source column: going forward, row 3 of
            // column 6 comes from column (6 + 4) % 8 = 2.
            const std::size_t byte = byteOf(state[(column + WAY.shift[row]) % 8], row);
            // `key` is a copy that also gathers the result, so the round key is already mixed in
            // when the loops end.
            key[column] ^= MIX ? WAY.mixed[row][byte] : Word{WAY.box[byte]} << 8 * row;
        }
    }
    return key;
}

template <const Direction& WAY>
Block applyRounds(Block state, const Schedule& keys) {
    state = state ^ keys.front();
    for (int i = 1; i < Rijndael256::ROUNDS; ++i) state = applyRound<WAY, true>(state, keys[i]);
    // The last round leaves out the column mix, which is why it stands outside the loop.
    return applyRound<WAY, false>(state, keys.back());
}

/// The keys in reverse, the inner ones unmixed, so that deciphering has the same shape as enciphering.
Schedule inverted(const Schedule& keys) {
    Schedule inverse;
    std::copy(keys.rbegin(), keys.rend(), inverse.begin());
    // The first and last keys stay as they are because no column mix lies between them and the
    // ends of the cipher.
    for (int i = 1; i < Rijndael256::ROUNDS; ++i) {
        for (Word& column : inverse[i]) {
            // BACKWARD.mixed undoes the byte substitution as well as the mix. Substituting first
            // cancels that part and leaves the inverse mix alone.
            const Word boxed = substitute(std::exchange(column, 0));
            for (std::size_t row = 0; row < 4; ++row) column ^= BACKWARD.mixed[row][byteOf(boxed, row)];
        }
    }
    return inverse;
}

Block load(const char* bytes) {
    Block block;
    // Copying avoids any demand on the alignment of the string's bytes.
    std::memcpy(block.data(), bytes, sizeof block);
    return block;
}

/// Replaces each block of `bytes` by what `transform` makes of it.
template <class Transform>
void eachBlock(std::string& bytes, Transform transform) {
    // The size is checked before anything is written, so a failure leaves the bytes as they were.
    // An empty string passes and stays empty.
    if (bytes.size() % sizeof(Block) != 0) fail("{} bytes are not a whole number of cipher blocks", bytes.size());
    for (std::size_t offset = 0; offset < bytes.size(); offset += sizeof(Block)) {
        const Block result = transform(load(&bytes[offset]));
        std::memcpy(&bytes[offset], result.data(), sizeof result);
    }
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key, std::string_view iv) {
    if (key.size() != BLOCK_BYTES || iv.size() != BLOCK_BYTES) fail("a cipher key and its vector are 32 bytes each");
    iv_ = load(iv.data());
    keys_[0] = load(key.data());
    Word constant = 1;
    // The round constant doubles in the field: 1, 2, 4 up to 128, and then 0x1b in the ninth
    // round.
    for (int i = 1; i <= ROUNDS; ++i, constant = times(constant, 2)) {
        // The rotation moves each byte of the last column up one row and the top one to the
        // bottom; the constant then goes into the top row.
        Word last = substitute(std::rotr(keys_[i - 1].back(), 8)) ^ constant;
        for (std::size_t column = 0; column < 8; ++column) {
            // Each column is the same column of the previous key XORed with the column just made.
            // Column 4 substitutes that one first, an extra step that belongs to 256-bit keys.
            last = keys_[i][column] = keys_[i - 1][column] ^ (column == 4 ? substitute(last) : last);
        }
    }
}

void Rijndael256::encipher(std::string& bytes) const {
    Block chain = iv_;
    // The assignment keeps each enciphered block as the chain for the next, so the blocks have to
    // be handled in order.
    eachBlock(bytes, [&](const Block& plain) { return chain = applyRounds<FORWARD>(plain ^ chain, keys_); });
}

void Rijndael256::decipher(std::string& bytes) const {
    const Schedule keys = inverted(keys_);
    Block chain = iv_;
    // The exchange yields the previous enciphered block and stores this one for the next turn.
    // `secret` refers to a loaded copy, so overwriting the string does not disturb the chain.
    eachBlock(bytes,
              [&](const Block& secret) { return applyRounds<BACKWARD>(secret, keys) ^ std::exchange(chain, secret); });
}

}  // namespace quib
