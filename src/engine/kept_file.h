#pragma once

#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace quib {

/// A file that the game could not use, moved out of its way but kept byte for byte for whoever wants it back.
class KeptFile {
public:
    /// A free path in `folder` that says what was kept and when: `STEM-WHAT-20261229-141000EXTENSION`, with "-2",
    /// "-3" and so on after the time when that is taken.
    static std::string freePath(const std::string& folder, std::string_view stem, std::string_view what, DateTime when,
                                std::string_view extension);

    /// Renames a SQLite file that cannot be used, with its "-wal" and "-shm", so that a fresh one can take its place:
    /// "prefs.db" becomes "prefs-damaged-20261229-141000.db", which opens with its own journal. The file may be gone
    /// already and its journals not. Returns the new path. Throws, naming the file, when it cannot be moved; what was
    /// there then stays under its own name.
    static std::string setAsideDatabase(const std::string& file, DateTime when);
};

}  // namespace quib
