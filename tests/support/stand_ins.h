#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/services.h"

namespace quib {

/// A clock that only moves when told to. The embedded server reads it from its own threads.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : now_(start) {}

    DateTime now() const override {
        const std::lock_guard lock(mutex_);
        return now_;
    }
    int utcOffsetSeconds() const override { return 0; }
    void advance(double seconds) {
        const std::lock_guard lock(mutex_);
        now_ = now_.plusSeconds(seconds);
    }

private:
    mutable std::mutex mutex_;
    DateTime now_;
};

/// A loudspeaker that writes down what it is asked to play. Every effect is over at once.
class RecordedAudio : public Audio {
public:
    /// Resource paths. The tune is empty while none plays; only the latest effects are kept.
    std::string tune;
    std::deque<std::string> effects;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectVolume = 1;

    void playMusic(const Sound& sound) override {
        tune = sound.path;
        musicPaused = false;
    }
    void pauseMusic(bool paused) override { musicPaused = paused; }
    void stopMusic() override { tune.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preload(const Sound&) override {}
    int playEffect(const Sound& sound, float volume) override {
        if (effects.size() == 1000) effects.pop_front();
        effects.push_back(sound.path);
        effectVolume = volume;
        return 0;
    }
    bool isEffectPlaying(int) const override { return false; }
    void setEffectVolume(int, float) override {}
};

/// Gives the rolls that a test has lined up, and after them those of a seed.
class ScriptedRandom : public SeededRandom {
public:
    explicit ScriptedRandom(std::initializer_list<int> script = {}, std::uint64_t seed = 1)
        : SeededRandom(seed), rolls(script) {}

    /// The results of the next whole-number draws. One outside the range that is asked for is an error.
    std::deque<int> rolls;

    int range(int low, int high) override;
};

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace quib
