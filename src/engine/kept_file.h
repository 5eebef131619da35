#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

namespace quib {

/// A file that the game could not use, moved out of its way but kept byte for byte for whoever wants it back.
class KeptFile {
public:
    /// A free path in `folder` that says what was kept and when: `STEM-WHAT-20261229-141000EXTENSION`, with "-2",
    /// "-3" and so on after the time when that is taken.
    static std::string freePath(const std::string& folder, std::string_view stem, std::string_view what, DateTime when,
                                std::string_view extension);
    /// A file that `freePath` named at any time and that holds exactly these bytes, if there is one.
    static std::optional<std::string> findCopy(const std::string& folder, std::string_view stem, std::string_view what,
                                               std::string_view extension, std::string_view bytes);

    /// Renames a SQLite file that cannot be used, with its "-wal" and "-shm", so that a fresh one can take its place:
    /// "prefs.db" becomes "prefs-damaged-20261229-141000.db", which opens with its own journal. The file may be gone
    /// already and its journals not. Returns the new path. Throws, naming the file, when it cannot be moved; what was
    /// there then stays under its own name.
    static std::string setAsideDatabase(const std::string& file, DateTime when);
    /// The first half of `setAsideDatabase`: gives the file and its journals their kept names as well, and returns the
    /// kept path. Throws when it cannot, having changed nothing.
    static std::string linkDatabase(const std::string& file, DateTime when);
    /// The second half: takes the file and then its journals away from their own names, which only a kept copy
    /// may then hold.
    static void unlinkDatabase(const std::string& file);

    /// Whether something of any kind has that name. An error other than its absence is thrown, rather than taken for
    /// either answer.
    static bool taken(const std::string& path);

    /// Notes a path that now holds what the game could not use.
    static void noteKept(const std::string& path);
    /// Every path kept since the start began, so that a start that stops can still say where they went.
    static const std::vector<std::string>& keptPaths();
    /// Begins a start.
    static void forgetKeptPaths();
    /// `reason`, followed by a line for each kept path.
    static std::string withKeptPaths(const std::string& reason);
};

}  // namespace quib
