/*
 * Error and log helpers funnel through here: throwError raises every message as a runtime_error,
 * while writeLog hands lines to the one shared sink, or to stderr while that is empty.
 */
#include "engine/error.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/ref.h"

namespace quib {
namespace {

std::function<void(const std::string&)> log_sink;

}  // namespace

void throwError(const std::string& message) {
    throw std::runtime_error(message);
}

void throwNullRef(const std::type_info& pointer) {
    // The demangled name is a malloc'd buffer, hence free; a null result falls back to the raw
    // name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointer.name(), nullptr, nullptr, nullptr), &std::free);
    fail("a {} is missing or has been destroyed", name ? name.get() : pointer.name());
}

void writeLog(const std::string& line) {
    if (log_sink) {
        log_sink(line);
    } else {
        std::fprintf(stderr, "quib: %s\n", line.c_str());
    }
}

void redirectLog(std::function<void(const std::string&)> sink) {
    log_sink = std::move(sink);
}

}  // namespace quib
