/*
 * Makes the pages about the pub's card game. The card pictures need a MiniCardDataLib, which is
 * made once per call and shared by the lambdas that draw cards. Those run after pubPages has
 * returned, when the layout passes them a stage. The remaining pictures are put together from the
 * common props.
 */
#include "menus/help/illustration.h"
#include "menus/help/page_sets.h"
#include "minigames/pub/card_layout.h"
#include "minigames/pub/mini_card_card_ctr.h"

namespace quib::Help {
namespace {

constexpr const char* TABLE = "img/MiniCard/table";
// Fixed, so the sample cards do not depend on how far the player has come.
constexpr int SAMPLE_LEVEL = 20000;

/// The cards of the starting deck.
enum Sample { TOADSTOOL = 11, EMBERCHICK, DRIZZLE_SNAIL };

// Instantiates the prefab of a pub card and fills it with a sample; the ids count on from 11, so
// DRIZZLE_SNAIL is 13. tapOff follows because a help picture is not to be tapped.
void card(Node& parent, const MiniCardDataLib& lib, Sample id, Vec2 at, float scale = 1.2f) {
    Node& node = parent.instantiate(buildPubCard);
    node.position = at;
    node.setScale(scale);
    auto& face = node.get<MiniCardCardCtr>();
    face.init(PubCard(lib, id, SAMPLE_LEVEL));
    face.tapOff();
}

}  // namespace

Pages pubPages() {
    // Each lambda that captures this holds a share, which keeps the table alive until the last
    // such page is gone. A reference to a local would dangle by then.
    const auto lib = std::make_shared<const MiniCardDataLib>();
    return {
        {{"カードで100人抜き", "A hundred card duels"},
         {"場に出したカードどうしが、毎ターン戦います。\n受けきれないダメージは持ち主へ。\n相手のHPを0にするか、\nカー"
          "ドを使い切らせれば勝ちです。",
          "Each turn, the two cards on the table fight. Damage that a card cannot take hits its owner. Win by emptying "
          "your rival's HP, or by outlasting their cards."},
         [lib](Node& stage) {
             scenery(stage, TABLE);
             // The duel mirrors itself around the VS: owners at 232 to either side, their cards at
             // 100.
             figure(stage, "Sprites/brave1_2", {-232, 0}, 130);
             card(stage, *lib, EMBERCHICK, {-100, 0});
             note(stage, "VS", {0, 0}, 44, ui::GOLD);
             card(stage, *lib, TOADSTOOL, {100, 0});
             figure(stage, "img/MiniCard/master_weak", {232, 0}, 112);
         }},
        {{"1ターンに1つだけ", "One move a turn"},
         {"まずは手札をタップして「場に出す」。\n場が空だと、攻撃は勇者に直撃します！\nカードがいる間に、強化や回復、補"
          "充を。",
          "Start by tapping a card in your hand, then Play. With an empty table, every blow lands on you!\nWhile your "
          "card holds, boost, heal or draw."},
         [](Node& stage) {
             // Four rows in one column are 85 high, with icons of 67 and 576 - 67 - 32 = 477 units
             // for the words.
             legend(
                 stage, 1,
                 {{"img/MiniCard/power", {"場に出す：場のカードと入れかえる", "Play: replaces your table card"}},
                  {"img/home/heart", {"捨てる：場のカードを回復する", "Discard: heals your table card"}},
                  {"img/MiniCard/badge_up",
                   {"場のカードをタップ：強化に挑戦", "Tap your table card: try to level it up"}},
                  {"img/MiniCard/card_back", {"山札をタップ：1枚引く（5枚まで）", "Tap the deck: draw, up to five"}}});
         }},
        {{"属性で有利に", "Mind the elements"},
         {"得意な属性には2倍、苦手な属性には半分。\n光と闇は、属性のあるカードすべてに2倍です。\n場と同じカードが手札に"
          "2枚以上あると、\n場のカードがパワーアップ！",
          "Hit along an arrow for double damage, or against it for half. Light and dark hit any element double. Hold "
          "two more copies of your table card to power it up."},
         [](Node& stage) {
             scenery(stage, TABLE, 0.5f, 0.8f);
             elementCycle(stage);
         }},
        {{"チップとガチャ", "Tips and the gacha"},
         {"勝つとゴールドとチップ。賭けたチップは倍に！\nチップ1枚でガチャ1回、または10ゴールド。\n集めたカードから、毎"
          "回50枚までが\n山札になります。",
          "A win pays gold and a tip, and doubles your bet. One tip buys a new card, or 10 gold.\nYour deck is up to "
          "50 cards, picked at random from all that you own."},
         [lib](Node& stage) {
             scenery(stage, "img/MiniCard/pub", 0.5f, 0.5f);
             icon(stage, "img/MiniBattle/header_tip", {-230, 0}, 90);
             icon(stage, "img/MiniCard/machine", {-26, 0}, 300);
             // Reads from left to right: a tip goes in, a card comes out. The machine's square
             // spans -176 to 124, so the arrows overlap its edges and are added after it.
             for (const float x : {-160.0f, 106.0f}) arrow(stage, {x, 0});
             card(stage, *lib, DRIZZLE_SNAIL, {206, 0});
         }},
    };
}

}  // namespace quib::Help
