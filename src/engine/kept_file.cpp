#include "engine/kept_file.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/error.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

/// What this start has kept, in order. Files are kept on the main thread only.
std::vector<std::string> keptThisStart;

/// What SQLite keeps beside a file in write-ahead mode, and finds by the file's name.
constexpr std::string_view COMPANIONS[] = {"-wal", "-shm"};

}  // namespace

bool KeptFile::taken(const std::string& path) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::not_found) return false;
    if (error) fail("{} cannot be looked at: {}", path, error.message());
    return true;
}

std::string KeptFile::freePath(const std::string& folder, std::string_view stem, std::string_view what, DateTime when,
                               std::string_view extension) {
    const DateTime::Fields t = when.fields();
    const std::string base = fmt::format("{}/{}-{}-{:04}{:02}{:02}-{:02}{:02}{:02}", folder, stem, what, t.year,
                                         t.month, t.day, t.hour, t.minute, t.second);
    for (int number = 1;; ++number) {
        std::string path = number == 1 ? base : fmt::format("{}-{}", base, number);
        path.append(extension);
        // A database's journals must not meet another file's either.
        const auto free = [&](std::string_view companion) { return !taken(path + std::string(companion)); };
        if (!taken(path) && std::ranges::all_of(COMPANIONS, free)) return path;
    }
}

std::optional<std::string> KeptFile::findCopy(const std::string& folder, std::string_view stem, std::string_view what,
                                              std::string_view extension, std::string_view bytes) {
    const std::string start = fmt::format("{}-{}-", stem, what);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(start) || !name.ends_with(extension) || !entry.is_regular_file(error)) continue;
        if (entry.file_size(error) != bytes.size()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string held{std::istreambuf_iterator<char>(file), {}};
        if (file && held == bytes) return entry.path().string();
    }
    if (error) fail("{} cannot be looked through: {}", folder, error.message());
    return std::nullopt;
}

std::string KeptFile::setAsideDatabase(const std::string& file, DateTime when) {
    const std::string kept = linkDatabase(file, when);
    noteKept(kept);
    unlinkDatabase(file);
    return kept;
}

std::string KeptFile::linkDatabase(const std::string& file, DateTime when) {
    const fs::path path(file);
    const std::string kept =
        freePath(path.parent_path(), path.stem().string(), "damaged", when, path.extension().string());
    std::vector<std::string> ends{""};
    ends.insert(ends.end(), std::begin(COMPANIONS), std::end(COMPANIONS));
    std::erase_if(ends, [&](const std::string& end) { return !taken(file + end); });

    // Each file has its kept name before any loses its own, so that a refusal or a crash on the way loses nothing.
    for (auto end = ends.begin(); end != ends.end(); ++end) {
        if (::link((file + *end).c_str(), (kept + *end).c_str()) == 0) continue;
        const int error = errno;
        for (auto made = ends.begin(); made != end; ++made) ::unlink((kept + *made).c_str());
        fail("{} cannot be kept as {}: {}", file + *end, kept + *end, std::strerror(error));
    }
    return kept;
}

void KeptFile::unlinkDatabase(const std::string& file) {
    // The file goes first: journals left behind without it are judged damaged in their turn, whereas the file left
    // without its journal could pass for a sound one that has forgotten its last writes.
    for (const std::string_view end : {std::string_view(), COMPANIONS[0], COMPANIONS[1]}) {
        const std::string path = file + std::string(end);
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            fail("{} cannot be moved out of the way: {}", path, std::strerror(errno));
        }
    }
}

void KeptFile::noteKept(const std::string& path) {
    keptThisStart.push_back(path);
}

const std::vector<std::string>& KeptFile::keptPaths() {
    return keptThisStart;
}

void KeptFile::forgetKeptPaths() {
    keptThisStart.clear();
}

std::string KeptFile::withKeptPaths(const std::string& reason) {
    std::string text = reason;
    for (const std::string& path : keptThisStart) {
        text += fmt::format("\nBefore that, what could not be used was kept as {}", path);
    }
    return text;
}

}  // namespace quib
