#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace quib::server {

/// The HTTP statuses that a request can be turned down with.
enum class Status {
    BAD_REQUEST = 400,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    METHOD_NOT_ALLOWED = 405,
    LENGTH_REQUIRED = 411,
    TOO_LARGE = 413,
    UNSUPPORTED_TYPE = 415,
    SERVER_ERROR = 500,
};

/// Thrown at a request that is itself at fault, before it has changed anything.
struct Refusal {
    Status status;
    /// Goes back to the client, so it never quotes what the client sent.
    std::string reason;
};

/// A database file whose contents are not sound, or are not ours. Only a fresh file would serve.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `std::runtime_error` for a fault on the server's side. Only the operator reads the message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quib::server
