#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quib {

/// The Rijndael cipher with a 256-bit block and a 256-bit key, in CBC mode. AES is its 128-bit-block sibling.
class Rijndael256 {
public:
    static constexpr std::size_t BLOCK_BYTES = 32;

    /// Both are 32 bytes.
    Rijndael256(std::string_view key, std::string_view iv);

    /// In place; the length must be a whole number of blocks.
    void encipher(std::string& bytes) const;
    void decipher(std::string& bytes) const;

    /// Eight columns of four bytes, the top row in the lowest byte.
    using Block = std::array<std::uint32_t, 8>;
    static constexpr int ROUNDS = 14;
    using Schedule = std::array<Block, ROUNDS + 1>;

private:
    Schedule keys_;
    Block iv_;
};

}  // namespace quib
