/*
 * Keeps data in files, in preferences and in folders. File writes go through replaceFile, which
 * creates the folder and swaps in a finished draft, and whole-file reads go through readFile.
 * saveD pairs with loadD through a length prefix, and saveText with loadText through a byte order
 * mark, so a file has to be read by the partner of what wrote it. A missing file is an error to
 * loadD but an empty optional to loadText.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/error.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";
/// A length prefix has seven bits a byte, lowest first; this bit says that another byte follows.
constexpr unsigned MORE = 0x80;
// Five groups of seven bits make 35, enough for any 32-bit length.
constexpr std::size_t LONGEST_PREFIX = 5;

std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    // On Linux a stream can open a directory, so the open alone does not prove that there is a
    // file to read.
    if (!file || !MyWork::isDFile(path)) return std::nullopt;
    std::ostringstream contents;
    // An empty file sets the fail bit on `contents`, but str() still gives an empty string, so it
    // is told apart from a missing file.
    contents << file.rdbuf();
    return contents.str();
}

/// Writes beside the file and renames, so that the file is always whole.
void replaceFile(const std::string& path, const std::string& bytes) {
    MyWork::directoryAuto(path);
    // The draft lies in the same folder because a rename cannot cross file systems.
    const std::string draft = path + ".tmp";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) fail("{} cannot be written", path);
    // fflush hands the bytes to the system and fsync puts them on the disk. Both come before the
    // rename, or a power cut could leave the real name on a partial file.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed whatever happened before, and the rename is
    // reached only when everything else succeeded.
    if (std::fclose(file) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        fail("{} cannot be written", path);
    }
    // The new name lasts only once its folder is on the disk too.
    const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

void MyWork::savePref(std::string_view name, std::string_view text) {
    world().prefs.set(name, text);
}

std::string MyWork::loadPref(std::string_view name) {
    return world().prefs.get(name);
}

void MyWork::deletePref(std::string_view name) {
    world().prefs.remove(name);
}

void MyWork::deletePref() {
    world().prefs.clear();
}

// loadPrefAngo undoes this with the same key and vector, so changing either one cuts off the
// values saved before.
void MyWork::savePrefAngo(std::string_view name, std::string_view text) const {
    savePref(name, ango(text, savePrefAngo_key, savePrefAngo_iv));
}

std::string MyWork::loadPrefAngo(std::string_view name) const {
    return hukugo(loadPref(name), savePrefAngo_key, savePrefAngo_iv);
}

std::string MyWork::getDPathCache(const std::string& name) {
    return world().folders.cache + "/" + name;
}

std::string MyWork::getDPath(const std::string& path) {
    return world().device.isPhone() ? world().folders.data + "/" + path : path;
}

void MyWork::saveD(const std::string& path, std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // Each turn emits the low seven bits with the MORE bit set; the cast drops the higher ones. A
    // length of 300 becomes the bytes 0xAC 0x02, which loadD reads back as 44 + 2 * 128.
    for (; length >= MORE; length >>= 7) bytes += static_cast<char>(length | MORE);
    bytes += static_cast<char>(length);
    replaceFile(path, bytes.append(text));
}

std::string MyWork::loadD(const std::string& path) {
    const auto bytes = readFile(path);
    if (!bytes) fail("{} cannot be read", path);
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < std::min(bytes->size(), LONGEST_PREFIX); ++i) {
        const auto byte = static_cast<unsigned char>((*bytes)[i]);
        length |= std::uint64_t{byte & ~MORE} << 7 * i;
        if (byte & MORE) continue;
        // The length may not exceed what follows the prefix. Bytes left over after the text are
        // ignored, and an empty file or an unending prefix also ends in the failure below.
        if (length > bytes->size() - (i + 1)) break;
        return repairUtf8(std::string_view(*bytes).substr(i + 1, length));
    }
    fail("{} is shorter than it says", path);
}

void MyWork::saveText(const std::string& path, std::string_view text) {
    replaceFile(path, std::string(BYTE_ORDER_MARK).append(text));
}

void MyWork::saveBytes(const std::string& path, std::string_view bytes) {
    replaceFile(path, std::string(bytes));
}

std::optional<std::string> MyWork::loadText(const std::string& path) {
    auto text = readFile(path);
    if (!text) return std::nullopt;
    // The mark is optional here, so plain UTF-8 files load too.
    if (text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
    return repairUtf8(*text);
}

bool MyWork::isDFile(const std::string& path) {
    // With an error code the query does not throw for a path that cannot be examined; it answers
    // false.
    std::error_code absent;
    return fs::is_regular_file(path, absent);
}

void MyWork::deleteDFile(const std::string& path) {
    if (isDFile(path)) fs::remove(path);
}

bool MyWork::isDDirectory(const std::string& path) {
    std::error_code absent;
    return fs::is_directory(path, absent);
}

void MyWork::directory(const std::string& path) {
    fs::create_directories(path);
}

void MyWork::directoryAuto(const std::string& path) {
    // A bare file name has no parent, and then there is no folder to create.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) directory(folder);
}

}  // namespace quib
