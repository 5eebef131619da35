/*
 * Turns text into Base64 ciphertext and back, and makes digests and keys. `ango` pads, enciphers
 * and encodes; `hukugo` decodes, deciphers and repairs the UTF-8, and leaves the padding to its
 * caller. Both need the same key and IV. Ciphertexts and plain records share one strict Base64
 * decoder.
 */
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <cstring>

#include "engine/error.h"
#include "engine/utf8.h"
#include "foundation/my_work.h"
#include "foundation/rijndael.h"
#include "foundation/settings.h"

namespace quib {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

MyWork::MyWork() : savePrefAngo_key(settings.defaultKey), savePrefAngo_iv(settings.defaultIv) {}

void MyWork::setAngo32(std::string key, std::string iv) {
    savePrefAngo_key = std::move(key);
    savePrefAngo_iv = std::move(iv);
}

std::string MyWork::toBase64(std::string_view bytes) {
    // Four digits for each three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. The zero that
    // `EVP_EncodeBlock` adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string MyWork::fromBase64(std::string_view text) {
    // Other writers break their lines.
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);

    std::string bytes(digits.size() / 4 * 3, '\0');
    // Demands whole groups of four and at most two '=', all at the end. Without any '=', `find`
    // returns npos, which passes the third test.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < digits.size() - padding ||
        EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        fail("the text is not Base64");
    }
    // `EVP_DecodeBlock` counts padding as zero bytes: "QQ==" gives three, and two are cut off.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

void MyWork::decodeInto(std::string_view base64, void* object, std::size_t size) {
    const std::string bytes = fromBase64(base64);
    // The copy below fills the whole record, so the count must match exactly.
    if (bytes.size() != size) fail("the text holds {} bytes, and the record has {}", bytes.size(), size);
    std::memcpy(object, bytes.data(), size);
}

std::string MyWork::ango(std::string_view d, std::string_view prm_key, std::string_view prm_iv) {
    constexpr std::size_t BLOCK = Rijndael256::BLOCK_BYTES;
    std::string bytes(d);
    // Rounds up to whole blocks with zero bytes: 33 bytes become 64, while 32 stay 32.
    bytes.resize((bytes.size() + BLOCK - 1) / BLOCK * BLOCK);
    Rijndael256(prm_key, prm_iv).encipher(bytes);
    return toBase64(bytes);
}

std::string MyWork::hukugo(std::string_view d, std::string_view prm_key, std::string_view prm_iv) {
    std::string bytes = fromBase64(d);
    Rijndael256(prm_key, prm_iv).decipher(bytes);
    return repairUtf8(bytes);
}

std::string MyWork::hash(std::string_view data, std::string_view salt) {
    const std::string joined = std::string(data).append(salt);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytesOf(joined), joined.size(), digest.data());
    std::string hex;
    for (const unsigned byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string MyWork::hashToString(std::string_view text) {
    std::string hex(text);
    std::erase_if(hex, [](char c) { return !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f'); });
    return hex;
}

std::string MyWork::makeKey32() {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view PUNCTUATION = "!#$%&()*+,-./:;<=>?@[]^_{|}~";
    constexpr std::string_view DIGITS = "0123456789";
    std::string key;
    while (key.size() < Rijndael256::BLOCK_BYTES) {
        // The second roll happens only if the first fails, so the kinds come up in about 33, 22
        // and 45 of 100 cases.
        const std::string_view kind = kakuritu(33) ? LETTERS : kakuritu(33) ? PUNCTUATION : DIGITS;
        key += kind[random(static_cast<int>(kind.size()))];
    }
    return key;
}

}  // namespace quib
