#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "engine/phone_services.h"
#include "engine/random.h"

// Everything that the game needs from outside. platform/ has the real ones; tests pass their own.

namespace quib {

/// The device's wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    /// How far local time is ahead of UTC.
    virtual int utcOffsetSeconds() const = 0;
};

/// A packaged sound. `Resources` owns it.
struct Sound {
    std::string path;
    std::string file;
};

/// The loudspeaker: one looping tune, and any number of effects over it.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void playMusic(const Sound& tune) = 0;
    virtual void pauseMusic(bool paused) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    /// Decodes an effect ahead of its first use.
    virtual void preload(const Sound& effect) = 0;
    /// Returns a ticket for the two calls below.
    virtual int playEffect(const Sound& effect, float volume) = 0;
    virtual bool isEffectPlaying(int ticket) const = 0;
    virtual void setEffectVolume(int ticket, float volume) = 0;
};

/// Named text fields, in the order in which they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// A form post, filled in by the client as it goes.
struct WebRequest {
    bool finished = false;
    /// Empty unless the transfer failed or the server answered with an error status.
    std::string error;
    std::string body;
};

/// Posts forms without ever waiting for them.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<const WebRequest> post(const std::string& url, const WebForm& form) = 0;
    /// Moves the transfers on. The world calls it once a frame.
    virtual void poll() = 0;
};

/// The ranking server that runs inside the game, as the game alone may ask it.
class LocalRanking {
public:
    virtual ~LocalRanking() = default;
    /// Puts back an account that the server has lost, as when its file was deleted. False when nothing was put back.
    virtual bool restoreAccount(const std::string& id, const std::string& name, const std::string& password) = 0;
};

/// Named texts that last between runs. A write that the store refuses throws and leaves the old text.
class PreferenceStore {
public:
    /// The entry of a store made in place of a damaged one: where the damaged files were kept, one a line, for as
    /// long as the player has not been told.
    static constexpr std::string_view KEPT_FILES = "keptFiles";

    virtual ~PreferenceStore() = default;
    /// Empty when absent.
    virtual std::string get(std::string_view name) = 0;
    virtual void set(std::string_view name, std::string_view value) = 0;
    virtual void remove(std::string_view name) = 0;
    virtual void clear() = 0;
};

/// What laying out a text needs to know of the font.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// A character's width as a fraction of the font size.
    virtual float advance(char32_t character) = 0;
};

/// Facts about the machine that the game runs on.
struct Device {
    enum class Platform { LINUX, WINDOWS, MACOS, ANDROID, IPHONE };
    enum class Network { NONE, MOBILE, LOCAL };

    Platform platform = Platform::LINUX;
    /// The system language's name in English.
    std::string language = "English";
    std::string appVersion;
    std::string uniqueId;
    int memoryMegabytes = 0;
    std::function<Network()> network = [] { return Network::LOCAL; };
    std::function<bool()> hasTunnel = [] { return false; };
    std::function<long()> usedKilobytes = [] { return 0L; };
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

    bool isPhone() const { return platform == Platform::ANDROID || platform == Platform::IPHONE; }
};

/// Where the game reads and writes.
struct Folders {
    std::string assets;
    std::string data;
    std::string cache;
};

/// The outside, as one world sees it.
struct Services {
    Clock& clock;
    Random& random;
    Audio& audio;
    HttpClient& http;
    PreferenceStore& prefs;
    FontMetrics& font;
    Device& device;
    AdvertSdk& adverts;
    NativeBridge& native;
    Folders folders;
    /// Null when the ranking server is somebody else's.
    LocalRanking* localRanking = nullptr;
};

}  // namespace quib
