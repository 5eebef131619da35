/*
 * Checks what one step of the hero brings about: stairs, boxes, traps, poison, summoned monsters,
 * field skills and the way down. Most tests draw a small floor with CaveSketch, script the rolls,
 * walk onto a cell and compare the events or the saved data. A walk changes some things itself and
 * leaves others to its events, which take effect once playOut or run.apply carries them out, so
 * the tests differ in whether they play the events.
 */
#include "minigames/cave/cave_field.h"

#include "minigames/cave/cave_fixture.h"

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MyWork::Direction;

class CaveWalk : public CaveRules {
protected:
    // Draws the floor anew on each call, with the object to the right of the hero and a monster
    // behind it, and takes one step. The rows of a passed sketch are overwritten; its other fields
    // count. The returned events are not applied yet. Gold and items lie outside the floor and
    // last from call to call.
    CaveEvents stepOn(CaveObject object, std::deque<int> rolls = {}, CaveSketch sketch = {.floor = 21}) {
        sketch.rows = {"@oM.", "...."};
        sketch.object = object;
        sketch.applyTo(sd);
        random.rolls = std::move(rolls);
        return field.walk(RIGHT).events;
    }
    void playOut(const CaveEvents& events) {
        for (const CaveEvent& event : events) run.apply(event);
    }
    static bool leadsDown(const CaveEvents& events) { return std::ranges::any_of(events, &CaveEvent::nextFloor); }

    CaveField field{run};
};

TEST_F(CaveWalk, OnlyOpenStairsLeadDownAndAKeyIsNotUsedUp) {
    EXPECT_TRUE(leadsDown(stepOn(CaveObject::STAIRS)));
    EXPECT_FALSE(leadsDown(stepOn(CaveObject::GRASSY_STAIRS)));
    EXPECT_FALSE(leadsDown(stepOn(CaveObject::SEALED_STAIRS)));
    EXPECT_THAT(textsOf(stepOn(CaveObject::KEYED_STAIRS)), ElementsAre("This is keyed steps!", "You need a key!"));
    stepOn(CaveObject::KEY);
    EXPECT_EQ(run.floor().main_checkObject(), CaveObject::NONE);
    // The floor is new, but the key picked up two calls earlier is still among the items.
    EXPECT_TRUE(leadsDown(stepOn(CaveObject::KEYED_STAIRS)));
    EXPECT_TRUE(run.isHaveItem(CaveItem::KEY));

    CaveSketch{.rows = {"#@o"}, .object = CaveObject::CRATE_BLOCK}.applyTo(sd);
    // DOWN and UP lead off a map of one row, LEFT into the wall and RIGHT into the crate.
    for (const auto way : {DOWN, LEFT, UP, RIGHT}) EXPECT_FALSE(run.floor().main_checkWalk(way));
}

TEST_F(CaveWalk, TheThirdMushroomClearsTheGrass) {
    CaveSketch{.rows = {"@ooo."}, .object = CaveObject::MUSHROOM}.applyTo(sd);
    run.floor().putObject({4, 0}, CaveObject::GRASSY_STAIRS);
    for (int found = 1; found <= 3; ++found) {
        field.walk(RIGHT);
        EXPECT_EQ(run.floor().isAliveObject(CaveObject::STAIRS), found == 3);
    }
}

TEST_F(CaveWalk, ATreasureBoxPaysAtOnce) {
    EXPECT_THAT(textsOf(stepOn(CaveObject::TREASURE_BOX, {1, 40, 0, 29})), Contains("Get 22 gold!"));
    EXPECT_EQ(sd.gold, 22);
    sd.minid_onigiri = 996;
    stepOn(CaveObject::TREASURE_BOX, {1, HIT, 3});
    EXPECT_EQ(sd.minid_onigiri, 999);
    run.party.hero().damage(1000);
    stepOn(CaveObject::TREASURE_BOX, {2, HIT});
    EXPECT_TRUE(run.party.hero().isHpMax());
}

TEST_F(CaveWalk, ASkullBoxChangesNothingUntilItIsOpened) {
    // A chance of 10, and 50 more for the key toucan.
    const CaveEvents events = stepOn(CaveObject::SKULL_BOX, {0, 59, 0, HIT}, {.floor = 21, .party = {51}});
    EXPECT_THAT(textsOf(events), Contains("Key Toucan used Lockpick!"));
    EXPECT_EQ(sd.gold, 0);
    EXPECT_EQ(run.floor().main_checkObject(), CaveObject::SKULL_BOX);
    // Checked after each single event, because gold and box must change in the same one. The
    // inequality also rules out a moment with neither.
    for (const CaveEvent& event : events) {
        run.apply(event);
        EXPECT_NE(sd.gold > 0, run.floor().isAliveObject(CaveObject::SKULL_BOX)) << "the gold or the box, never both";
    }
    EXPECT_EQ(sd.gold, 165);

    playOut(stepOn(CaveObject::SKULL_BOX, {0, FAIL, 2, HIT}, {.floor = 8}));
    EXPECT_EQ(sd.minid_nakamaPerUp, 50);
    // No blue light with nobody left to recruit.
    playOut(stepOn(CaveObject::SKULL_BOX, {0, FAIL, 2, HIT, 1, HIT, 5}, {.floor = 8, .monsterHp = 0}));
    EXPECT_EQ(sd.minid_onigiri, 18);
}

