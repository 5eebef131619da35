#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/voices.h"

namespace quib {

/// A screen's music and sound effects. Its tune stops when it is destroyed.
class MySound : public Component {
public:
    static constexpr int SEMAX = 20;
    static constexpr int CLIP_SLOTS = 30;

    using Component::Component;

    bool soundOff = false;
    /// The resource path of the present tune; empty when there is none.
    std::string nowBgmName;
    float volumeBgm = 1;
    float volumeSe = 1;

    /// Sets both volumes, as an owner does from the saved settings.
    void init(float bgm_volume = 1, float se_volume = 1);
    /// Loads the effects into the slots from 0 on.
    void seLoad(const std::vector<std::string>& paths);
    /// The same for names under "sound/se/".
    void seLoad2(std::vector<std::string> names);
    void se(int slot);
    void se(const std::string& path);
    /// Plays on the first free voice of the pool.
    void se2(int slot);

    /// Starts a tune from its beginning, even the one that is playing.
    void bgm(const std::string& path);
    void bgm2(const std::string& name) { bgm("sound/bgm/" + name); }
    void bgmStop();
    void bgmPause();
    void bgmReplay();

    void setVolumeBgm(float volume);
    void setVolumeSe(float volume);
    /// Switching back on this way leaves the music paused; `setOn` resumes it.
    void setOff(bool off = true);
    void setOn();

private:
    const Sound* clipAt(int slot) const;

    std::array<const Sound*, CLIP_SLOTS> clip{};
    MusicVoice audioBgm;
    EffectVoice audioSe;
    std::array<EffectVoice, SEMAX> audioSe2;
};

}  // namespace quib
