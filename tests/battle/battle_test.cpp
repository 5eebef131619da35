/*
 * Plays boss battles inside the running game and checks what the player would see, hear and find
 * in the save afterwards. A setup made by readyFor or savedWith builds the save, openBattle or a
 * tap on the card goes into the battle, and a BattlePlayer taps on until a chosen scene or the
 * end. Between these steps the tests read the live battle's field and cast, and after a kill or
 * restart they read the save again. A battle must be examined before its screen closes, since the
 * player's battle() is null after that.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "battle/battle_player.h"
#include "battle/view/effect_parts.h"

namespace quib::Battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using PassCode = SaveData::PassCode;

// Both are row ids of the game's own item table, so the names that a test looks for, Herb and
// Brave Slash, come from there.
constexpr int HERB = 2;
constexpr int BRAVE_SLASH = 63;

/// A hero with all that the quests pay before the boss, at a multiple of the level that suits it.
DriverSetup readyFor(Mode mode, int times, std::function<void(SaveData&)> edit = {}) {
    return savedWith([=](SaveData& sd) {
        unlockEverything(sd);
        setLevel(sd, times * suitedLevel(mode));
        gatherItems(sd, mode);
        // The edit has to come last: gatherItems empties the hero's bag before it fills it, so
        // items set any earlier would be lost.
        if (edit) edit(sd);
    });
}

/// Plays to the result, and returns all that the message window then shows.
std::string resultText(Game& game, BattlePlayer& player) {
    // Stops at END, where the result is up but the screen has not closed. Going on with play()
    // would leave battle() null.
    player.playUntil([&] { return player.battle()->scene() == Scene::END; });
    const Look look = game.look();
    EXPECT_THAT(look.overflow, IsEmpty());
    EXPECT_THAT(look.missing, IsEmpty());
    return testing::PrintToString(look.texts);
}

TEST(BossBattle, TheDemonLordFallsFromHisCardAndGivesHisPassCodeOnce) {
    Game game{readyFor(Mode::MAO, 4, [](SaveData& sd) {
        // With the flag unset the battle opens with its first help, which the test waits for
        // below. The flag must be true in the save afterwards.
        sd.lastBattle_firstHelp = false;
        sd.sindo = GameData::MAXSINDO;
        sd.brave[0]->ID = sd.brave[0]->cData->ID = CharacterData::BRAVE2;
        sd.questHave = {cardOf(Mode::MAO)};
        sd.questNum = 1;
    })};
    game.untilScene(GameScene::LEVELUP).seconds(1).press("tap:" + std::to_string(cardOf(Mode::MAO)));
    BattlePlayer player(game);
    game.until([&] { return game.offers("button_end"); });
    player.playToCommands();
    EXPECT_EQ(game.audio.tune, "sound/bgm/battle/battle_mao");
    EXPECT_THAT(resultText(game, player), testing::HasSubstr("[ " + SaveData::angoEn[PassCode::MAO] + " ]"));

    // The battle is still at END here, with its screen open. Killing the game at this point shows
    // that the victory is saved by the time the result is up, not on the way out.
    game.kill();
    game.start();
    const SaveData sd = game.saved();
    EXPECT_TRUE(sd.ango[PassCode::MAO] && sd.kill_mao && sd.daimao_killMao && sd.daimao_killMaoByGirl);
    EXPECT_TRUE(sd.lastBattle_firstHelp);
    EXPECT_TRUE(game.data().isMeritOK(CharacterData::BRAVE2));
    EXPECT_TRUE(game.data().isQuestBossKillOK(GameData::MAXSINDO));
    EXPECT_EQ(game.data().getQuestSuccessNum(cardOf(Mode::MAO)), 1);

    // A second victory raises the count to 2 but must not announce the pass code again.
    openBattle(game, Mode::MAO);
    BattlePlayer again(game);
    EXPECT_THAT(resultText(game, again), testing::Not(testing::HasSubstr("Get password!")));
    EXPECT_EQ(game.saved().kill_mao_num, 2);
}

TEST(BossBattle, TheSecretBossesFallToAPartyAfterTheirFinalBlasts) {
    for (const auto& [mode, code] : {std::pair{Mode::DAIMAO, PassCode::DAIMAO}, {Mode::VELMO, PassCode::VELMO}}) {
        const bool daimao = mode == Mode::DAIMAO;
        Game game{readyFor(mode, 6, [&](SaveData& sd) {
            // One boss is fought with English on and the other with it off, so the window checks
            // in resultText cover both settings.
            SaveData::english = daimao;
            addVeteran(sd, 3'000'000);
            // Thunder could paralyse the boss out of its blast.
            sd.brave[0]->items = {{HERB, 3}, {BRAVE_SLASH, 1}};
        })};
        // The bag before the fight. The last check expects the same bag after a restart, so what
        // is used up in these battles must not reach the save.
        const auto stock = game.data().getItems(0);
        openBattle(game, mode);
        BattlePlayer player(game);
        // Has to be an ASSERT: when playUntil returns false the battle is over, and battle() on
        // the next line would be null.
        ASSERT_TRUE(player.playUntil([&] { return player.battle()->bom_daimao->enabled; }));
        EXPECT_EQ(player.battle()->scene(), Scene::BATTLE);
        // The text is not needed. The call is made for its checks of the window, and it stops at
        // END before play() closes the screen.
        resultText(game, player);
        EXPECT_EQ(player.play(), Win::WIN);
        EXPECT_EQ(game.audio.tune, "");

        game.restart();
        const SaveData sd = game.saved();
        EXPECT_TRUE(sd.ango[code]);
        // Flags and counts are compared with whether this was the boss in question, so a count
        // must be 1 for the one beaten and 0 for the other.
        EXPECT_EQ(sd.kill_daimao && sd.velmo_killDaimao, daimao);
        EXPECT_EQ(sd.kill_daimao_num, daimao);
        EXPECT_EQ(sd.kill_velmo, !daimao);
        EXPECT_EQ(sd.kill_velmo_num, !daimao);
        EXPECT_EQ(sd.brave[0]->items, stock);
    }
}

TEST(BossBattle, AUsedUpItemLeavesTheItemPages) {
    Game game{readyFor(Mode::MAO, 4, [](SaveData& sd) { sd.brave[0]->items = {{HERB, 1}, {BRAVE_SLASH, 1}}; })};
    openBattle(game, Mode::MAO);
    BattlePlayer player(game);
    player.playToCommands();
    player.give(0, {HERB, 0});
    // Waits for the turn to get going first, so that the page opened below belongs to the turn
    // after the herb was used.
    player.playUntil([&] { return player.battle()->scene() == Scene::BATTLE; });
    player.playToCommands();
    game.press("command_chara_tap:0");
    const std::string shown = testing::PrintToString(game.look().texts);
    // Shows that the page is really open and readable; without it, a blank page would pass the
    // check for the missing herb.
    EXPECT_THAT(shown, testing::HasSubstr("Brave Slash"));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Herb")));
}

TEST(BossBattle, ALossIsSavedAtOnce) {
    Game game{savedWith()};
    openBattle(game, Mode::MAO);
    BattlePlayer player(game, Tactics::ATTACK_ONLY);
    EXPECT_THAT(resultText(game, player), testing::HasSubstr("Brave lost!"));
    EXPECT_EQ(game.data().battleWin, Win::LOSE);
    // Again killed at END, before the screen has closed, so the failure and the hero's 0 HP must
    // already be saved.
    game.kill();
    game.start();
    EXPECT_EQ(game.data().getQuestFailureNum(cardOf(Mode::MAO)), 1);
    EXPECT_EQ(game.saved().brave[0]->cData->getHp(), 0);
    EXPECT_FALSE(game.saved().kill_mao);
}

TEST(BossBattle, AnEscapeOfEitherSideCountsForNothing) {
    // A hero who flees gets away while the turn counter is still 0. One who keeps guarding sees
    // Velmo leave at 5.
    for (const auto& [tactics, turns, result] :
         {std::tuple{Tactics::FLEE, 0, Win::ESCAPE}, {Tactics::GUARD_ONLY, 5, Win::ESCAPE_VELMO}}) {
        Game game{savedWith()};
        openBattle(game, Mode::VELMO);
        BattlePlayer player(game, tactics);
        player.playUntil([&] { return player.battle()->scene() == Scene::ESCAPE; });
        EXPECT_EQ(player.battle()->field().turn, turns);
        EXPECT_EQ(player.play(), result);
        game.restart();
        EXPECT_EQ(game.data().getQuestSuccessNum(cardOf(Mode::VELMO)), 0);
        EXPECT_EQ(game.data().getQuestFailureNum(cardOf(Mode::VELMO)), 0);
    }
}

TEST(BossBattle, CommandsCanBeCancelledAndWithdrawn) {
    Game game{readyFor(Mode::DAIMAO, 1, [](SaveData& sd) {
        for (int i = 0; i < 3; ++i) addVeteran(sd, 1000);
    })};
    openBattle(game, Mode::DAIMAO);
    BattlePlayer player(game);
    player.playToCommands();
    const Field& field = player.battle()->field();
    // The number on each hero's face, by hero and not by turn. 0 stands for a hidden number, a
    // hero without a command.
    const auto order = [&] {
        std::vector<int> shown;
        for (int hero = 0; hero < field.partyNum; ++hero) {
            const FaceIcon& face = player.battle()->cast->face(hero);
            shown.push_back(face.ob_order->isShown() ? face.num_order->num : 0);
        }
        return shown;
    };

    game.press("command_chara_tap:0").press("command_skill_tap:10001").press("command_skill_tap:2");
    EXPECT_TRUE(game.look().shows("Chew well. " + std::to_string(field.list_c[0].getItemNum(HERB)) + " left"));
    EXPECT_TRUE(game.look().shows("Hearty Stew"));
    EXPECT_FALSE(game.press("button_itemWindow").look().shows("Hearty Stew"));
    game.press("command_chara_tap:1").press("command_skill_tap:2");
    EXPECT_TRUE(game.offers("command_target_button:3"));
    // Cancelling goes back one step at a time: first the markers vanish and the list stays, then
    // the list closes too.
    game.press("command_button_cancel");
    EXPECT_FALSE(game.offers("command_target_button:3"));
    EXPECT_TRUE(game.offers("command_skill_tap:2"));
    game.press("command_button_cancel");
    EXPECT_FALSE(game.offers("command_skill_tap:2"));

    player.give(2, {skill::GUARD});
    player.give(0, {HERB, 1});
    player.give(1, {skill::ATTACK, 5});
    // Hero 2 was commanded first, then 0, then 1, so by hero the numbers read 2, 3, 1, and hero 3
    // has none yet.
    EXPECT_THAT(order(), ElementsAre(2, 3, 1, 0));
    // Tapping the face of a hero who has a command withdraws it, and whoever came later moves up:
    // hero 1 goes from 3 to 2.
    game.press("command_chara_tap:0");
    EXPECT_THAT(order(), ElementsAre(0, 2, 1, 0));
    player.give(0, {skill::GUARD});
    player.give(3, {skill::GUARD});
    game.frames(2);
    EXPECT_THAT(order(), ElementsAre(3, 2, 1, 4));
    // Hero 1 was renumbered when hero 0 withdrew, but his aim must have stayed on 5.
    EXPECT_THAT(field.list_c[1].targets, ElementsAre(5));
    EXPECT_TRUE(game.offers("next_message"));
}

TEST(BossBattle, TheGaugesAndMonstersKeepUpWithTheRules) {
    Game game{readyFor(Mode::VELMO, 1, [](SaveData& sd) { addVeteran(sd, 3'000'000); })};
    openBattle(game, Mode::VELMO);
    BattlePlayer player(game);
    // Holding a reference of its own keeps the battle readable in the loop's condition, even once
    // the player has let go of it.
    const Ref<Battle> battle = player.battle();
    std::set<VelmoS> phases;
    // Waits for the turn's number before the command screen, so each turn is compared once. Either
    // call returns false when the battle is over, which ends the loop.
    for (int turn = 0; player.playUntil([&] { return battle->field().turn == turn; }) && player.playToCommands();
         ++turn) {
        const Field& field = battle->field();
        phases.insert(field.velmo_s);
        // Velmo's own parts take the first four enemy places, so with 8 enemies the layer must
        // hold 4 summons.
        EXPECT_EQ(std::ssize(battle->cast->layer_summons->children()), field.enemyNum - 4);
        for (const CharaD& chara : field.list_c) {
            // A fallen summon stays in the list, but its display is no longer compared.
            if (chara.isSummon() && !chara.isAlive()) continue;
            EXPECT_EQ(battle->cast->view(chara.index).abnormalIcon->node().isActive(), chara.isAbnormal());
            if (const EnemyOb* display = battle->cast->enemy(chara.index)) {
                EXPECT_EQ(display->gauge_hp->now, chara.c->getHp());
                EXPECT_EQ(display->ob_hp->isShown(), !chara.targetOff);
            } else {
                EXPECT_EQ(battle->cast->face(chara.index).imgnum_hp->num, chara.c->getHp());
                EXPECT_EQ(battle->cast->face(chara.index).imgnum_sp->num, chara.c->getSp());
            }
        }
    }
    // Guards against a battle that ends before the loop has seen much: Velmo must have been met
    // both with its summons and in open battle.
    EXPECT_THAT(phases, testing::IsSupersetOf({VelmoS::SUMMON, VelmoS::BATTLE1}));
}

TEST(BossBattle, AnOddRecordStillFightsToAnEnd) {
    for (const int value : {INT_MIN, INT_MAX}) {
        Game game{readyFor(Mode::DAIMAO, 1)};
        BraveData& hero = game.untilScene(GameScene::LEVELUP).data().getBraveData();
        GameMainRequests::setBattleMode(Mode::DAIMAO, value);
        GameMainRequests::changeScene(GameScene::BATTLE);
        // Fills every parameter of the live record, level and HP included, with the extreme value.
        // The bag then gets an item with that value as its id, and all counts follow.
        hero.cData->para.fill(value);
        hero.items.push_back({value, value});
        for (BattleItemData& item : hero.items) item.num = value;
        EXPECT_EQ(BattlePlayer(game).play(), value > 0 ? Win::WIN : Win::LOSE);
    }
}

TEST(BossBattle, EveryHitEffectSoundsAndClearsItselfAway) {
    Game game{savedWith()};
    Node& layer = game.untilScene(GameScene::LEVELUP).root().addChild();
    for (int id = effect::SLASH; id <= effect::ROAR; ++id) {
        game.audio.effects.clear();
        Node& hit = game.world().instantiate("Prefabs/Battle/Particles/ef" + std::to_string(id), layer);
        // Read before time moves on, because the effect removes itself within the two seconds and
        // the reference to it is then no longer valid.
        const std::string sound = "sound/se/minibattle/" + hit.get<ParticleSe>().path;
        game.seconds(2);
        EXPECT_THAT(game.audio.effects, Contains(sound));
        EXPECT_THAT(layer.children(), IsEmpty()) << id;
    }
}

TEST(BossBattle, ThePartyAndTheMessagesWatchTheWholeEntrance) {
    for (const auto& [mode, first_battle] : {std::pair{Mode::MAO, true}, {Mode::DAIMAO, false}, {Mode::VELMO, false}}) {
        Game game{savedWith([&](SaveData& sd) {
            addVeteran(sd, 1000);
            sd.lastBattle_firstHelp = !first_battle;
        })};
        openBattle(game, mode);
        const Battle& battle = *BattlePlayer(game).battle();
        int entrance_frames = 0;
        for (int frame = 0; battle.scene() != Scene::COME_BRAVES && battle.scene() != Scene::OP; ++frame) {
            // Bounds the wait at 1200 steps, so an entrance that gets stuck fails with a message
            // instead of hanging the test.
            ASSERT_LT(frame, 20 * 60) << "the entrance of boss " << int(mode) << " does not end";
            const bool faded_in = battle.scene() != Scene::NONE && battle.scene() != Scene::FADEIN;
            const bool reading_help = first_battle && battle.scene() == Scene::HELP;
            const std::string where = fmt::format("boss {}, scene {}", int(mode), int(battle.scene()));
            for (int hero = 0; hero < battle.field().partyNum; ++hero) {
                ASSERT_EQ(battle.cast->face(hero).node().isShown(), faded_in) << where << ", hero " << hero;
            }
            ASSERT_EQ(battle.textw->node().isShown(), faded_in && !reading_help) << where;
            // Counts the frames spent in APPEAR. The check after the loop then fails if the
            // entrance was skipped, which would have left little to watch.
            entrance_frames += battle.scene() == Scene::APPEAR;
            if (reading_help && game.offers("button_end")) {
                game.press("button_end");
            } else {
                game.frames(1);
            }
        }
        EXPECT_GT(entrance_frames, 4 * 60);
    }
}

TEST(BossBattle, TheBattleMusicPlaysOnThroughTheResult) {
    for (const auto& [setup, tactics, result] : {std::tuple{readyFor(Mode::MAO, 4), Tactics::SENSIBLE, Scene::WIN},
                                                 {savedWith(), Tactics::ATTACK_ONLY, Scene::LOSE}}) {
        Game game{setup};
        openBattle(game, Mode::MAO);
        BattlePlayer player(game, tactics);
        std::set<std::string> tunes;
        player.playUntil([&] {
            // Collected on each look at the result scene. Exactly one tune in the set means that
            // the scene was reached and that the music neither stopped nor changed in it.
            if (player.battle()->scene() == result) tunes.insert(game.audio.tune);
            return player.battle()->scene() == Scene::END;
        });
        EXPECT_THAT(tunes, ElementsAre("sound/bgm/battle/battle_mao"));
        EXPECT_EQ(game.audio.tune, "");
    }
}

TEST(BossBattle, EachEntranceAndDefeatTakesFiveSecondsAndLeavesTheBossAsItShould) {
    for (const Mode mode : {Mode::MAO, Mode::DAIMAO, Mode::VELMO}) {
        Game game{savedWith()};
        openBattle(game, mode);
        Battle& battle = *BattlePlayer(game).battle();
        const BossFigure& figure = battle.cast->stage.figure;
        // 4.9 seconds in, the entrance must still run, and at 5.2 it must be over, which pins its
        // length near five seconds.
        game.until([&] { return battle.scene() == Scene::APPEAR; }).seconds(4.9f);
        EXPECT_EQ(battle.scene(), Scene::APPEAR);
        game.seconds(0.3f);
        EXPECT_EQ(battle.scene(), Scene::OP);
        EXPECT_EQ(figure.material->color, Material{}.color);
        EXPECT_EQ(figure.ob_mao->scale, (Vec2{1, 1}));
        EXPECT_TRUE(figure.ob_shadow->isShown());

        // Jumps straight to the defeat, with no need to win the fight first.
        battle.changeScene(Scene::DISAPPEAR);
        game.seconds(4.9f);
        EXPECT_EQ(battle.scene(), Scene::DISAPPEAR);
        game.seconds(0.3f);
        EXPECT_EQ(battle.scene(), Scene::WIN);
        EXPECT_EQ(figure.material->color.a, 0);
        EXPECT_EQ(figure.ob_back->position, Vec2{});
        EXPECT_THAT(game.seconds(2).world().find("explosions").children(), IsEmpty());
    }
}

}  // namespace
}  // namespace quib::Battle
