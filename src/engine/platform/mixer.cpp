/*
 * Plays one looping tune and up to 32 overlapping effects, or stays silent when no audio device
 * opens. Sound files are loaded on first use and kept until the mixer goes. An effect is known to
 * callers by a ticket, which is written to the channel it plays on; later queries search for that
 * ticket again, so one whose channel has been reused finds nothing.
 */
#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/error.h"

namespace quib {
namespace {

int level(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int, const char* /*format*/, ...) {}

/// Without a sound card, ALSA prints a line for each step of its search, and ours says all that a player needs. It is
/// looked up because it is SDL's library and not ours: where SDL does without it, there is nothing to quieten.
void quietenAlsa() {
    using SetReporter = int (*)(decltype(&ignoreAlsaError));
    const auto setReporter = reinterpret_cast<SetReporter>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setReporter) setReporter(ignoreAlsaError);
}

}  // namespace

Mixer::Mixer() {
    constexpr int RATE = 44100;
    constexpr int BUFFER_FRAMES = 1024;
    quietenAlsa();
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) == 0;
    if (open_) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        logLine("no audio device; playing without sound ({})", SDL_GetError());
    }
}

// Music and chunks are freed while the device is still open, and the device is closed after them.
Mixer::~Mixer() {
    if (!open_) return;
    stopMusic();
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(const Sound& tune) {
    if (!open_) return;
    stopMusic();
    music_ = Mix_LoadMUS(tune.file.c_str());
    if (!music_ || Mix_PlayMusic(music_, /*loops=*/-1) != 0) logLine("{}: {}", tune.path, Mix_GetError());
}

void Mixer::pauseMusic(bool paused) {
    music_paused_ = paused;
    if (open_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

// Also clears the pause, so a tune started after a paused one is not taken for paused.
void Mixer::stopMusic() {
    Mix_FreeMusic(music_);
    music_ = nullptr;
    music_paused_ = false;
}

void Mixer::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(level(volume));
}

Mix_Chunk* Mixer::chunkOf(const Sound& effect) {
    if (!open_) return nullptr;
    // The entry is made before loading, so a file that fails stays as null: it is logged once and
    // not tried again.
    const auto [entry, is_new] = chunks_.try_emplace(effect.file);
    if (is_new && !(entry->second = Mix_LoadWAV(effect.file.c_str()))) logLine("{}: {}", effect.path, Mix_GetError());
    return entry->second;
}

int Mixer::playEffect(const Sound& effect, float volume) {
    Mix_Chunk* chunk = chunkOf(effect);
    if (!chunk) return 0;
    int channel = Mix_GroupAvailable(-1);
    // Tickets only grow, so the smallest marks the effect started longest ago, which is cut off.
    if (channel < 0) channel = static_cast<int>(std::ranges::min_element(tickets_) - tickets_.begin());  // The oldest.
    Mix_Volume(channel, level(volume));
    Mix_PlayChannel(channel, chunk, /*loops=*/0);
    return tickets_[channel] = ++last_ticket_;
}

int Mixer::channelOf(int ticket) const {
    const int channel = static_cast<int>(std::ranges::find(tickets_, ticket) - tickets_.begin());
    // Channels not yet used hold ticket 0, so 0 must not match. An unknown ticket gives 32, which
    // is out of range.
    return ticket != 0 && channel < CHANNELS && Mix_Playing(channel) ? channel : -1;
}

void Mixer::setEffectVolume(int ticket, float volume) {
    if (const int channel = channelOf(ticket); channel >= 0) Mix_Volume(channel, level(volume));
}

void Mixer::suspend(bool suspended) {
    if (!open_) return;
    suspended ? Mix_Pause(-1) : Mix_Resume(-1);
    // Music that the game itself paused stays paused on return.
    suspended || music_paused_ ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace quib
