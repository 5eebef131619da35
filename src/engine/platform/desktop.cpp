/*
 * Answers the engine's questions about a Linux desktop: the local time, the device's facts, where
 * the assets lie and which folders hold the player's files. Most facts are read from the
 * environment, from /proc or from system calls. `DataFolder` makes its folders first and then
 * locks the data folder, and holds that lock until it is destroyed.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/error.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string languageName() {
    // In the order that POSIX gives them, where the first that is not empty decides: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) return locale.starts_with("ja") ? "Japanese" : "English";
    }
    return "English";
}

/// True when a network interface other than the loopback is up and has these flags too.
bool hasInterface(unsigned flags) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const unsigned wanted = flags | IFF_UP | IFF_RUNNING;
    bool found = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // The loopback bit is in the mask but not in `wanted`, so an interface that has it can
        // never compare equal.
        found |= (each->ifa_flags & (wanted | IFF_LOOPBACK)) == wanted;
    }
    freeifaddrs(first);
    return found;
}

long residentKilobytes() {
    long total_pages = 0;
    long resident_pages = 0;
    // The file counts in pages: 1000 resident pages of 4096 bytes make 4000 kilobytes. If it
    // cannot be read, the answer is 0.
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Stable for the machine, without giving its own id away.
std::string uniqueId() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>{}("quib" + machine));
}

std::string xdgFolder(const char* variable, const char* under_home) {
    // The XDG specification has relative paths ignored, so those fall back to the home folder like
    // an unset variable.
    if (const std::string base = environment(variable); base.starts_with('/')) return base + "/quib";
    const std::string home = environment("HOME");
    if (home.empty()) fail("HOME is not set; name a folder with --data-dir");
    return home + under_home + "/quib";
}

}  // namespace

DateTime SystemClock::now() const {
    timespec utc{};
    clock_gettime(CLOCK_REALTIME, &utc);
    // Shifting the seconds by the offset makes the count from 1970 come out as local wall time; at
    // UTC+9 that adds 32400.
    const auto seconds = static_cast<double>(utc.tv_sec + utcOffsetSeconds());
    return DateTime({.year = 1970}).plusSeconds(seconds + static_cast<double>(utc.tv_nsec) / 1e9);
}

int SystemClock::utcOffsetSeconds() const {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    // Seconds east of UTC, with daylight saving included when it is in force.
    return static_cast<int>(local.tm_gmtoff);
}

Device desktopDevice() {
    // The network, tunnel and memory entries are functions, so each call looks at the machine
    // afresh. A point-to-point interface is what counts as a tunnel.
    return {.language = languageName(),
            .appVersion = QUIB_VERSION,
            .uniqueId = uniqueId(),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .network = [] { return hasInterface(0) ? Device::Network::LOCAL : Device::Network::NONE; },
            .hasTunnel = [] { return hasInterface(IFF_POINTOPOINT); },
            .usedKilobytes = residentKilobytes,
            .openUrl =
                [](const std::string& url) {
                    if (SDL_OpenURL(url.c_str()) != 0) logLine("no browser: {}", SDL_GetError());
                }};
}

std::string findAssets() {
    // Follows the running program itself, so the current folder does not matter. A program in
    // /usr/bin looks in /usr/bin/assets and then in /usr/share/quib/assets.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {beside / "assets", beside.parent_path() / "share/quib/assets"}) {
        // The font marks a complete folder. With an error code, a folder that cannot be examined
        // is passed over instead of throwing.
        if (std::error_code absent; fs::exists(folder / "font.ttf", absent)) return folder;
    }
    fail("the game's assets are missing from {}", (beside / "assets").string());
}

DataFolder::DataFolder(const std::string& path)
    : data_(path.empty() ? xdgFolder("XDG_DATA_HOME", "/.local/share") : path),
      cache_(path.empty() ? xdgFolder("XDG_CACHE_HOME", "/.cache") : path + "/cache") {
    // Holds for the whole process: whatever it creates from here on is closed to the group and to
    // others. It has to come before the folders are made.
    umask(S_IRWXG | S_IRWXO);
    for (const std::string& folder : {data_, cache_}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) fail("the folder {} cannot be made: {}", folder, error.message());
    }
    if (access(data_.c_str(), W_OK) != 0) fail("the folder {} cannot be written: {}", data_, std::strerror(errno));

    // The lock belongs to this open descriptor. Without O_CLOEXEC, a program started from here,
    // such as a browser, would inherit it and could keep the folder locked after the game has
    // ended.
    lock_ = open(data_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) fail("the folder {} cannot be opened: {}", data_, std::strerror(errno));
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(lock_);
        fail("another Quib is already running on {}", data_);
    }
}

DataFolder::~DataFolder() {
    // Closing the descriptor gives up the lock.
    close(lock_);
}

}  // namespace quib
