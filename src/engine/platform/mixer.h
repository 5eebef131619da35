#pragma once

#include <array>
#include <map>

#include "engine/services.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace quib {

/// The loudspeaker, through SDL_mixer. With no audio device it is silent.
class Mixer : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void playMusic(const Sound& tune) override;
    void pauseMusic(bool paused) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preload(const Sound& effect) override { chunkOf(effect); }
    int playEffect(const Sound& effect, float volume) override;
    bool isEffectPlaying(int ticket) const override { return channelOf(ticket) >= 0; }
    void setEffectVolume(int ticket, float volume) override;

    /// Holds everything while the game is away.
    void suspend(bool suspended);

private:
    static constexpr int CHANNELS = 32;

    Mix_Chunk* chunkOf(const Sound& effect);
    /// -1 once the effect has ended.
    int channelOf(int ticket) const;

    bool open_ = false;
    bool music_paused_ = false;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<int, CHANNELS> tickets_{};
    int last_ticket_ = 0;
};

}  // namespace quib
