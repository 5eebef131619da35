#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/settings.h"

namespace quib {

/// What the command line and the settings file say.
struct Options {
    /// Empty for the user's own folders.
    std::string dataDir;
    Settings settings;
};

/// A flag that only one of the programs has.
struct ExtraFlag {
    const char* name;
    std::string& value;
    const char* help;
};

/// Nothing when `--help` was asked for and has been printed. A bad flag or settings file throws.
std::optional<Options> parseOptions(int argc, const char* const* argv, const char* description,
                                    const std::vector<ExtraFlag>& extras = {});

}  // namespace quib
