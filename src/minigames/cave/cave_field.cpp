/*
 * Applies the rules of walking a cave floor and turns their results into events for the screen. A
 * step moves the hero, lets the swamp hurt the party, advances the red statue's countdown and then
 * works out the object on the new cell. HP, rice balls and darkness change at once in the run,
 * while the returned events tell of it. On arrival, makeEventFieldSkill() stores the poison
 * protection that later steps read, and captureFloor() closes the floor.
 */
#include "minigames/cave/cave_field.h"

#include <algorithm>

#include "minigames/cave/cave_objects.h"
#include "minigames/gold_text.h"
#include "state/safe_math.h"

namespace quib {
namespace {

using Column = CaveTables::Floor;

/// The red statue sends a monster after this many steps, or up to as many again.
constexpr int RED_STATUE_STEPS = 20;

const CaveEvent FRESH_WINDOW{.textReset = true, .windowOpen = true};
const CaveEvent CLOSED_WINDOW{.textReset = true, .windowClose = true};

/// The share of their HP that a swamp takes from everybody at each step.
int poisonPercent(int f, int protection) {
    // Floor 70, for example, starts from 3 percent, and a protection of 100 leaves nothing of it.
    // The clamp keeps a higher protection from making the share negative.
    const int percent = f <= 40 ? 1 : f <= 60 ? 2 : 3;
    return percentOf(100 - std::clamp(protection, 0, 100), percent);
}

}  // namespace

CaveField::Step CaveField::walk(MyWork::Direction direction) {
    const CaveFloor floor = run_.floor();
    // The hero moves first, because the swamp and the object are both looked up on his new cell.
    floor->bravePos = floor.ahead(direction);

    Step step{.poison = main_poison()};
    step.heroFell = !step.poison.empty() && run_.party.hero().isDead();
    // When the hero falls, the step ends here: the statue's count stays as it was and the object
    // has no effect.
    if (step.heroFell) return step;

    step.events = redStatueAppeareEnemy();
    step.object = floor.main_checkObject();
    std::ranges::move(CaveObjects::makeEvent(run_, step.object), std::back_inserter(step.events));
    return step;
}

std::vector<int> CaveField::main_poison() {
    const CaveFloor floor = run_.floor();
    const int percent = poisonPercent(floor->floor, run_.sd.minid_gimmick_poson_per);
    if (!floor.isPoison(floor.bravePos()) || percent == 0) return {};

    std::vector<int> lost;
    for (int index = 0; index < run_.party.size(); ++index) {
        CharacterData& member = run_.party[index];
        // Each member gets an entry, in party order. The dead lose 0 and the living at least 1, so
        // 1 percent of 50 HP still costs a whole point.
        lost.push_back(member.isDead() ? 0 : std::max(1, percentOf(percent, member.getHpMax())));
        member.damage(lost.back());
    }
    return lost;
}

CaveEvents CaveField::redStatueAppeareEnemy() {
    if (!run_.floor()->monsterAppear) return {};
    int& count = run_.floor()->monsterAppear_count;
    // A count of 1 or less is drawn anew, from 20 to 39, and each later step takes 1 off. A draw
    // of 20 reaches 1 after nineteen more steps, which is when the monster comes; the step after
    // that draws again.
    count = count > 1 ? count - 1 : RED_STATUE_STEPS + run_.random.below(RED_STATUE_STEPS);
    if (count != 1 || run_.appearedEnemy(1) == 0) return {};
    return {
        FRESH_WINDOW, {.text = Phrase{"赤い力で魔物が発生した！", "Appeared a enemy by red force!"}}, CLOSED_WINDOW};
}

CaveEvents CaveField::eatOnigiri() {
    run_.useOnigiri(1);
    run_.party.recoverParty(CaveRun::ONIGIRI_HEALING);
    return {FRESH_WINDOW,
            {.text = cave_text::ATE_RICE_BALL},
            {.text = cave_text::PARTY_HEALED,
             .seID = CaveSe::RECOVER,
             .target = CaveEvent::Target::BRAVEALL,
             .recoverPer = CaveRun::ONIGIRI_HEALING},
            CLOSED_WINDOW};
}

CaveEvents CaveField::makeEventFieldSkill() {
    std::vector<CaveSkill> used = run_.makeDungeon_useSkillList;

    const auto antidote = run_.party.getPartySkill(CaveSkillType::POISON_GUARD);
    if (antidote && run_.gimmick(Column::GIMMICK_POISON) > 0) {
        used.push_back(*antidote);
        // main_poison() reads this value as the protection at each step.
        run_.sd.minid_gimmick_poson_per = antidote->param;
    }

    const auto light = run_.party.getPartySkill(CaveSkillType::LIGHT);
    const auto darkness = run_.gimmick<CaveDarkness>(Column::GIMMICK_DARK);
    if (light && darkness > CaveDarkness::NONE) {
        used.push_back(*light);
        CaveFloor floor = run_.floor();
        floor.darkOff();
        // The cause of the darkness goes with it, so that no keeper or torch is left on a floor
        // that is already light.
        if (darkness == CaveDarkness::MONSTER) floor.removeEnemy(CaveMonster::DARK_KEEPER);
        if (darkness == CaveDarkness::TORCH) floor.removeObject(CaveObject::TORCH);
    }

    if (used.empty()) return {};
    CaveEvents events{{.windowOpen = true}};
    for (const CaveSkill& skill : used) events.push_back({.text = run_.party.fieldText(skill)});
    events.push_back({.windowClose = true});
    return events;
}

std::vector<Phrase> CaveField::captureFloor() {
    SaveData& sd = run_.sd;
    const int f = run_.floor()->floor;
    const std::string number = std::to_string(f);
    std::vector<Phrase> lines{{"B" + number + "Fを攻略した！", "Captured B" + number + "F!"}, goldText(run_.gold())};
    // The payment belongs to the finished floor, so it comes before upFloor() makes the next one.
    run_.gd.addGold(run_.gold());

    if (f == MINIGAME_FLOORS / 2) {
        lines.emplace_back("猛者の洞窟をB50Fまで制覇した！！", "Captured half of this cave!!");
        sd.minid_clear50 = true;
    }
    if (f < MINIGAME_FLOORS) {
        run_.upFloor();
        return lines;
    }

    constexpr auto CODE = SaveData::PassCode::CAVE;
    lines.emplace_back("猛者の洞窟を制覇した！！", "Captured this cave!!");
    lines.emplace_back("暗号を入手！", "Get a password!!");
    lines.emplace_back("「" + SaveData::angoJp[CODE] + "」", "[" + SaveData::angoEn[CODE] + "]");
    sd.minid_clear = sd.daimao_miniDungeon = sd.ango[CODE] = true;
    sd.minid_clearNum = safeAdd(sd.minid_clearNum, 1);
    return lines;
}

}  // namespace quib
