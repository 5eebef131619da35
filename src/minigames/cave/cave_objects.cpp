/*
 * Turns the object under the hero into a list of steps to be played, framed by one that opens the
 * message window and one that closes it. Random draws are made while the list is built. Simple
 * finds and the contents of a treasure box change the run at once, whereas the stairs and the
 * skull box put their effects into steps that follow a question. `stepOn` chooses the handler and
 * clears the cell of whatever has been taken.
 */
#include "minigames/cave/cave_objects.h"

#include <algorithm>
#include <array>

#include "minigames/gold_text.h"
#include "state/safe_math.h"

namespace quib {
namespace {

constexpr float OPENING_PAUSE = 0.7f;
/// Skull boxes are harmless on every floor whose number this divides.
constexpr int SAFE_SKULL_FLOORS = 4;
constexpr int BLUE_LIGHT_RECRUIT_BONUS = 50;

const Phrase CANCEL{"キャンセル", "Cancel"};

/// What a box holds. The light heals in a treasure box, and makes recruiting easier in a skull box.
enum class Content { GOLD, RICE_BALLS, LIGHT };
// The order must match that of the chances in `skullTrap`, since `retryPick` casts the index to
// the outcome. The same holds for `Content`.
enum class Trap { DAMAGE, MONSTERS, MONSTERS_HEALED };

/// Draws an outcome evenly and keeps it with its own chance, or else draws again.
template <class Outcome>
Outcome retryPick(std::array<int, 3> chances, Random& random) {
    // The chances act as weights and need not add up to 100: {30, 40, 40} gives the first outcome
    // 30 times in 110, about 27%. At least one must be above 0, or the loop would not end.
    while (true) {
        const int index = random.below(chances.size());
        if (random.chance(chances[index])) return static_cast<Outcome>(index);
    }
}

}  // namespace

CaveEvents CaveObjects::makeEvent(CaveRun& run, CaveObject object) {
    // An empty list means that there is nothing to play. The range test relies on the order of the
    // enumerators from STAIRS to SKULL_BOX.
    if (object < CaveObject::STAIRS || object > CaveObject::SKULL_BOX || isBlock(object)) return {};
    CaveObjects maker(run);
    maker.events_.push_back({.textReset = true, .wait = OPENING_PAUSE, .windowOpen = true});
    maker.stepOn(object);
    maker.events_.push_back({.windowClose = true});
    // The list is a member of a local object, so a plain return would copy it.
    return std::move(maker.events_);
}

void CaveObjects::stepOn(CaveObject object) {
    // A case that returns leaves its object on the floor, and one that breaks goes on to clear the
    // cell. The skull box returns because its own step removes it later.
    switch (object) {
        case CaveObject::STAIRS: return offerNextFloor({"階段だ！", "This is steps!"});
        case CaveObject::KEYED_STAIRS: return keyedStairs();
        case CaveObject::GRASSY_STAIRS: return say({"階段が草に覆われている！", "This is many grass!"});
        case CaveObject::SEALED_STAIRS: return say({"階段は青い封印が施されている！", "This is steps of blue seal!"});
        case CaveObject::SKULL_BOX: return skullBox();

        // These are taken off the floor.
        case CaveObject::KEY:
            say(cave_text::GOT_KEY);
            run_.addItem(CaveItem::KEY);
            break;
        case CaveObject::RED_GRASS:
            say({"赤い草を入手！", "Get a red grass!"});
            say({"これで毒沼の毒を浄化できるぞ！", "Don't receive damage in poison!"});
            run_.addItem(CaveItem::REDGRASS);
            run_.poisonOff();
            break;
        case CaveObject::TORCH:
            say({"たいまつを入手！", "Get the torch!"});
            say({"暗闇をたいまつが照らした！", "Darkness has disappeared!"});
            run_.addItem(CaveItem::FIRE);
            floor_.darkOff();
            break;
        case CaveObject::MUSHROOM: mushroom(); break;
        case CaveObject::RICE_BALL:
            say({"オニギリを入手！", "Get a rice ball!"});
            run_.addOnigiri(1);
            break;
        case CaveObject::TREASURE_BOX: treasureBox(); break;
        default: return;
    }
    floor_.clearCell(floor_.bravePos());
}

void CaveObjects::offerNextFloor(const Phrase& line) {
    events_.push_back({.text = line, .button_text1 = Phrase{"次の階へ進む", "Next floor"}, .button_text2 = CANCEL});
    // A step of its own after the question, so the floor does not change while the list is being
    // made.
    events_.push_back({.nextFloor = true});
}

void CaveObjects::keyedStairs() {
    say({"カギ付き階段だ！", "This is keyed steps!"});
    // The key is only looked for here, not used up. No line is passed on, because the stairs have
    // already been announced.
    if (run_.isHaveItem(CaveItem::KEY)) return offerNextFloor();
    say({"カギがあれば進むことができそうだ！", "You need a key!"});
}

void CaveObjects::mushroom() {
    say({"黄金のキノコを入手！", "Get a golden muthroom!"});
    run_.addItem(CaveItem::MUSHROOM);
    // The count includes the mushroom just added. Returning early still lets `stepOn` take it off
    // the floor.
    if (run_.getItemNum(CaveItem::MUSHROOM) < CAVE_LOCK_PIECES) return;
    say({"黄金のキノコが３本集まった！", "Corrected 3 golden mushroom!"});
    say({"黄金のキノコが光輝いた！", "Golden mushroom is shining!"});
    say({"階段を覆っていた草が消滅した！", "Disapeared grass of spteps!"});
    floor_.changeSteps();
}

void CaveObjects::treasureBox() {
    say({"宝箱だ！", "This is a treasure box!"}, CaveSe::BOX);
    switch (retryPick<Content>({30, 40, 40}, run_.random)) {
        case Content::GOLD: {
            // A fifth of the gold in hand, but at least 1: 1234 gives 246, and anything below 10
            // gives 1.
            const int gold = std::max(1, run_.gold() / 5);
            say(goldText(gold));
            return run_.gd.addGold(gold);
        }
        case Content::RICE_BALLS: {
            // Gives 2 to 5, as `below(4)` yields 0 to 3.
            const int count = 2 + run_.random.below(4);
            say(cave_text::gotRiceBalls(count));
            return run_.addOnigiri(count);
        }
        case Content::LIGHT:
            say({"宝箱の中から光が溢れ出た！", "Treasure box is shining!"});
            say({"味方全体のHPが全回復した！", "Recovered Hp of all party!"}, CaveSe::RECOVER);
            return run_.party.recoverParty(100);
    }
}

// The outcome is settled here, before the player has answered. Everything it does must therefore
// sit in steps behind the question, and not touch the run directly as `treasureBox` does.
void CaveObjects::skullBox() {
    say({"ドクロ宝箱だ！", "This is a skull treasure box!"});
    say({"とても危険なオーラが漂っている！", "This is dangerous!"});
    events_.push_back({.button_text1 = Phrase{"宝箱をあける", "Open"}, .button_text2 = CANCEL});

    // A base of 10 to 20 percent, to which the party's skill adds its value.
    int chance = 10 + run_.random.below(11);
    if (const auto skill = run_.party.getPartySkill(CaveSkillType::OPEN_SKULL_BOXES)) {
        say(run_.party.fieldText(*skill));
        chance += skill->param;
    }
    // Overrides the sum above, so on floors 4, 8, 12 and so on the box always gives a reward. The
    // skill's line is shown even then.
    if (floor_->floor % SAFE_SKULL_FLOORS == 0) chance = 100;
    run_.random.chance(chance) ? skullReward() : skullTrap();
}

void CaveObjects::skullReward() {
    say({"パカっと宝箱が開いた！", "Opened the box!"}, CaveSe::BOX);
    // The light only helps to recruit monsters, so it gets weight 0 when no enemy is left alive,
    // and gold and rice balls are drawn at 30 to 40.
    switch (retryPick<Content>({30, 40, floor_.hasLivingEnemy() ? 40 : 0}, run_.random)) {
        case Content::GOLD: {
            // One and a half times the gold in hand, on top of it: 1000 brings 1500 more. With
            // none in hand it is still 1.
            const int gold = std::max(1, run_.gold() * 3 / 2);
            return spendBox({.text = goldText(gold), .enabled_addGold = gold});
        }
        case Content::RICE_BALLS: {
            const int count = 10 + run_.random.below(6);
            return spendBox({.text = cave_text::gotRiceBalls(count), .enabled_addOnigiri = count});
        }
        case Content::LIGHT:
            say({"宝箱の中から青い光が溢れ出た！", "Treasure box is blue shining!"});
            return spendBox({.text = Phrase{"魔物が仲間になる確率がアップした！", "Up probability of get monster!"},
                             .enabled_nakamaPerUp = BLUE_LIGHT_RECRUIT_BONUS});
    }
}

void CaveObjects::skullTrap() {
    Phrase outcome;
    switch (retryPick<Trap>({40, 30, 30}, run_.random)) {
        case Trap::DAMAGE:
            hurtEverybody();
            // The damage takes one step per member, so the box is used up in a separate step after
            // them.
            spendBox({});
            outcome = {"勇者達は大ダメージを受けた！", "Braves received big damage!"};
            break;
        case Trap::MONSTERS:
            spendBox({.enabled_appeareEnemy = true});
            outcome = {"魔物があちこちに出現した！", "Appeared many monsters!"};
            break;
        case Trap::MONSTERS_HEALED:
            spendBox({.enabled_recoverAllEnemy = true});
            outcome = {"このフロアの全ての敵のHPが全回復した！", "Recovered Hp of all enemy!"};
            break;
    }
    say({"宝箱から黒い霧が溢れ出た！！", "Appeared black fog!!"});
    say(outcome);
}

void CaveObjects::hurtEverybody() {
    // Drawn once, so that the whole party suffers the same percentage.
    const int percent = run_.random.chance(50) ? 50 : 40;
    for (int index = 0; index < run_.party.size(); ++index) {
        const CharacterData& member = run_.party[index];
        // The damage stops at one less than the present HP, so a living member is left with at
        // least 1. At 50 percent, a member with 60 of 200 HP loses 59 and not 100.
        events_.push_back({.target = CaveEvent::Target::BRAVE,
                           .targetIndex = index,
                           .damage = std::min(percentOf(percent, member.getHpMax()), safeSub(member.getHp(), 1)),
                           .enabled_damage = true});
    }
}

// Each reward and each trap passes through here exactly once, so the box is removed and the game
// saved once per opening.
void CaveObjects::spendBox(CaveEvent step) {
    // In the same step as the reward, or leaving the cave while its text is up would keep both it and the box.
    step.enabled_removeObject = step.enabled_save = true;
    events_.push_back(std::move(step));
}

}  // namespace quib