TEST_F(CaveWalk, SkullTrapsHurtSummonOrHealButNeverFell) {
    // The sketch puts this same hero record into the party, so the 300 HP last. The trap takes
    // 400: the monster goes from 1000 to 600, while the hero, who has less than that, stops at 1.
    run.gd.getBraveData().cData->setPara(Para::HP, 300);
    playOut(stepOn(CaveObject::SKULL_BOX, {10, 20, 0, HIT, FAIL}, {.party = {13}}));
    EXPECT_EQ(run.party.hero().getHp(), 1);
    EXPECT_EQ(run.party[1].getHp(), 600);

    playOut(stepOn(CaveObject::SKULL_BOX, {0, FAIL, 1, HIT, 1}));
    EXPECT_EQ(run.floor()->enemys.size(), 1 + 4);

    const CaveEvents events = stepOn(CaveObject::SKULL_BOX, {0, FAIL, 2, HIT});
    // Hurt after the walk and before its events are played, which shows that the healing happens
    // when the event is applied.
    run.floor()->enemys[0]->damage(900);
    playOut(events);
    EXPECT_TRUE(run.floor()->enemys[0]->isHpMax());
}

TEST_F(CaveWalk, PoisonGrowsWithTheDepthAndShrinksWithProtection) {
    // Each row holds the floor, the protection and the HP lost. The loss is cut down to whole
    // tens: on floor 70 half of 30 gives 10, not 15, and on floor 30 half of 10 gives 0. A
    // negative protection counts as none.
    for (const auto [f, protection, loss] : std::vector<std::array<int, 3>>{
             {40, 0, 10}, {41, 0, 20}, {61, 0, 30}, {30, 50, 0}, {70, 50, 10}, {70, 100, 0}, {70, INT_MIN, 30}}) {
        // The loss is measured from a full 1000 HP in each round, and the sketch does not touch
        // the hero's HP.
        setLevel(sd, LEVEL);
        CaveSketch{.rows = {"@~"}, .floor = f}.applyTo(sd);
        sd.minid_gimmick_poson_per = protection;
        EXPECT_EQ(field.walk(RIGHT).poison.empty(), loss == 0);
        EXPECT_EQ(run.party.hero().getHp(), 1000 - loss) << "floor " << f << ", protection " << protection;
    }

    // At level 1 a single swamp step is enough to fell the hero, so poison, unlike the skull trap,
    // does not stop at 1 HP.
    setLevel(sd, 1);
    CaveSketch{.rows = {"@~"}}.applyTo(sd);
    EXPECT_TRUE(field.walk(RIGHT).heroFell);
}

TEST_F(CaveWalk, TheRedStatueSendsAMonsterOnTheStepThatItDrew) {
    CaveSketch{.rows = {"@."}}.applyTo(sd);
    run.floor()->monsterAppear = true;
    random.rolls = {3};
    // Odd steps go right and even ones left. Step 23 therefore ends on the right cell, and the
    // left one is the sole place where the monster can appear.
    for (int step = 1; step < 23; ++step) ASSERT_THAT(field.walk(step % 2 ? RIGHT : LEFT).events, IsEmpty());
    EXPECT_THAT(textsOf(field.walk(RIGHT).events), ElementsAre("Appeared a enemy by red force!"));
    EXPECT_GT(run.floor().main_checkEnemy(LEFT), 0);
}

TEST_F(CaveWalk, SkillsWardOffPoisonAndDarknessOnArrival) {
    // The stronger antidote counts, though its owner has fallen.
    CaveSketch{.theme = 7, .party = {11, 17, 16}}.applyTo(sd);
    // The hero holds place 0, so place 2 is monster 17.
    run.party[2].setPara(Para::HP, 0);
    EXPECT_THAT(textsOf(field.makeEventFieldSkill()), ElementsAre("Lily Frog used Purify!"));
    EXPECT_EQ(sd.minid_gimmick_poson_per, 100);

    CaveSketch{.theme = 8, .monster = 52, .party = {11, 17, 16}}.applyTo(sd);
    run.floor().darkOn();
    EXPECT_THAT(textsOf(field.makeEventFieldSkill()), ElementsAre("Lampfly used Lantern!"));
    EXPECT_FALSE(run.floor()->dark);
    EXPECT_EQ(run.floor()->monsterUp, 0);
    EXPECT_EQ(run.floor().main_checkEnemy(RIGHT), 0);
}

TEST_F(CaveWalk, GoingDownPaysAndLeavesTheFloorsThingsBehind) {
    CaveSketch{.floor = 50}.applyTo(sd);
    run.addItem(CaveItem::REDGRASS);
    run.poisonOff();
    sd.minid_nakamaPerUp = 50;
    EXPECT_EQ(field.captureFloor().back().str(), "Captured half of this cave!!");
    EXPECT_TRUE(sd.minid_clear50);
    EXPECT_EQ(sd.gold, 625);
    EXPECT_EQ(sd.minid_f, 51);
    // Floor 51 lies in block (51 - 1) / 10 = 5, whose entry in the unshuffled order is theme 6.
    EXPECT_EQ(run.floor()->mapType, CaveTheme::MAGMA);
    EXPECT_THAT(sd.minid_items, IsEmpty());
    EXPECT_EQ(sd.minid_gimmick_poson_per + sd.minid_nakamaPerUp, 0);
}

}  // namespace
}  // namespace quib
