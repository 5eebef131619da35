#include "engine/kept_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/error.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

/// What SQLite keeps beside a file in write-ahead mode, and finds by the file's name.
constexpr std::string_view COMPANIONS[] = {"-wal", "-shm"};

bool taken(const fs::path& path) {
    std::error_code absent;
    return fs::symlink_status(path, absent).type() != fs::file_type::not_found;
}

}  // namespace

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

std::string KeptFile::setAsideDatabase(const std::string& file, DateTime when) {
    const fs::path path(file);
    const std::string kept =
        freePath(path.parent_path(), path.stem().string(), "damaged", when, path.extension().string());
    std::vector<std::pair<std::string, std::string>> moved;
    const auto move = [&](const std::string& from, const std::string& to) {
        std::error_code error;
        fs::rename(from, to, error);
        if (!error) {
            moved.emplace_back(from, to);
            return;
        }
        const std::string reason = error.message();
        // Undone, so that no journal is parted from its file, or played into a fresh one.
        for (const auto& [back, away] : moved) fs::rename(away, back, error);
        fail("{} cannot be moved out of the way: {}", from, reason);
    };
    move(file, kept);
    for (const std::string_view companion : COMPANIONS) {
        const std::string journal = file + std::string(companion);
        if (taken(journal)) move(journal, kept + std::string(companion));
    }
    return kept;
}

}  // namespace quib
