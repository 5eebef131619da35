#pragma once

#include <array>
#include <optional>

#include "foundation/effects/interval.h"
#include "foundation/scene_machine.h"
#include "foundation/wait_timer.h"
#include "home/game_main.h"
#include "home/special_time/effect.h"
#include "home/special_time/icon.h"
#include "home/special_time/schedule.h"

namespace quib::SpecialTime {

/// The day's lucky, god and goddess hours. While one runs its bar shows, and a tap on that plays it, once: a short
/// shower of icons to tap, or the goddess's minute of bonus quests.
class Ctr : public Component {
public:
    using Type = SpecialTimeType;
    using SpecialTimeData = quib::SpecialTimeData;

    /// The steps of a lucky or god time.
    enum class Scene { NONE, HELP, START, MAIN, END, RESULT, TIMEEND };

    Ctr(Node& node, GameMain& main) : Component(node), gd(GameData::find()), gm(main) {}

    /// How long a bar stays, in hours.
    float TIME_RANGE = 1;
    /// By `Type`.
    std::array<Ref<Effect>, KINDS> obs_particle;
    std::array<Ref<Node>, KINDS> obs_bar;
    /// By `Icon::Type`, from `LUCKY` on.
    std::array<Prefab, KINDS> icons_base;
    Ref<Node> iconLayer;

    /// The home screen calls these two in each of its frames.
    void checkMakeTimeToday();
    void checkShowButton(float dt);

    void button(Type kind);
    void tap_icon(Icon::Type icon);
    void changeScene(Scene wanted) { machine_.change(wanted); }
    bool isGoddessRunning() const { return autoOffGoddess_time.has_value(); }

    void update(float dt) override;

private:
    void makeTimeToday();
    /// Drops the entries that have been played or missed.
    void clean();
    void offButton();
    /// The entry whose bar is up, or null.
    SpecialTimeData* getNow();
    /// With no entry, every bar goes.
    void endTime(SpecialTimeData* entry);
    void endTime() { endTime(getNow()); }
    DateTime closingTime(const SpecialTimeData& entry) const { return entry.time.plusSeconds(TIME_RANGE * 3600); }

    void sceneTask(Scene current, float dt);
    void sceneInit(Scene entered);
    void helpInit();
    void makeIconAuto(float dt);
    void makeIcon(Icon::Type icon);
    void startGoddess();
    void autoOffGoddess();
    void finish(Type kind);

    Node& barOf(Type kind) const { return *obs_bar.at(static_cast<std::size_t>(kind)); }
    Effect& effectOf(Type kind) const { return *obs_particle.at(static_cast<std::size_t>(kind)); }

    Ref<GameData> gd;
    Ref<GameMain> gm;
    FrameSkip checkMakeTimeToday_skip{15};
    Interval checkShowButton_skip;

    SceneMachine<Scene> machine_;
    Type type = Type::LUCKY;
    Ref<Node> ob_help;
    WaitTimer limit_time;
    /// Until the next burst of icons.
    WaitTimer makeIconAuto_time_c;
    /// The end of the goddess's minute, while that runs.
    std::optional<DateTime> autoOffGoddess_time;
};

}  // namespace quib::SpecialTime
