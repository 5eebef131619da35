/*
 * Keeps the day's schedule of special hours and plays the one whose bar is tapped. The schedule
 * lives in the save data, where an entry is marked `now` when its bar comes up and `end` when it
 * has been played; `clean` then drops it. A lucky or god time leaves the home scene and runs
 * through the scene machine, with icons falling due in bursts until the time is up or a bad one is
 * tapped. The goddess's minute does without that machine: it is measured against the clock. Both
 * ways end in `finish`.
 */
#include "home/special_time/ctr.h"

#include <algorithm>
#include <utility>

#include "engine/world.h"
#include "home/quests/quest_ctr.h"

namespace quib::SpecialTime {
namespace {

constexpr int GODDESS_SECONDS = 60;
constexpr int SHORTEST_EVENT_SECONDS = 15;
constexpr int EVENT_SECONDS_SPREAD = 5;
constexpr float LONGEST_BURST_GAP = 0.5f;
constexpr int LARGEST_BURST = 3;
/// The percentage of bursts that are safe to tap.
constexpr int GOOD_BURSTS = 70;
/// The lucky time's; the god time's is the next.
constexpr int FIRST_HELP_PAGE = 9;

}  // namespace

void Ctr::checkMakeTimeToday() {
    if (!checkMakeTimeToday_skip.isDue()) return;
    SaveData& sd = gd->sd;
    // Until at least one kind is unlocked no schedule is made at all, and after that one is made
    // when the stored day is over.
    if (std::ranges::count(sd.specialtime_unlock, true) == 0 || !MyWork::isOverTimeDay(sd.specialtime_makeToday))
        return;
    makeTimeToday();
    gd->save();
}

void Ctr::makeTimeToday() {
    const DateTime::Fields today = MyWork::now().fields();
    // Only the date is passed on, so the schedule is laid out from the start of the day. Hours
    // that have already closed are then dropped by `clean`: when it is 16:00, an entry of 14:00
    // that closed at 15:00 goes.
    gd->sd.list_specialTime = makeSchedule(*gd, DateTime({today.year, today.month, today.day}), world().random);
    clean();
}

void Ctr::clean() {
    const DateTime now = MyWork::now();
    std::erase_if(gd->sd.list_specialTime, [&](const auto& entry) { return entry.end || now > closingTime(entry); });
}

void Ctr::checkShowButton(float dt) {
    // While the goddess's minute runs nothing is looked at, so an hour that closes meanwhile does
    // not take the bar and entry away from it.
    if (!checkShowButton_skip.elapses(dt, 1) || isGoddessRunning()) return;
    offButton();
    if (getNow()) {
        // After a restart the entry is still marked, but its bar is not up.
        barOf(getNow()->type).show();
        return;
    }
    const DateTime now = MyWork::now();
    for (SpecialTimeData& entry : gd->sd.list_specialTime) {
        if (now < entry.time || now >= closingTime(entry)) continue;
        entry.now = true;
        // Returning at the first match keeps it to one running entry, even where two hours
        // overlap.
        return barOf(entry.type).show();
    }
}

/// A bar goes with its entry, whether the hour is over or a new day's schedule has replaced it.
void Ctr::offButton() {
    clean();
    if (!getNow()) endTime();
}

// The pointer leads into the schedule itself, so it must not be kept across `clean` or
// `makeTimeToday`, which erase or replace entries.
SpecialTimeData* Ctr::getNow() {
    auto& schedule = gd->sd.list_specialTime;
    const auto running = std::ranges::find_if(schedule, [](const auto& entry) { return entry.now && !entry.end; });
    return running == schedule.end() ? nullptr : &*running;
}

void Ctr::endTime(SpecialTimeData* entry) {
    if (entry) {
        // The entry stays in the list until the next `clean`, but `getNow` passes over it from
        // here on.
        entry->end = true;
        barOf(entry->type).hide();
    } else {
        for (const auto& bar : obs_bar) bar->hide();
    }
}

void Ctr::button(Type kind) {
    if (!GameMain::isHome() || isGoddessRunning()) return;
    gd->seOK();
    if (kind == Type::GODDESS) return startGoddess();
    type = kind;
    GameMain::changeScene(GameScene::SPECIALTIME);
    changeScene(Scene::HELP);
}

void Ctr::update(float dt) {
    machine_.step([&](Scene current) { sceneTask(current, dt); }, [this](Scene entered) { sceneInit(entered); });
    autoOffGoddess();
}

void Ctr::sceneTask(Scene current, float dt) {
    if (!machine_.is(current)) return;
    if (current == Scene::HELP && !ob_help) changeScene(Scene::START);
    if (current != Scene::MAIN) return;
    limit_time.tick(dt);
    // The effect is told the share that is left, so it runs from 1 down to 0.
    effectOf(type).setTimeLeft(1 - limit_time.progress());
    limit_time.isEnd() ? changeScene(Scene::END) : makeIconAuto(dt);
}

// Several scenes do their work on entry and ask for the next at once: START leads to MAIN, and END
// by way of RESULT to TIMEEND. Only HELP and MAIN wait for something.
void Ctr::sceneInit(Scene entered) {
    switch (entered) {
        case Scene::HELP: return helpInit();
        case Scene::START:
            effectOf(type).show(gd->s);
            limit_time.set(static_cast<float>(SHORTEST_EVENT_SECONDS + MyWork::random(EVENT_SECONDS_SPREAD)));
            makeIconAuto_time_c.clear();
            return changeScene(Scene::MAIN);
        case Scene::END:
            iconLayer->forEach<Icon>([](Icon& icon) { icon.dismiss(); });
            return changeScene(Scene::RESULT);
        case Scene::RESULT: return changeScene(Scene::TIMEEND);
        case Scene::TIMEEND:
            finish(type);
            GameMain::changeScene(GameScene::LEVELUP);
            return changeScene(Scene::NONE);
        default: return;
    }
}

void Ctr::helpInit() {
    // Reads the flag and sets it in one step, so the help page comes up the first time only for
    // each kind.
    if (std::exchange(gd->sd.specialTime_firstHelp[type], true)) return changeScene(Scene::START);
    ob_help = gd->showHelp(FIRST_HELP_PAGE + static_cast<int>(type));
}

void Ctr::makeIconAuto(float dt) {
    makeIconAuto_time_c.tick(dt);
    if (!makeIconAuto_time_c.isEnd()) return;
    makeIconAuto_time_c.set(MyWork::random(LONGEST_BURST_GAP));
    const int count = MyWork::random(LARGEST_BURST) + 1;
    const Icon::Type prize = type == Type::GOD ? Icon::Type::GOD : Icon::Type::LUCKY;
    // Rolled once for the whole burst, so its icons are all prizes or all dangers.
    const Icon::Type icon = MyWork::kakuritu(GOOD_BURSTS) ? prize : Icon::Type::DANGER;
    for (int made = 0; made < count; ++made) makeIcon(icon);
}

void Ctr::makeIcon(Icon::Type icon) {
    constexpr int REACH = 250;
    constexpr int DROP = 100;
    // The prefabs start at `LUCKY`, hence the one taken off the index.
    Node& made = iconLayer->instantiate(icons_base.at(static_cast<std::size_t>(icon) - 1), "Icon");
    made.position.x = static_cast<float>(world().random.range(-REACH, REACH));
    // Icons spread from -350 to 150 in height, but evenly from -250 to 250 across.
    made.position.y = static_cast<float>(world().random.range(-REACH, REACH) - DROP);
    made.get<Icon>().init([this](Icon::Type tapped) { tap_icon(tapped); });
}

void Ctr::tap_icon(Icon::Type icon) {
    // Icons can outlast the scene they were made in, and a late tap must not pay levels or ask for
    // END again.
    if (!machine_.is(Scene::MAIN)) return;
    if (icon == Icon::Type::GOD) {
        gd->s.se(static_cast<int>(GameData::Se::QUIB3));
        gm->addLv(gm->calcLvGod(), GameMain::LevelType::GOD);
    } else if (icon == Icon::Type::LUCKY) {
        gd->s.se(static_cast<int>(GameData::Se::QUIB2));
        gm->addLv(gm->calcLvLucky(), GameMain::LevelType::LUCKY);
    } else {
        gd->se("minibattle/thunder");
        changeScene(Scene::END);
    }
}

void Ctr::startGoddess() {
    autoOffGoddess_time = MyWork::now().plusSeconds(GODDESS_SECONDS);
    effectOf(Type::GODDESS).show(gd->s);
    // The quest board receives the same end time, so both count to one moment.
    QuestCtr::find().startGoddess(*autoOffGoddess_time);
}

void Ctr::autoOffGoddess() {
    if (!autoOffGoddess_time) return;
    const double left = autoOffGoddess_time->secondsSince(MyWork::now());
    // With 15 seconds left the share is 0.25.
    effectOf(Type::GODDESS).setTimeLeft(static_cast<float>(left / GODDESS_SECONDS));
    if (left >= 0) return;
    autoOffGoddess_time.reset();
    finish(Type::GODDESS);
}

void Ctr::finish(Type kind) {
    effectOf(kind).hide();
    barOf(kind).hide();
    gd->s.bgmStop();
    // If no entry is marked as running any more, this hides every bar instead of ending one.
    endTime();
}

}  // namespace quib::SpecialTime
