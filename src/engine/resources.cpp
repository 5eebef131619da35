/*
 * Finds pictures, sheets, sounds, texts and prefabs by their path, looking among the entries
 * already known before turning to the folder. For pictures only the header is read here, to learn
 * the size. Paths that lead to nothing are gathered in `missing_`; most kinds then give an empty
 * result, while a missing text throws.
 */
#include "engine/resources.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/error.h"

namespace quib {
namespace {

// The signature, the start of the first chunk, and then the width at byte 16 and the height at
// byte 20, four bytes each.
constexpr std::size_t PNG_HEADER_LENGTH = 24;

std::optional<Vec2> pngSize(std::string_view header) {
    if (header.size() < PNG_HEADER_LENGTH || !header.starts_with("\x89PNG")) return std::nullopt;
    const auto bigEndian = [&](std::size_t offset) {
        std::uint32_t value = 0;
        // The highest byte comes first: 0, 0, 1, 0 makes 256. The bytes are read as unsigned, or
        // those above 127 would turn negative.
        for (const unsigned char byte : header.substr(offset, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    return Vec2{bigEndian(16), bigEndian(20)} / Picture::PIXELS_PER_UNIT;
}

}  // namespace

std::string Resources::fileOf(const std::string& path, const char* extension) const {
    // Such a path could climb out of the folder, so it gets no file name.
    if (path.find("..") != std::string::npos) return {};
    return folder_ + "/" + path + extension;
}

Sprite Resources::sprite(const std::string& path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return Sprite(&known->second);

    const std::string file = fileOf(path, ".png");
    // If the file cannot be opened, the zeros stay and fail the signature check.
    std::string header(PNG_HEADER_LENGTH, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), PNG_HEADER_LENGTH);
    const auto size = pngSize(header);
    if (!size) {
        missing_.insert(path);
        return {};
    }
    std::string draft = fileOf("drafts/" + path, ".png");
    if (std::error_code absent; !std::filesystem::is_regular_file(draft, absent)) draft.clear();
    return Sprite(&(pictures_[path] = {.path = path, .file = file, .draft = draft, .size = *size}));
}

const std::vector<Sprite>& Resources::sheet(const std::string& path) {
    // The entry is made before the folder is read, so a sheet that is absent is remembered as
    // empty and not looked for again.
    const auto [entry, is_new] = sheets_.try_emplace(path);
    auto& sprites = entry->second;
    if (!is_new) return sprites;

    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(fileOf(path, ""), absent)) {
        const std::string name = file.path().stem();
        std::uint16_t index = 0;
        // Digits at the start are enough: "03-run" has index 3. A name without them, or a number
        // above 65535, is refused.
        if (std::from_chars(name.data(), name.data() + name.size(), index).ec != std::errc{}) {
            fail("{}/{}: a sheet's pictures must start with their index", path, name);
        }
        // Files come in no particular order, so the list grows to fit the highest index so far.
        // Indices without a file stay as empty sprites.
        if (index >= sprites.size()) sprites.resize(index + 1);
        sprites[index] = sprite(path + "/" + name);
    }
    if (sprites.empty()) missing_.insert(path);
    return sprites;
}

Sprite Resources::spriteFromBytes(std::string png) {
    const auto size = pngSize(png);
    if (!size) return {};
    return Sprite(&downloads_.emplace_back(Picture{.path = "download", .bytes = std::move(png), .size = *size}));
}

const Sound* Resources::sound(const std::string& path) {
    if (const auto known = sounds_.find(path); known != sounds_.end()) return &known->second;

    const std::string file = fileOf(path, ".ogg");
    if (std::error_code absent; !std::filesystem::is_regular_file(file, absent)) {
        missing_.insert(path);
        return nullptr;
    }
    // The caller gets a pointer to the stored entry, so entries must not be removed while it is in
    // use.
    return &(sounds_[path] = {path, file});
}

std::string Resources::text(const std::string& path) {
    if (const auto known = texts_.find(path); known != texts_.end()) return known->second;

    const std::ifstream file(fileOf(path, ".txt"), std::ios::binary);
    if (!file) {
        missing_.insert(path);
        fail("the resource {} is missing from {}", path, folder_);
    }
    // What is read here is not added to `texts_`, so the next call reads the file again.
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Prefabs come only from `prefabs_`, never from the folder.
Prefab Resources::prefab(const std::string& path) {
    if (const auto known = prefabs_.find(path); known != prefabs_.end()) return known->second;
    missing_.insert(path);
    return {};
}

}  // namespace quib
