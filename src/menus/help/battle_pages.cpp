/*
 * Supplies the four help pages about battles. Each page pairs a title and a text, both in Japanese
 * and English, with a function that draws its picture on the stage it is given. The pictures are
 * mock-ups made of the shared illustration helpers and fixed numbers, so they read nothing from a
 * running game and have to be changed by hand when the battle screen does.
 */
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

// Takes the bare name: "01_attack" becomes "img/Battle/icons/01_attack".
std::string skill(const char* name) {
    return std::string("img/Battle/icons/") + name;
}

// Imitates a hero's card, with `at` as its place and the parts set relative to it. The fill of the
// bars, 0.9 and 0.7, is only for show.
void heroCard(Node& parent, const char* face, Vec2 at) {
    Node& card = ui::panel(parent, {at, {110, 170}}, ui::Skin::ROW);
    icon(card, face, {0, 34}, 92);
    bar(card, {{0, -32}, {92, 20}}, 0.9f);
    bar(card, {{0, -58}, {92, 20}}, 0.7f, ui::SP);
}

}  // namespace

Pages battlePages() {
    // Neighbouring string literals join into one, so the places where the source splits a sentence
    // don't show. A line break on the page needs its own \n.
    return {
        {{"顔、スキル、相手の順に", "Face, skill, target"},
         {"① 勇者の顔をタップ。\n② スキルをタップで説明、もう一度で決定。\n③ "
          "相手のマークをタップ。\n全員の行動が決まると、ターンが始まります。",
          "1. Tap your brave's face.\n2. Tap a skill to read it, again to use it.\n3. Tap a target mark.\nThe turn "
          "begins once everyone has an order."},
         [](Node& stage) {
             scenery(stage, "img/Battle/mao/back", 0.6f, 0.7f);
             heroCard(stage, "Sprites/face1_4", {-220, -20});
             icon(ui::panel(stage, {{-46, -20}, {104, 108}}, ui::Skin::CARD, ui::GOLD), skill("01_attack"), {}, 80);
             figure(stage, "img/story/lord", {170, -30}, 250);
             icon(stage, "img/Battle/target", {170, -70}, 90);
             // The first arrow sits in the gap between two cards: the hero's ends at -220 + 55 =
             // -165 and the skill's begins at -46 - 52 = -98.
             for (const float x : {-130.0f, 38.0f}) arrow(stage, {x, -20});
             // The numbers match the steps in the text and share their x with the face, the skill
             // and the target, so each pair has to move together.
             note(stage, "1", {-220, 126}, 50, ui::GOLD);
             note(stage, "2", {-46, 126}, 50, ui::GOLD);
             note(stage, "3", {170, 126}, 50, ui::GOLD);
             // Comes last, to lie over the hero's card, where the first step begins.
             finger(stage, {-196, -30});
         }},
        {{"クエストの戦利品で戦う", "Use what quests gave you"},
         {"攻撃だけでは、まず勝てません。\nスキルも道具も、おしまず使いましょう。\n使った道具は、次の戦いでは元どおりで"
          "す。",
          "Plain attacks alone will seldom do. Use your skills, and heal early.\nDon't hoard: the items you use are "
          "all back for the next battle."},
         [](Node& stage) {
             legend(stage, 1,
                    {{skill("24_power_slash"),
                      {"スキル：SPを使う。SPは開戦時に満タン", "Skills cost SP, which starts full"}},
                     {skill("03_herb"), {"道具：回復や治療に", "Items heal, cure and revive"}},
                     {skill("12_sword"), {"武器と防具：持っているだけで効く", "Gear works just by being carried"}},
                     {skill("02_guard"), {"防御：大技の気配がしたら", "Guard when a big blow is brewing"}}});
         }},
        {{"状態異常に注意", "Beware of ailments"},
         {"毒や炎は、毎ターンHPをけずります。\n治療の道具があれば、早めに治しましょう。\n負けても逃げても、レベルは下が"
          "りません。\nHPを回復して、また挑戦できます。",
          "Poison and flames eat HP every turn, so cure them early if you can.\nLosing or fleeing costs no levels. "
          "Rest up, and try again when the card returns."},
         [](Node& stage) {
             scenery(stage, "img/Battle/mao/back", 0.6f, 0.5f);
             lineUp(stage, 30, 104,
                    {{"img/Battle/ailments/00_poison", {"毒", "Poison"}},
                     {"img/Battle/ailments/01_paralysis", {"マヒ", "Paralysis"}},
                     {"img/Battle/ailments/02_weakening", {"弱体", "Weakness"}},
                     {"img/Battle/ailments/03_flame", {"炎上", "Flames"}}});
         }},
        {{"魔王のその先へ", "Beyond the Devil lord"},
         {"魔王とは一騎打ち。その先の隠しボスには、\n歴代の強い勇者たちもかけつけます。\n行動は、スキルを決めた順です。"
          "\n顔をもう一度タップすると、選びなおせます。",
          "The Devil lord is a duel. Against those who come after, your strongest old braves join in. They act in the "
          "order you chose. Tap a face again to take its order back."},
         [](Node& stage) {
             scenery(stage, "img/Battle/daimao/back", 0.8f, 0.7f);
             // Question marks stand in for a name, as the text calls these bosses hidden.
             note(stage, "? ? ?", {0, 104}, 64, ui::WARNING);
             // The cards land at -130, 0 and 130. Each is 110 wide, which leaves gaps of 20.
             for (float x = -130; const char* face : {"Sprites/face2_4", "Sprites/face1_5", "Sprites/face3_4"}) {
                 heroCard(stage, face, {x, -66});
                 x += 130;
             }
         }},
    };
}

}  // namespace quib::Help
