#pragma once

#include <vector>

namespace quib {

struct Sound;

/// A looping tune. The loudspeaker plays one at a time, so the voice that started last has it.
class MusicVoice {
public:
    MusicVoice() = default;
    MusicVoice(const MusicVoice&) = delete;
    MusicVoice& operator=(const MusicVoice&) = delete;
    ~MusicVoice() { stop(); }

    const Sound* tune = nullptr;

    /// Goes on after a pause, and otherwise starts the tune from its beginning.
    void play();
    void pause();
    void stop();
    void setVolume(float volume);

private:
    bool hasLoudspeaker() const;

    float volume_ = 1;
    bool paused_ = false;
};

/// Single shots that overlap and share a volume.
class EffectVoice {
public:
    /// A null sound plays nothing.
    void playOnce(const Sound* effect);
    bool isPlaying() const;
    void setVolume(float volume);

private:
    std::vector<int> tickets_;
    float volume_ = 1;
};

}  // namespace quib
