#pragma once

#include <string>
#include <vector>

#include "foundation/fade_out.h"
#include "foundation/scene_machine.h"
#include "minigames/opening.h"
#include "state/game_data.h"
#include "state/requests.h"

namespace quib {

/// The way into a mini-game.
struct Entrance {
    /// The record's note that the help has been shown.
    bool SaveData::*firstHelp = nullptr;
    int helpPage = 0;
    /// Of the place, and the line that goes with it.
    Ref<Node> picture;
    Phrase line;
};

/// What the screens of the tower, the cave and the pub have in common: a message window, a sound player, a wait timer
/// and a scene machine, which plays `FADEIN`, `HELP`, `OP` and `END` by itself.
template <class SceneEnum>
class MiniGame : public Component {
public:
    using Scene = SceneEnum;

    static constexpr int MAXF = MINIGAME_FLOORS;

    using Component::Component;

    Ref<TextWindowCtr> textw;

    Scene scene() const { return machine_.scene; }
    /// In that scene, and not about to leave it.
    bool isIn(Scene asked) const { return machine_.is(asked); }
    void changeScene(Scene wanted) { machine_.change(wanted); }

    void update(float dt) override {
        machine_.step([&](Scene current) { run(current, dt); }, [&](Scene entered) { enter(entered); });
        wait_.tick(dt);
    }

protected:
    /// Loads the sound slots from names under "sound/se/", the footsteps first.
    void loadSounds(std::vector<std::string> names) {
        s.init(gd.sd.volumeBgm, gd.sd.volumeSe);
        s.seLoad2(std::move(names));
    }
    /// Plays the opening, and then goes to `first`.
    void open(const Entrance& entrance, Scene first) {
        entrance_ = entrance;
        first_ = first;
        changeScene(Scene::FADEIN);
    }

    /// On entering any scene, ahead of what this class does there.
    virtual void sceneInit(Scene entered) = 0;
    /// Every frame of the game's own scenes, until another has been asked for.
    virtual void sceneTask(Scene current, float dt) = 0;

    void setWait(float time) { wait_.set(time); }
    bool isWaitEnd() const { return wait_.isEnd(); }
    /// `slot` is a value of the game's enum of sounds.
    void se(auto slot) { s.se2(static_cast<int>(slot)); }
    template <class Lines = std::vector<Phrase>>
    void say(const Lines& lines) {
        for (const Phrase& line : lines) textw->addText(line);
    }
    /// True, with the select sound, at a tap on finished text.
    bool takeTap() {
        if (!isTappedAway(*textw)) return false;
        gd.seSelect();
        return true;
    }
    void changeSceneOnTap(Scene wanted) { changeSceneIf(takeTap(), wanted); }

    GameData& gd = GameData::find();
    MySound& s = node().template add<MySound>();

private:
    void changeSceneIf(bool due, Scene wanted) {
        if (due) changeScene(wanted);
    }

    void enter(Scene entered) {
        sceneInit(entered);
        switch (entered) {
            case Scene::FADEIN: return opening_.beginFadeIn();
            case Scene::HELP: return opening_.beginHelp(gd.sd.*entrance_.firstHelp, entrance_.helpPage, node());
            case Scene::OP: return opening_.beginArrival(*textw, *entrance_.picture, entrance_.line);
            case Scene::END: s.bgmStop(); return FadeOut::begin(node());
            // The ticker may lie over the arrival picture, but not over the game.
            default: return BottomBarRequests::clearText();
        }
    }

    void run(Scene current, float dt) {
        if (!isIn(current)) return;
        switch (current) {
            case Scene::FADEIN: return changeSceneIf(opening_.fadeIn(dt), Scene::HELP);
            case Scene::HELP: return changeSceneIf(opening_.help(), Scene::OP);
            case Scene::OP: return changeSceneIf(opening_.arrival(dt, s), first_);
            default: return sceneTask(current, dt);
        }
    }

    SceneMachine<Scene> machine_;
    WaitTimer wait_;
    Opening opening_;
    Entrance entrance_;
    Scene first_{};
};

}  // namespace quib
