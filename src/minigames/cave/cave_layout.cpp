/*
 * Builds the node tree of the cave screen and hands its nodes, buttons and animators to one
 * `MiniDungeon` component. The helpers write those references into `cave` and bind each button to
 * one of its methods, so the component must exist before any of them runs. Map, header and
 * controls share the "field" node, which starts hidden, while the entrance, message window, party
 * row and black screen hang directly on the root. The order of the calls is also the order of
 * drawing, with later parts over earlier ones. The end of the code registers the battle label
 * prefabs and derives their paths from one table.
 */
#include "minigames/cave/cave_layout.h"

#include "foundation/ui/motion.h"
#include "foundation/ui_text_jp_or_en.h"
#include "minigames/cave/dungeon_damage.h"
#include "minigames/cave/mini_dungeon.h"
#include "minigames/frame_layout.h"
#include "minigames/hit_effects.h"

namespace quib {
namespace {

using Answer = MiniDungeon::Answer;
using Direction = MyWork::Direction;
using ui::Tone;

// From the top: the map, with the floor label, the items and the way out over it; the party; the controls.
/// The window of tiles is wider than the page, so it is drawn smaller, to show all of it; the band that this frees
/// lies under the header.
constexpr float MAP_BOTTOM = -139.5f;
// The natural width of the tile window is scaled to exactly the page width. `mapView` works out
// the same ratio from the box it is given, so `MAP` must keep the full page width for its height
// to match.
constexpr float MAP_FIT = minigame::PAGE.size.x / (MiniDungeonMap::tileW * MiniDungeonMap::tileSizeW);
constexpr float MAP_HEIGHT = MiniDungeonMap::tileH * MiniDungeonMap::tileSizeH * MAP_FIT;
// The centre lies half the height above `MAP_BOTTOM`, so a change in the number or size of tiles
// moves the top edge and leaves the bottom one where it is.
constexpr ui::Box MAP{{0, MAP_BOTTOM + MAP_HEIGHT / 2}, {minigame::PAGE.size.x, MAP_HEIGHT}};
constexpr float HEADER_Y = 266;
constexpr Vec2 FIELD_TEXT{0, -87};
constexpr ui::Box PARTY{{0, -185}, {486, 80}};
constexpr float CONTROLS_Y = -297;
/// The place that the sets of buttons share, in two rows.
constexpr ui::Box DECK{{68, CONTROLS_Y}, {340, 134}};
constexpr float ROW_HEIGHT = 66;
// Puts the two rows flush with the top and bottom of the deck: (134 - 66) / 2 = 34, so they are
// centred at 34 and -34 with a gap of 2 between them.
constexpr float ROW_Y = (DECK.size.y - ROW_HEIGHT) / 2;

constexpr const char* RICE_BALL = "img/MiniDungeon/item_rice_ball";

// Ties an event's label to the look it is built with and to the last part of its prefab path.
struct LabelTemplate {
    CaveEvent::Effect2 label;
    BattleLabel look;
    const char* name;
};
// The rows must follow the numeric order of `Effect2`, starting at 1, because `caveLabelPath`
// finds a row by the value minus one.
constexpr LabelTemplate LABELS[]{{CaveEvent::Effect2::DAMAGE, BattleLabel::DAMAGE, "Damage"},
                                 {CaveEvent::Effect2::RECOVER, BattleLabel::RECOVER, "Recover"},
                                 {CaveEvent::Effect2::CRIICAL, BattleLabel::CRITICAL, "Critical"},
                                 {CaveEvent::Effect2::GUARD, BattleLabel::GUARD, "Guard"},
                                 {CaveEvent::Effect2::MISS, BattleLabel::MISS, "Miss"},
                                 {CaveEvent::Effect2::HISSATU, BattleLabel::HISSATU, "Hissatu"}};

void header(Node& parent, MiniDungeon& cave) {
    Node& plate = ui::panel(parent, {{-184, HEADER_Y}, {112, 40}}, ui::Skin::PLATE, ui::INK.withAlpha(0.85f));
    cave.text_floor = ui::text(plate, {.size = {104, 36}, .font = 28, .color = ui::GOLD, .wrap = false});

    constexpr float BAR_HEIGHT = 38;
    auto& bar = parent.addChild("itemBar", {116, HEADER_Y}).add<MiniDungeonItemBarCtr>();
    // With the pivot on its left edge, the plate grows only to the right when its width changes.
    // At first it is a square centred on the bar.
    bar.rect_back = ui::panel(bar.node(), {{-BAR_HEIGHT / 2, 0}, {BAR_HEIGHT, BAR_HEIGHT}}, ui::Skin::PLATE,
                              ui::INK.withAlpha(0.85f));
    bar.rect_back->pivot.x = 0;
    // This is a function that turns a node into an icon, not a finished node, so the bar can make
    // icons when it needs them.
    bar.img_itembase = [](Node& icon) { icon.add<Image>().node().size = {30, 30}; };
    for (const char* item : {"key", "red_grass", "torch", "mushroom"}) {
        bar.sprites.push_back(MyWork::loadRSprite(std::string("img/MiniDungeon/item_") + item));
    }
    cave.itemBar = bar;

    cave.ob_button_end =
        ui::button(parent, {"出る", "Leave"}, {.at = {192, HEADER_Y - 9}, .size = {98, 62}, .font = 22})
            .onClick("button_end", cave, &MiniDungeon::button_end);
}

void riceBallButton(Node& parent, MiniDungeon& cave) {
    // It reaches from x -240 to -108, and the deck begins at 68 - 170 = -102, which leaves a gap
    // of 6. A wider button or deck has to respect that.
    Button& button = ui::button(parent, {}, {.at = {-174, CONTROLS_Y}, .size = {132, DECK.size.y}, .tone = Tone::GOLD});
    cave.ob_buttonSet_onigiri = button.onClick("button_onigiri", cave, &MiniDungeon::button_onigiri);
    ui::picture(button.node(), RICE_BALL, {{0, 22}, {72, 72}});
    // Not under the button, which is dimmed in a battle, when the count still matters.
    const Vec2 at = button.node().position + Vec2{0, -30};
    cave.text_onigirinum = ui::text(parent, {.at = at, .size = {110, 36}, .font = 30, .outlined = true, .wrap = false});
}

// LEFT and RIGHT take the full height at the sides, while UP and DOWN share the middle column. The
// widths add up to 104 + 128 + 104 = 336 of the deck's 340, so a gap of 2 remains on either side
// of the middle.
Node& arrows(Node& deck, MiniDungeon& cave) {
    constexpr Vec2 TALL{104, DECK.size.y};
    constexpr Vec2 WIDE{128, ROW_HEIGHT};
    constexpr float SIDE_X = (DECK.size.x - TALL.x) / 2;
    Node& set = deck.addChild("move");
    const auto arrow = [&](Direction direction, float degrees, const ui::Box& box) {
        Button& button = ui::arrowButton(set, degrees, box);
        // The direction is bound to the click, so one handler serves all four arrows.
        button.onClick("main_buttonMove", cave, &MiniDungeon::main_buttonMove, direction);
        button.node().child("icon").size = {42, 42};
    };
    arrow(Direction::DOWN, -90, {{0, -ROW_Y}, WIDE});
    arrow(Direction::LEFT, 180, {{-SIDE_X, 0}, TALL});
    arrow(Direction::UP, 90, {{0, ROW_Y}, WIDE});
    arrow(Direction::RIGHT, 0, {{SIDE_X, 0}, TALL});
    return set;
}

Node& commands(Node& deck, MiniDungeon& cave) {
    // Half the deck less 1 is 169 wide, and the centres at 85.5 and -85.5 leave a gap of 2 between
    // the columns.
    constexpr Vec2 SIZE{DECK.size.x / 2 - 1, ROW_HEIGHT};
    constexpr float X = (DECK.size.x - SIZE.x) / 2;
    Node& set = deck.addChild("command");
    const auto command = [&](CaveCommand which, const Phrase& wording, Vec2 at, Tone tone, const char* icon) {
        ui::button(set, wording, {.at = at, .size = SIZE, .tone = tone, .font = 24, .icon = icon})
            .onClick("button_battleCommand", cave, &MiniDungeon::button_battleCommand, which);
    };
    command(CaveCommand::EAT, {"食べる", "Eat"}, {-X, ROW_Y}, Tone::GOLD, RICE_BALL);
    command(CaveCommand::THROW, {"投げる", "Throw"}, {-X, -ROW_Y}, Tone::MAGIC, RICE_BALL);
    command(CaveCommand::ATTACK, {"たたかう", "Attack"}, {X, ROW_Y}, Tone::MAIN, "");
    command(CaveCommand::ESCAPE, {"にげる", "Escape"}, {X, -ROW_Y}, Tone::USUAL, "");
    return set;
}

// YES is always the upper, highlighted button and NO the lower one, so the answers keep their
// places in every set that is built from this.
Button& answerButton(Node& set, Answer answer, const Phrase& wording) {
    const bool yes = answer == Answer::YES;
    return ui::button(set, wording,
                      {.at = {0, yes ? ROW_Y : -ROW_Y},
                       .size = {DECK.size.x, ROW_HEIGHT},
                       .tone = yes ? Tone::MAIN : Tone::USUAL,
                       .font = 26});
}

// Fills the whole deck in place of buttons. The angle follows the arrows of the movement set: 90
// points up and -90 down.
Node& hint(Node& deck, const Phrase& wording, float arrow_degrees) {
    Node& well = ui::panel(deck, {{}, DECK.size}, ui::Skin::WELL);
    ui::label(well, wording, {.at = {0, -18}, .size = {310, 40}, .font = 22, .color = ui::QUIET, .wrap = false});
    Image& arrow = ui::picture(well, "ui/arrow", {{0, 24}, {34, 34}});
    arrow.color = ui::QUIET;
    arrow.node().rotation = arrow_degrees;
    ui::bob(arrow.node());
    return well;
}

void controls(Node& parent, MiniDungeon& cave) {
    riceBallButton(parent, cave);
    // All the sets below are laid over one another in this node. Nothing here hides them, so which
    // one is seen depends on `cave` showing and hiding the stored nodes.
    Node& deck = parent.addChild("deck", DECK.at);
    cave.ob_buttonSet_move = arrows(deck, cave);
    cave.ob_buttonSet_command = commands(deck, cave);
    cave.ob_hint_tap = hint(deck, {"タップで進む", "Tap to go on"}, -90);
    // Points up because the party row lies above the deck.
    cave.ob_hint_swap = hint(deck, {"入れかえる仲間をタップ", "Tap a member to swap"}, 90);

    cave.ob_buttonSet_question = deck.addChild("question");
    cave.ob_button_partyRemove = deck.addChild("remove");
    for (const Answer answer : {Answer::YES, Answer::NO}) {
        Button& reply = answerButton(*cave.ob_buttonSet_question, answer, {});
        reply.onClick("button_eventSys", cave, &MiniDungeon::button_eventSys, answer);
        // The step that asks brings the wording.
        reply.node().child("caption").get<UITextJpOrEn>().removeComponent();
        // Stored under the numeric value of the answer, so whoever sets the wording must use the
        // same index.
        cave.texts_question[static_cast<int>(answer)] = ui::caption(reply);
        answerButton(*cave.ob_button_partyRemove, answer,
                     answer == Answer::YES ? Phrase{"はい", "Yes"} : Phrase{"いいえ", "No"})
            .onClick("button_party_remove", cave, &MiniDungeon::button_party_remove, answer);
    }

    // Unlike the two sets above, the answers here go to two separate methods instead of one that
    // takes the answer.
    cave.ob_buttonSet_nakama = deck.addChild("nakama");
    answerButton(*cave.ob_buttonSet_nakama, Answer::YES, {"はい", "Yes"})
        .onClick("button_battle_nakama_add", cave, &MiniDungeon::button_battle_nakama_add);
    answerButton(*cave.ob_buttonSet_nakama, Answer::NO, {"いいえ", "No"})
        .onClick("button_battle_nakama_notadd", cave, &MiniDungeon::button_battle_nakama_notadd);

    // Covers the whole deck, since closing is the only choice while a member's skills are shown.
    cave.ob_button_partySkill = ui::button(deck, {"閉じる", "Close"}, {.size = DECK.size})
                                    .onClick("button_party_skill", cave, &MiniDungeon::button_party_skill)
                                    .node();
}

void entrance(Node& root, MiniDungeon& cave) {
    cave.ob_cave = minigame::arrivalPicture(root, "img/MiniDungeon/entrance");
    cave.ob_cave->show();
    cave.img_caveBrave = ui::picture(*cave.ob_cave, "", {{0, -232}, {130, 150}});
    // With the pivot at the foot, y -232 is where the hero stands, and scaling him leaves his feet
    // there.
    cave.img_caveBrave->node().pivot.y = 0;
    ui::breathe(cave.img_caveBrave->node());
    for (const int type : CharacterData::BRAVE_TYPES) {
        // This push must come before the portrait's name is made, because the new size serves as a
        // number from 1: the first type gives "Sprites/brave1_3". Both lists therefore share the
        // same index for a type.
        cave.sprites_brave.push_back(MiniDungeonPartyIconCtr::braveSprite(type));
        // The third look is the one that the small pictures are drawn from.
        const std::string portrait = "Sprites/brave" + std::to_string(cave.sprites_brave.size()) + "_3";
        cave.sprites_caveBrave.push_back(MyWork::loadRSprite(portrait));
    }
}

/// What is seen between two floors.
void stairwell(Node& root, MiniDungeon& cave) {
    constexpr float FADE_SECONDS = 0.4f;
    Node& black = ui::fill(root, {{}, {minigame::PAGE.size.x, 740}}, Color::hex(0x120c1c));
    black.hide();
    ui::picture(black, "ui/fx/glow", {{0, 120}, {380, 380}}).color = ui::PURPLE.withAlpha(0.55f);
    ui::picture(black, "img/MiniDungeon/minidungeon_objects/03_stairs", {{0, 40}, {96, 96}});
    cave.text_captured = ui::text(black, {.at = {0, 186}, .font = 60, .color = ui::GOLD, .outlined = true});
    ui::pulse(ui::label(black, {"クリア！", "CLEAR!"}, {.at = {0, 128}, .font = 34, .outlined = true}).node());

    auto& animator = black.add<Animator>();
    // The state names describe the view, not this node: "fadeOut_black" raises the black from
    // clear to full, and its hold keeps the screen covered until the trigger "in" starts the
    // opposite fade. That one ends at alpha 0 but does not hide the node.
    animator.state("fadeOut_black", FADE_SECONDS).hold().track(black, Channel::ALPHA, {{0, 0}, {1, 1}});
    animator.state("fadeIn_black", FADE_SECONDS).onTrigger("in").hold().track(black, Channel::ALPHA, {{0, 1}, {1, 0}});
    cave.animator_fadeblack = animator;
}

}  // namespace

void buildMiniDungeon(Node& root) {
    auto& cave = root.add<MiniDungeon>();
    minigame::backdrop(root);

    // Hidden at first, so that the entrance is what the player sees; the entrance is a sibling and
    // is not affected by hiding this.
    Node& field = root.addChild("field");
    field.hide();
    cave.ob_map = field;
    ui::fill(field, minigame::PAGE, ui::PANEL);
    cave_layout::mapView(field, MAP, cave);
    // A thin line on the lower edge of the map, which works out to `MAP_BOTTOM` again.
    ui::fill(field, {{0, MAP.at.y - MAP.size.y / 2}, {MAP.size.x, 3}}, ui::GOLD);
    header(field, cave);
    controls(field, cave);
    entrance(root, cave);

    cave.textw = minigame::messageWindow(root);
    cave.textw->node().hide();
    cave.fieldTextPos = FIELD_TEXT;
    // Over the message window, because its labels jump up into it.
    cave_layout::partyRow(root, PARTY, cave);
    // Added last so that the black also covers the party row and the message window.
    stairwell(root, cave);
}

// GUARD, for instance, is the fourth row and gives a path ending in "Dungeon_Guard". The label
// must be one of the six in the table, as the index is not checked.
std::string caveLabelPath(CaveEvent::Effect2 label) {
    return std::string("Prefabs/MiniDungeonEffect/Dungeon_") + LABELS[static_cast<int>(label) - 1].name;
}

void addCaveLabelTemplates(Resources& resources) {
    for (const LabelTemplate& each : LABELS) {
        resources.addPrefab(caveLabelPath(each.label), [look = each.look](Node& root) {
            Text& text = buildBattleLabel(root, look);
            // Only these two get the `DungeonDamage` component, which is handed the label's text;
            // the other four stay as `buildBattleLabel` makes them.
            if (look == BattleLabel::DAMAGE || look == BattleLabel::RECOVER) root.add<DungeonDamage>(text);
        });
    }
}

}  // namespace quib
