/*
 * Supplies the pages for the first steps, the quests, the shop and new braves. Each function
 * returns a fresh list, in which a page holds its heading, its text in two languages and a lambda
 * that draws its picture. The lambdas capture nothing and run later, when the layout hands them a
 * stage, so they must not rely on anything local to the function. Inside a picture the scenery,
 * where there is one, comes first and the props are added over it. Levels, odds and prices in the
 * wording are plain literals, so a change to the game's rules has to be repeated here by hand.
 */
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"

namespace quib::Help {
namespace {

constexpr const char* MEADOW = "img/story/back/meadow";

/// The rows of the quest table that are shown.
enum Sample { ROAD = 2, SKULL = 17, BONUS = 16, ERRAND = 21, BOSS = 41, KING = 44, DEVIL_LORD = 244 };

// Draws the road to scale, one unit for a step. The bar starts at -16 - 250 = -266, so the kings
// at -166, -66, 34 and 134 stand at steps 100 to 400, and the castle marks the far end near 500.
// The brave at -116 is 150 steps along, which agrees with the fill of 0.3.
void road(Node& stage, float y) {
    bar(stage, {{-16, y}, {500, 30}}, 0.3f, ui::SP);
    for (const float x : {-166.0f, -66.0f, 34.0f, 134.0f}) icon(stage, "img/home/king", {x, y + 3}, 38);
    icon(stage, "Sprites/face1_3", {-116, y + 6}, 60);
    icon(stage, "img/home/castle", {244, y + 10}, 68);
}

}  // namespace

// The Japanese texts are broken into lines by hand. Whatever is written here has to fit the paper
// that addPage lays out, 560 by 196 units at font 27.
Pages firstStepsPages() {
    return {
        {{"勇者をタップ！", "Tap your brave!"},
         {"ようこそ！ "
          "魔王をたおせるのは\nこの勇者だけ。ただし、まだレベル1です。\nでも大丈夫。タップするたびにレベルアップ！\nど"
          "んどんつついてあげましょう。",
          "Welcome! Only this brave can beat the Devil lord. Sadly, he is level 1.\nLuckily, he gains a level every "
          "time you tap him. Go on, he likes it!"},
         [](Node& stage) {
             // A height of 0.15 shows mostly the lower part of the meadow, which gives the figures
             // ground to stand on.
             scenery(stage, MEADOW, 0.15f);
             // His square reaches 150 units down from the centre, so his feet stand 24 above the
             // stage's lower edge at -174.
             figure(stage, "Sprites/brave1_1", {0, 0}, 300);
             note(stage, "+1", {-160, 80}, 56);
             note(stage, "+1", {140, 116}, 46);
             finger(stage, {44, -40});
         }},
        {{"クエストで前へ進もう", "Quests take you onward"},
         {"3分に1枚、クエストのカードがとどきます。\nタップして挑戦し、魔王の城をめざしましょう。\nゲームを閉じている間"
          "にも、たまります。",
          "A quest card arrives every 3 minutes, even while the game is closed.\nTap one to try it. Quests carry you "
          "along the road to the Devil lord's castle."},
         [](Node& stage) {
             scenery(stage, MEADOW, 0.15f, 0.7f);
             road(stage, 122);
             // Cards are made from the quest table, so what they show follows the table, while the
             // other props are fixed. The rows named in Sample have to go on fitting the text
             // beside them.
             questCard(stage, ROAD, {-130, -40}, 1.3f);
             finger(stage, {-40, -16});
             arrow(stage, {60, -40});
             icon(stage, "img/home/success", {170, -40}, 150);
         }},
        {{"レベルで遊びがふえる", "Levels open new doors"},
         {"レベルが上がると「メニュー」に遊びがふえ、\n20倍のラッキータップや100倍のゴッドタップ\nも出るようになります"
          "。\nまずはレベル200をめざしましょう！",
          "As you grow, new places open in the Menu, and a tap may turn lucky (x20) or even godly (x100).\nFirst stop: "
          "level 200!"},
         [](Node& stage) {
             // Six entries in two columns make three rows. They fill row by row, so the levels
             // rise from left to right and then downwards; a new entry belongs at its place in
             // that order.
             legend(stage, 2,
                    {{"img/home/menu_tower", {"Lv200\n戦士の塔", "Lv200\nTower"}},
                     {"img/home/lucky", {"Lv500\nラッキータップ", "Lv500\nLucky tap"}},
                     {"img/home/menu_cave", {"Lv1500\n猛者の洞窟", "Lv1500\nCave"}},
                     {"img/home/god", {"Lv3000\nゴッドタップ", "Lv3000\nGod tap"}},
                     {"img/home/menu_pub", {"Lv4500\n知識の酒場", "Lv4500\nPub"}},
                     {"img/home/menu_shop", {"Lv10000\nお店", "Lv10000\nShop"}}});
         }},
        {{"いってらっしゃい！", "Off you go!"},
         {"育てるほど、勇者の姿もりっぱになります。\nセーブは自動。ヘルプは「メニュー」の\n「設定」から、いつでも読めま"
          "す。\n「とじる」を押して、冒険のはじまりです！",
          "The more you tap, the grander he looks. The game saves by itself, and all help is under Settings in the "
          "Menu.\nPress Close to begin!"},
         [](Node& stage) {
             scenery(stage, MEADOW, 0.15f);
             // The three figures share one ground line. Each centre is 20 higher as each side
             // grows by 40: -60 - 80, -40 - 100 and -20 - 120 all give -140. Whoever resizes one
             // must move its centre by half the change.
             figure(stage, "Sprites/brave1_1", {-212, -60}, 160);
             arrow(stage, {-130, -60});
             figure(stage, "Sprites/brave1_3", {-36, -40}, 200);
             arrow(stage, {66, -60});
             // Tinting the whole picture with INK leaves a silhouette, so the later form stays
             // hidden behind the question mark.
             figure(stage, "Sprites/brave1_5", {180, -20}, 240).get<Image>().color = ui::INK;
             note(stage, "?", {180, 0}, 80, ui::GOLD);
         }},
    };
}

Pages questPages() {
    return {
        {{"カードの見かた", "Reading a card"},
         {"タップすると挑戦し、成功すれば報酬が\nもらえます。失敗しても、失うのはカードだけ。\n成功率は、500レベルごと"
          "に1%上がります。",
          "Tap a card to try it. Win, and its rewards are yours. Fail, and you lose nothing but the card.\nEvery 500 "
          "levels add 1% to your odds."},
         [](Node& stage) {
             // The enlarged card takes the left half, and the marks that explain its symbols take
             // the right.
             questCard(stage, ROAD, {-150, 0}, 1.5f);
             const Entry marks[]{{"img/home/progress", {"城へ進む", "Steps on the road"}},
                                 {"img/home/level", {"レベルアップ", "Levels"}},
                                 {"img/home/item", {"道具やスキル", "An item or skill"}},
                                 {"img/home/success", {"成功率", "Chance to win"}},
                                 {"img/home/skull", {"危険度（目安）", "Danger (a hint)"}}};
             // Five marks, 62 apart, run from 124 down to -124 and so are centred on the stage. A
             // sixth would land at -186, below the edge at -174, so adding one means changing both
             // the start and the step.
             for (float y = 124; const Entry& mark : marks) {
                 icon(stage, mark.picture, {28, y}, 48);
                 // The icons end at x = 28 + 24 = 52, which leaves 10 units before the words; left
                 // alignment lines these up in a column.
                 note(stage, mark.wording, {62, y}, 26).align = Align::LEFT;
                 y -= 62;
             }
         }},
        {{"いろいろなカード", "Cards of every colour"},
         {"黄色はボーナス、ドクロは高難度で高報酬。\n袋のついたカードでは、魔王との戦いで使う\n道具やスキルが手に入りま"
          "す。",
          "Yellow cards are a bonus. A skull means long odds and rich pay.\nCards with a bag give the items and skills "
          "that you will need against the Devil lord."},
         [](Node& stage) {
             scenery(stage, MEADOW, 0.15f, 0.7f);
             // Three cards at equal distances, in the order in which the text speaks of them:
             // bonus, skull, and the one with a bag.
             questCard(stage, BONUS, {-192, 0}, 1.05f);
             questCard(stage, SKULL, {2, 0}, 1.05f);
             questCard(stage, ERRAND, {192, 0}, 1.05f);
         }},
        {{"道をふさぐボス", "Bosses bar the road"},
         {"赤いカードはボスです。勝つまで先へは\n進めませんが、負けてもまた現れます。\n100歩ごとに四天王が、\n500歩目に"
          "は魔王が待っています。",
          "Red cards are bosses. The road is shut until you win, but they always come back for a rematch. A king waits "
          "every 100 steps, and the Devil lord at 500."},
         [](Node& stage) {
             road(stage, 122);
             // The cards sit 46 below the centre to make room for the road at y = 122. From left
             // to right they follow the road: a boss, a king, the Devil lord.
             questCard(stage, BOSS, {-190, -46});
             questCard(stage, KING, {0, -46});
             questCard(stage, DEVIL_LORD, {190, -46});
         }},
        {{"カードの整理", "Tidying up"},
         {"カードは、はじめは20枚までたまります。\nドラッグで動かし、いらないものは外へポイ！\n勇者のかげにかくれたら、"
          "\n「クエスト手前」で前に出せます。",
          "Up to 20 cards wait for you at first. Drag them about, or fling one off the screen to be rid of it. \"Quest "
          "front\" brings out those behind your brave."},
         [](Node& stage) {
             scenery(stage, MEADOW, 0.15f, 0.7f);
             // Two tips share this stage. On the left the button stands above the card it would
             // bring forward; on the right a card is being flung away.
             dummyButton(stage, {"ｸｴｽﾄ手前", "Quest front"}, {.at = {-170, 112}, .size = {190, 72}, .font = 26});
             questCard(stage, ERRAND, {-170, -56});
             questCard(stage, SKULL, {100, 0});
             finger(stage, {110, -60});
             // The arrows lead from the card towards the right edge at 292. The last one ends at
             // 256 + 22 = 278, so it is not cut off.
             for (const float x : {216.0f, 256.0f}) arrow(stage, {x, 0});
         }},
    };
}

Pages shopPages() {
    return {
        {{"ゴールドでオーブを", "Gold buys orbs"},
         {"お店はレベル10000で開きます。ゴールドは\n塔・洞窟・酒場とランキングでかせげます。\n品物を1回タップで説明、も"
          "う1回で購入へ。",
          "The shop opens at level 10000. Earn gold in the tower, the cave, the pub and the ranking.\nTap an item to "
          "hear of it, and again to buy."},
         [](Node& stage) {
             scenery(stage, "img/shop/back");
             // With a side of 300 his feet are at -10 - 150 = -160, still inside the stage.
             figure(stage, "img/shop/shopkeeper", {-150, -10}, 300);
             icon(stage, "img/home/coin", {40, -10}, 96);
             arrow(stage, {120, -10});
             icon(stage, "img/shop/orbs/00_bird", {210, -10}, 120);
         }},
        {{"7つのオーブ", "The seven orbs"},
         {"オーブはそれぞれ10個まで。\n効果はずっと続き、どの勇者にも効きます。\n迷ったら、まずは鳥のオーブがおすすめで"
          "す。",
          "You can own ten of each. They last for ever, and work for all your braves.\nIf in doubt, start with the "
          "Bird orb."},
         [](Node& stage) {
             // Seven entries in two columns need four rows, and the last cell stays empty. The
             // rows are then 85 high, which shrinks the icons from 76 to 67. The order follows the
             // numbers in the picture names.
             legend(stage, 2,
                    {{"img/shop/orbs/00_bird", {"タップ力", "Levels per tap"}},
                     {"img/shop/orbs/01_penguin", {"ラッキータップ率", "Lucky taps"}},
                     {"img/shop/orbs/02_god", {"ゴッドタップ率", "God taps"}},
                     {"img/shop/orbs/03_sword", {"クエストの\n獲得レベル", "Levels from quests"}},
                     {"img/shop/orbs/04_rod", {"クエストの成功率", "Quest odds"}},
                     {"img/shop/orbs/05_shield", {"ためられる\nクエストの数", "Room for more quests"}},
                     {"img/shop/orbs/06_clock", {"クエストの\nとどく速さ", "Quests come sooner"}}});
         }},
        {{"ゴールドが余ったら", "Gold to spare?"},
         {"レベル10000ぶんや、クエスト1枚も買えます。\nこちらは何度でも。ただし効果は1回きりなので、\nオーブをそろえて"
          "からでも遅くありません。",
          "The shop also sells 10000 levels, or one quest right now, as often as you like.\nThese work only once, so "
          "orbs are the better bargain."},
         [](Node& stage) {
             scenery(stage, "img/shop/back", 0.5f, 0.5f);
             // Two entries get a step of 568 / 2 = 284 and stand at -142 and 142. The shop behind
             // them is darkened to half, which keeps the captions readable.
             lineUp(stage, 30, 160,
                    {{"img/shop/orbs/07_level", {"レベル+10000", "Level +10000"}},
                     {"img/shop/orbs/08_quest", {"クエスト+1", "Quest +1"}}});
         }},
    };
}

Pages newHeroPages() {
    return {
        {{"新しい勇者", "A new brave"},
         {"魔王をたおすと、「新勇者」でレベル1から\n新しい旅に出られます。道のりとミニゲームは\n最初から。ゴールドとオ"
          "ーブはそのままです。",
          "Beat the Devil lord, and New Brave lets you set out again from level 1.\nThe road and the mini-games start "
          "afresh. You keep your gold and orbs."},
         [](Node& stage) {
             scenery(stage, MEADOW, 0.15f, 0.7f);
             // The pictures end at 44 - 100 = -56, and the captions fill -59 to -117, enough for
             // the two lines that the second and third entries need.
             lineUp(stage, 44, 200,
                    {{"Sprites/brave1_3", {"勇者", "Brave"}},
                     {"Sprites/brave2_3", {"女勇者\n魔王1回撃破", "Girl brave\nafter 1 win"}},
                     {"Sprites/brave3_3", {"ペンギン勇者\n魔王2回撃破", "Penguin brave\nafter 2 wins"}}});
         }},
        {{"それぞれの特能", "Each has a gift"},
         {"女勇者やペンギン勇者で魔王をたおすと、\nその特能をみんなが使えるようになります。\n育てた勇者は「歴代勇者」に"
          "20人まで残り、\n隠しボスとの戦いにかけつけます。",
          "Win with the girl or the penguin, and all your braves learn that gift.\nUp to 20 old braves stay in the "
          "Brave Box. The best join you against secret bosses."},
         [](Node& stage) {
             // One column suits these long descriptions: the words get 576 - 76 - 32 = 468 units
             // of width, where two columns would leave 180. Three rows still allow icons of the
             // full 76.
             legend(
                 stage, 1,
                 {{"Sprites/face1_3", {"クエストが成功しやすい", "Better odds on every quest"}},
                  {"Sprites/face2_3",
                   {"タップが強く、ラッキータップと\nラッキー時間がふえる",
                    "Stronger, luckier taps,\nand more lucky times"}},
                  {"Sprites/face3_3",
                   {"ゴッドタップ、ゴッド時間、\n女神の祝福がふえる", "More god taps, god times\nand goddess times"}}});
         }},
        {{"ランキング", "The ranking"},
         {"レベル2500から、いちばん高い勇者のレベルで\n競えます。1日1回、開くと順位に応じた\nゴールドがもらえます。参加"
          "者がふえると、\n全員にボーナスも！",
          "From level 2500, your best brave's level is ranked. Look in once a day for gold to match your rank. As more "
          "people join, everyone earns bonuses."},
         [](Node& stage) {
             scenery(stage, "img/story/back/palace", 0.2f, 0.6f);
             // At 140 a side the pictures are narrower than the step of about 189, so neighbours
             // stay apart.
             lineUp(stage, 30, 140,
                    {{"img/home/menu_ranking", {"レベルで勝負", "Compare levels"}},
                     {"img/home/coin", {"毎日の報酬", "Daily gold"}},
                     {"img/home/menu_box", {"みんなでボーナス", "Shared bonuses"}}});
         }},
    };
}

}  // namespace quib::Help
