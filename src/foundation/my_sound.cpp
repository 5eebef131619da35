/*
 * Plays one tune and many effects, with one mute flag tested before anything starts. Effects are
 * picked by slot, once `seLoad` has filled the table, or directly by resource path.
 */
#include "foundation/my_sound.h"

#include "engine/error.h"
#include "engine/world.h"

namespace quib {

void MySound::init(float bgm_volume, float se_volume) {
    setVolumeBgm(bgm_volume);
    setVolumeSe(se_volume);
}

void MySound::seLoad(const std::vector<std::string>& paths) {
    // Checked before the first write, so a list that is too long changes no slot.
    if (paths.size() > clip.size()) fail("{} sound effects do not fit {} slots", paths.size(), clip.size());
    for (std::size_t slot = 0; slot < paths.size(); ++slot) {
        clip[slot] = world().resources.sound(paths[slot]);
        if (clip[slot]) world().audio.preload(*clip[slot]);
    }
}

void MySound::seLoad2(std::vector<std::string> names) {
    for (std::string& name : names) name.insert(0, "sound/se/");
    seLoad(names);
}

// The result is null for a slot in range that has no sound.
const Sound* MySound::clipAt(int slot) const {
    if (slot < 0 || slot >= CLIP_SLOTS) fail("there is no sound slot {}", slot);
    return clip[slot];
}

void MySound::se(int slot) {
    if (!soundOff) audioSe.playOnce(clipAt(slot));
}

void MySound::se(const std::string& path) {
    if (!soundOff) audioSe.playOnce(world().resources.sound(path));
}

void MySound::se2(int slot) {
    if (soundOff) return;
    // When the whole pool is busy, the first voice is used.
    const auto idle = std::ranges::find_if_not(audioSe2, &EffectVoice::isPlaying);
    (idle != audioSe2.end() ? *idle : audioSe2.front()).playOnce(clipAt(slot));
}

void MySound::bgm(const std::string& path) {
    // Name and tune are set even while muted, so that `setOn` can start the music later.
    nowBgmName = path;
    audioBgm.stop();
    audioBgm.tune = world().resources.sound(path);
    if (!soundOff) audioBgm.play();
}

void MySound::bgmStop() {
    nowBgmName.clear();
    audioBgm.stop();
}

void MySound::bgmPause() {
    if (!soundOff) audioBgm.pause();
}

void MySound::bgmReplay() {
    if (!soundOff && !nowBgmName.empty()) audioBgm.play();
}

void MySound::setVolumeBgm(float volume) {
    audioBgm.setVolume(volumeBgm = volume);
}

void MySound::setVolumeSe(float volume) {
    audioSe.setVolume(volumeSe = volume);
    for (EffectVoice& voice : audioSe2) voice.setVolume(volume);
}

void MySound::setOff(bool off) {
    // The pause has to come first, because `bgmPause` does nothing once the flag is set.
    if (off) bgmPause();
    soundOff = off;
}

void MySound::setOn() {
    soundOff = false;
    bgmReplay();
}

}  // namespace quib
