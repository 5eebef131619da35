/*
 * Builds the four help pages about the tower battles. They go from the three signs to reading a
 * monster's order, then to draws and specials, and last to rewards and recovery. Each page pairs
 * its text with a small function that draws the picture and captures nothing. The pictures act out
 * the words beside them, so a change to one usually needs a change to the other.
 */
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

// The numbers in the sign files run attack, guard, magic. That is not the order in which they beat
// each other.
constexpr const char* ROOM = "img/MiniBattle/room";
constexpr const char* ATTACK = "img/MiniBattle/te/0_attack";
constexpr const char* GUARD = "img/MiniBattle/te/1_guard";
constexpr const char* MAGIC = "img/MiniBattle/te/2_magic";

}  // namespace

// The second page relies on the first: its puzzle can be solved only by a reader who knows which
// sign beats which.
Pages towerPages() {
    return {
        {{"三すくみで勝負！", "Three signs, one winner"},
         {"100階の塔で、1階に1体の魔物と戦います。\nおたがいに手を1つ出し、勝ったほうの攻撃！\n攻撃は呪文に、呪文は防御"
          "に、\n防御は攻撃に勝ちます。",
          "A monster guards each of 100 floors. You both show a sign, and the winner strikes.\nAttack beats Magic, "
          "Magic beats Guard, and Guard beats Attack."},
         [](Node& stage) {
             scenery(stage, ROOM, 0.6f, 0.6f);
             // In this order each sign beats the next, and the last beats the first. In file
             // order, attack, guard, magic, each would lose to the next and the circle would teach
             // the reverse.
             cycle(stage, {{{ATTACK, {"攻撃", "Attack"}}, {MAGIC, {"呪文", "Magic"}}, {GUARD, {"防御", "Guard"}}}});
         }},
        {{"魔物のクセを読もう", "Learn their habits"},
         {"魔物は種類ごとに、決まった順で手を出します。\n順番を覚えれば、先回りして勝てます。\n上の階には、気まぐれな魔"
          "物もいます。",
          "Each kind of monster repeats its signs in a fixed order. Learn it, and you are always one step "
          "ahead.\nHigher up, some like to improvise."},
         [](Node& stage) {
             scenery(stage, ROOM, 0.6f, 0.6f);
             figure(stage, "img/enemyL/dan_e11@2x", {-210, 80}, 140);
             figure(stage, "Sprites/brave1_2", {-210, -80}, 150);
             // The upper row is what the monster has shown. The signs land at x = -80, 20 and 120,
             // so the "?" at 220 takes the fourth place at the same step.
             for (float x = -80; const char* sign : {ATTACK, GUARD, ATTACK}) {
                 icon(stage, sign, {x, 80}, 92);
                 x += 100;
             }
             note(stage, "?", {220, 80}, 80, ui::GOLD);
             note(stage, {"次は防御のはず。\nそれなら…", "Guard comes next,\nso..."}, {20, -80}, 28);
             // The answer stands under the "?". Attack, guard, attack lets the reader expect
             // guard, and magic beats guard. Another order above needs another sign here.
             icon(stage, MAGIC, {214, -76}, 104);
             finger(stage, {224, -86});
         }},
        {{"あいこと必殺", "Draws and specials"},
         {"あいこのたびに、次の一撃が強くなります。\n3連敗か10連勝で「必殺」が使えます。\n必殺は、相手がどの手でも勝ち"
          "ます。",
          "Every draw makes your next blow stronger.\nThree losses or ten wins in a row light up Special, which beats "
          "any sign."},
         [](Node& stage) {
             // The half, the five times and the streaks of 3 and 10 are plain words here. They are
             // not read from the battle's rules, so a change there has to be copied by hand.
             legend(stage, 1,
                    {{"img/home/level", {"あいこ：力が0.5倍ぶんアップ", "A draw: power goes up by a half"}},
                     {"img/MiniBattle/te/3_super", {"3連敗：炎の剣でダメージ5倍", "3 losses: five times the damage"}},
                     {"img/MiniBattle/te/4_super2",
                      {"10連勝：青い炎でほぼ一撃必殺", "10 wins: the blue flame\nall but ends the fight"}}});
         }},
        {{"ひと休みも大切", "Know when to go home"},
         {"勝つたびにゴールド。10階ごとにボスがいます。\n減ったHPは、ホーム画面で時間とともに回復。\n負けても帰っても、"
          "同じ階から続けられます。",
          "Each floor pays gold, and every tenth has a boss. Lost HP returns with time on the home screen. Win, lose "
          "or leave, you carry on from the floor you reached."},
         [](Node& stage) {
             scenery(stage, "img/MiniBattle/tower", 0.3f, 0.6f);
             // The first two captions read on as one sentence, so the chest has to come before the
             // mimic.
             lineUp(stage, 30, 140,
                    {{"img/MiniBattle/box_open", {"宝箱にはゴールド", "Boxes hold gold"}},
                     {"img/enemyL/dan_e53@2x", {"…かミミック", "...or teeth"}},
                     {"img/home/heart", {"ホームで回復", "Heal at home"}}});
         }},
    };
}

}  // namespace quib::Help
