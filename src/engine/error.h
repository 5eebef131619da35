#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace quib {

[[noreturn]] void throwError(const std::string& message);

/// Throws a `std::runtime_error`. The message names the resource, row, column or key at fault.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throwError(fmt::format(format, std::forward<Args>(args)...));
}

/// A file that can be reached but whose contents are not what they should be, so that only a fresh one would serve.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void writeLog(const std::string& line);

/// Writes a line to the developer's log. Never pass it a key or a password.
template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log somewhere else than standard error; an empty function sends it back.
void redirectLog(std::function<void(const std::string&)> sink);

}  // namespace quib
