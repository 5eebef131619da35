/*
 * Plays music and sound effects through the world's audio. A music voice acts on the music channel
 * only while `musicOwner` points to it; playing takes that ownership and stopping gives it up, so
 * a voice that has lost the channel cannot silence its successor. An effect voice keeps tickets
 * for its overlapping shots.
 */
#include "engine/voices.h"

#include "engine/world.h"

namespace quib {

bool MusicVoice::hasLoudspeaker() const {
    return world().musicOwner == this;
}

void MusicVoice::play() {
    if (!tune) return;
    Audio& audio = world().audio;
    audio.setMusicVolume(volume_);
    // Another voice may have taken the channel since the pause; then this tune starts over instead
    // of resuming the other one.
    if (paused_ && hasLoudspeaker()) {
        audio.pauseMusic(false);
    } else {
        audio.playMusic(*tune);
    }
    paused_ = false;
    world().musicOwner = this;
}

void MusicVoice::pause() {
    if (!hasLoudspeaker()) return;
    world().audio.pauseMusic(true);
    paused_ = true;
}

void MusicVoice::stop() {
    if (!hasLoudspeaker()) return;
    world().audio.stopMusic();
    world().musicOwner = nullptr;
}

void MusicVoice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (hasLoudspeaker()) world().audio.setMusicVolume(volume_);
}

void EffectVoice::playOnce(const Sound* effect) {
    if (!effect) return;
    Audio& audio = world().audio;
    // Finished shots are dropped here, so the list doesn't grow with every shot ever played.
    std::erase_if(tickets_, [&](int ticket) { return !audio.isEffectPlaying(ticket); });
    tickets_.push_back(audio.playEffect(*effect, volume_));
}

bool EffectVoice::isPlaying() const {
    return std::ranges::any_of(tickets_, [](int ticket) { return world().audio.isEffectPlaying(ticket); });
}

void EffectVoice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const int ticket : tickets_) world().audio.setEffectVolume(ticket, volume_);
}

}  // namespace quib
