// A library to preload into a program, so that reads of one file fail as a dying disk's do:
//   LD_PRELOAD=libfailing-reads.so FAILING_READS_FILE=/path/to/file FAILING_READS_FROM=4096 program
// makes every read, pread and pread64 of that file that reaches the offset fail with EIO.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Whether a read of `count` bytes of the descriptor at `offset` reaches the failing part of the file.
bool fails(int descriptor, off_t offset, size_t count) {
    const char* file = std::getenv("FAILING_READS_FILE");
    const char* from = std::getenv("FAILING_READS_FROM");
    if (!file || !from || count == 0) return false;
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length < 0) return false;
    path[length] = '\0';
    return std::strcmp(path, file) == 0 && offset + static_cast<off_t>(count) > std::atoll(from);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t read(int descriptor, void* buffer, size_t count) {
    static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    if (fails(descriptor, lseek(descriptor, 0, SEEK_CUR), count)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, buffer, count);
}

ssize_t pread(int descriptor, void* buffer, size_t count, off_t offset) {
    static const auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    if (fails(descriptor, offset, count)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, buffer, count, offset);
}

ssize_t pread64(int descriptor, void* buffer, size_t count, off64_t offset) {
    static const auto real = next<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    if (fails(descriptor, offset, count)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, buffer, count, offset);
}
}
