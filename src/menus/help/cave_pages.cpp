/*
 * Supplies the four help pages about the cave, each with a title, a text in two languages and a
 * function that draws the picture. The first picture is a small maze built from rows of
 * characters, and the others are put together from the shared illustration helpers. Everything is
 * placed by fixed coordinates, so a change to the maze's rows also means checking the figures and
 * buttons laid over it.
 */
#include <string_view>

#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

constexpr const char* ENTRANCE = "img/MiniDungeon/entrance";
constexpr const char* RICE_BALL = "img/MiniDungeon/item_rice_ball";

// For pictures in the objects' folder only. Other pictures here are named by their full path.
std::string object(const char* name) {
    return std::string("img/MiniDungeon/minidungeon_objects/") + name;
}

void maze(Node& stage) {
    constexpr float TILE = 74;
    // Here # is wall and anything else is floor. The rows are 8 characters long, as the centring
    // below expects.
    constexpr std::string_view ROWS[]{"########", "#...#..#", "#.#...##", "#.######", "########"};
    // Centres the 8 by 5 grid on the stage, with row 0 at the top: cell(0, 0) is (-259, 148) and
    // cell(6, 1) is (185, 74).
    const auto cell = [](float column, float row) { return Vec2{column - 3.5f, 2 - row} * TILE; };
    for (float row = 0; const std::string_view tiles : ROWS) {
        for (float column = 0; const char tile : tiles) {
            const std::string look = tile == '#' ? "00_grassland_wall" : "04_grassland_floor";
            // One unit larger than the pitch, so neighbouring tiles overlap slightly and leave no
            // seam.
            icon(stage, "img/MiniDungeon/minidungeon_maptip/" + look, cell(column++, row), TILE + 1);
        }
        ++row;
    }
    // All four things stand on floor cells. The hero's way to the stairs leads through the
    // monster's cell at column 4, row 2, while the treasure lies at a dead end on the other side.
    icon(stage, object("03_stairs"), cell(6, 1), TILE);
    icon(stage, object("15_treasure_box"), cell(1, 3), TILE);
    figure(stage, "img/enemyL/dan_e11@2x", cell(4, 2), TILE);
    figure(stage, "img/MiniDungeon/dan_brave1", cell(2, 1), TILE);
    // Both buttons use the same arrow picture, so the left one turns its icon round. They cover
    // only wall tiles of the two lowest rows, clear of the treasure.
    dummyButton(stage, {}, {.at = {-20, -116}, .size = {110, 84}, .icon = "ui/arrow"}).child("icon").rotation = 180;
    dummyButton(stage, {}, {.at = {100, -116}, .size = {110, 84}, .icon = "ui/arrow"});
    // Rests on the right arrow, the direction in which the hero has to set out for the stairs.
    finger(stage, {134, -110});
}

}  // namespace

Pages cavePages() {
    return {
        {{"階段をさがそう", "Find the stairs"},
         {"矢印で歩いて、地下100階をめざします。\n魔物にぶつかると戦闘。階段でゴールド獲得！\nいつ出ても、同じ階から続"
          "けられます。",
          "Walk with the arrows, down to floor 100. Bump into a monster to fight it. Every flight of stairs pays "
          "gold.\nLeave when you like: your place is kept."},
         maze},
        {{"オニギリは万能", "Rice balls fix everything"},
         {"「食べる」と全員のHPが半分回復し、\n倒れた仲間も起き上がります。\n魔物に「投げる」と、たおしたあとで\n仲間に"
          "なりやすくなります。",
          "Eat one to give everyone half their HP back, even the fallen.\nThrow one at a monster, and it is likelier "
          "to join you once you beat it."},
         [](Node& stage) {
             scenery(stage, ENTRANCE, 0.3f, 0.5f);
             // Each button begins a row that reads from left to right: the button, an arrow, then
             // the result. Eating leads to a hero who regains HP, throwing to a monster with a
             // heart. The rows lie at about 80 and -80, so a part that moves should keep to its
             // row.
             dummyButton(stage, {"食べる", "Eat"},
                         {.at = {-150, 80}, .size = {230, 88}, .tone = ui::Tone::GOLD, .icon = RICE_BALL});
             dummyButton(stage, {"投げる", "Throw"},
                         {.at = {-150, -80}, .size = {230, 88}, .tone = ui::Tone::MAGIC, .icon = RICE_BALL});
             for (const float y : {80.0f, -80.0f}) arrow(stage, {10, y});
             figure(stage, "Sprites/brave1_2", {120, 84}, 150);
             note(stage, "HP\n+50%", {232, 84}, 32, ui::HP);
             figure(stage, "img/enemyL/dan_e12@2x", {120, -84}, 140);
             icon(stage, "img/story/balloons/heart", {226, -60}, 92);
         }},
        {{"仲間と属性", "Friends and elements"},
         {"仲間は5体まで。同じ魔物がそろうと強力です。\n得意な属性には2倍、光と闇は他の属性に2倍。\n勇者の顔をタップで"
          "スキルを確認、\n仲間の顔をタップでお別れできます。",
          "Five monsters can follow you, and twins fight better. Light and dark hit all other elements double. Tap "
          "your brave's icon to see skills, or a monster's to part ways."},
         [](Node& stage) {
             scenery(stage, ENTRANCE, 0.3f, 0.5f);
             elementCycle(stage);
         }},
        {{"深い階のしかけ", "Tricks of the deep"},
         {"深い階には、ふさがれた階段や毒沼、暗闇が\n待っています。答えはその階のどこかに。\n像は魔物を強くするので、先"
          "にこわしましょう。",
          "Deeper down are barred stairs, poison and darkness. Look around the floor for the answer. Statues make "
          "monsters stronger, so break them first."},
         [](Node& stage) {
             // The captions break their lines by hand to keep them narrow. Only the box gets its
             // path from object(), because the other pictures lie in other folders.
             legend(stage, 2,
                    {{"img/MiniDungeon/item_key", {"カギ付き階段を\nあける", "Opens locked stairs"}},
                     {"img/MiniDungeon/item_mushroom", {"3本で階段の草が\n消える", "3 clear the grassy stairs"}},
                     {"img/MiniDungeon/item_red_grass", {"毒沼が平気になる", "Makes swamps harmless"}},
                     {"img/MiniDungeon/item_torch", {"暗闇を照らす", "Lights up the dark"}},
                     {"img/enemyL/dan_e61@2x", {"3体たおすと\n封印がとける", "Break 3 to lift the blue seal"}},
                     {object("16_skull_box_1"), {"大当たりかワナ", "A jackpot or a trap"}}});
         }},
    };
}

}  // namespace quib::Help
