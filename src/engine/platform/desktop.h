#pragma once

#include <string>

#include "engine/services.h"

namespace quib {

/// The machine's own clock and time zone.
class SystemClock : public Clock {
public:
    DateTime now() const override;
    int utcOffsetSeconds() const override;
};

/// The facts of the machine that this is running on.
Device desktopDevice();

/// The baked assets, beside the program or where the install put them; an error when they are in neither place.
std::string findAssets();

/// The folders that hold one player's files, made private and kept to this process for as long as it lives.
class DataFolder {
public:
    /// An empty path means the user's XDG folders. Throws when the folder cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& data() const { return data_; }
    const std::string& cache() const { return cache_; }

private:
    std::string data_;
    std::string cache_;
    int lock_;
};

}  // namespace quib
