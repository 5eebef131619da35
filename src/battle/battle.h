#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/command_input.h"
#include "battle/playback.h"

namespace quib::Battle {

/// The boss battle's screen, from the fade-in to the result. It destroys its window when it is over.
class Battle : public Component {
public:
    using Mode = quib::Battle::Mode;
    using Win = quib::Battle::Win;
    using Scene = quib::Battle::Scene;
    using Target = quib::Battle::Target;
    using VelmoS = quib::Battle::VelmoS;
    using CharaD = quib::Battle::CharaD;
    using BattleD = quib::Battle::BattleD;
    using ComS = CommandInput::ComS;
    using BattleS = Playback::BattleS;
    using BlinkVolume = BossBlink::BlinkVolume;

    /// Where it is in its window.
    static constexpr const char* CANVAS_NAME = "Canvas_battle0";
    static constexpr const char* NODE_NAME = "Battle (1)";
    static Battle& in(Node& window) { return window.child(CANVAS_NAME).child(NODE_NAME).get<Battle>(); }

    using Component::Component;

    /// Builds the boss of a mode into the window.
    std::function<Stage(Mode)> makeStage;
    Ref<Cast> cast;
    Ref<CommandInput> command;
    Ref<Playback> playback;
    Ref<MySound> s;
    Ref<TextWindowCtr> textw;
    Ref<Bom> bom_daimao;
    Ref<BossBlink> blink;
    Ref<Node> layer_ef;
    /// The faces, the messages and the commands.
    Ref<Node> ob_battle2;
    /// Takes the taps that move the messages on, so that none of them also lands on a face.
    Ref<Node> ob_cover;

    /// Before its first frame.
    void init(Mode boss, int quest_id);
    Scene scene() const { return machine_.scene; }
    void changeScene(Scene next) { machine_.change(next); }
    void setWait(float time) { timer_.set(time); }
    bool isWaitEnd() const { return timer_.isEnd(); }
    /// From its first frame on.
    const Field& field() const { return *field_; }

    void start() override;
    void update(float dt) override;

private:
    void initScene(Scene entered);
    void loopScene(Scene current, float dt);
    void fadeinLoop();
    void helpInit();
    void helpLoop();
    void appearLoop();
    void comeBraveInit();
    void opInit();
    void disappearInit();
    void winInit();
    void loseInit();
    void escapeInit();
    void endInit();
    void say(const std::vector<Phrase>& lines);
    Node& window() const { return *node().parent()->parent(); }

    Mode mode = Mode::VELMO;
    int questID = 0;
    Ref<GameData> gd;
    EnemyDataLib lib_e;
    std::shared_ptr<Field> field_;
    SceneMachine<Scene> machine_;
    WaitTimer timer_;
    Ref<Node> ob_help;
};

}  // namespace quib::Battle
