/*
 * Builds the node tree of the pub card game and hands its parts to two components, MiniCard and
 * PubGuide. buildMiniCard adds both to the root first, because the helpers store references to
 * nodes, texts and animators in them as they go. Later nodes lie over earlier ones, and some
 * helpers read positions set by a previous one, so the order of the calls matters. The table, the
 * bet panel and the draw machine start hidden in separate branches of the root, so each can be
 * shown alone.
 */
#include "minigames/pub/pub_layout.h"

#include "foundation/effects/rotate_effects.h"
#include "foundation/ui/motion.h"
#include "foundation/ui_text_jp_or_en.h"
#include "minigames/frame_layout.h"
#include "minigames/pub/card_layout.h"
#include "minigames/pub/mini_card.h"

// The opponent sits on the left and the player on the right, each behind a deck and a table card.

namespace quib {
namespace {

using enum PubSide;
using minigame::MIN_FONT;

constexpr float MASTERS_Y = 198;
constexpr float RIBBON_Y = 142;
constexpr float TABLE_Y = 42;
constexpr float HAND_Y = -135;
constexpr float BUTTONS_Y = -233;
constexpr float BUTTON_HEIGHT = 62;
/// A card's back on the deck; the size of a hand card is 1.6 times this.
constexpr Vec2 BACK_SIZE{60, 80};

/// A point of one side's half, given as on the player's.
Vec2 on(PubSide side, float x, float y) {
    // Mirrors x for the opponent, so one set of numbers serves both sides: on(ENEMY, 74, 42) is
    // (-74, 42).
    return {side == BRAVE ? x : -x, y};
}

ui::ButtonStyle tableButton(float x, float width, ui::Tone tone = ui::Tone::USUAL) {
    return {.at = {x, BUTTONS_Y}, .size = {width, BUTTON_HEIGHT}, .tone = tone, .font = 23};
}

/// Where a card goes, marked on the cloth.
Node& cardPlace(Node& parent, Vec2 at, Vec2 size) {
    // The place is 6 smaller than the size given, so a card of that size covers it with 3 to spare
    // on each side.
    return ui::panel(parent, {at, size - Vec2{6, 6}}, ui::Skin::PLATE, ui::INK.withAlpha(0.28f));
}

// Offsets inside the plate go through on as well, which puts the face at the outer edge and the
// name and HP towards the middle for both masters.
void addMaster(Node& space, MiniCard& pub, PubSide side) {
    Node& plate = ui::panel(space, {on(side, 123, MASTERS_Y), {236, 72}}, ui::Skin::CARD, Color::hex(0x4a3c80));
    pub.text_masterName[side] = ui::text(
        plate, {.at = on(side, -36, 16), .size = {146, 24}, .font = 19, .wrap = false, .minFont = MIN_FONT / 2});
    pub.gauge_hp[side] = ui::gauge(plate, {on(side, -36, -11), {146, 26}});
    pub.text_hp[side] = ui::text(plate, {.at = on(side, -36, -11), .font = 18, .outlined = true, .wrap = false});

    Image& halo = ui::picture(plate, "img/MiniCard/rays", {on(side, 76, 2), {116, 116}});
    halo.color = ui::GOLD;
    halo.node().add<GOEffectRotate>();
    pub.guide->ob_halo[side] = halo.node();

    Node& icon = plate.addChild("icon", on(side, 76, -34));
    Image& face = ui::picture(icon, "", {{}, {78, 78}});
    // The pivot is at the face's foot. With the icon at -34, the 78-high picture stands near the
    // plate's lower edge at -36 and rises to 44, past the upper edge at 36.
    face.node().pivot.y = 0;
    ui::breathe(face.node());
    (side == BRAVE ? pub.img_braveface : pub.img_enemyface) = face;

    // These states move the icon, while breathe is given the face inside it, so the two motions
    // sit on different nodes and do not overwrite each other.
    auto& anime = icon.add<Animator>();
    anime.state("idle");
    // Key times are fractions of the state's length: the shake is over at 0.7 of 0.5 s, or 0.35 s.
    // STEP makes the brightness jump between values instead of fading.
    anime.state("blink", 0.5f)
        .track(icon, Channel::X, {{0, 0}, {0.1f, -6}, {0.3f, 6}, {0.5f, -4}, {0.7f, 0}})
        .track(icon, Channel::BRIGHTNESS, {{0, 2}, {0.25f, 0.5f}, {0.5f, 2}, {0.75f, 0.5f}, {1, 1}}, Ease::STEP);
    anime.state("fallen", 0.3f)
        .whileFlag("down")
        .hold()
        .track(icon, Channel::ROTATION, {{0, 0}, {1, 12}})
        .track(icon, Channel::BRIGHTNESS, {{0, 1}, {1, 0.5f}});
    pub.ani_masterIcon[side] = anime;
}

void addEnemyHand(Node& space, MiniCard& pub) {
    for (int i = 0; i < PubMatch::HAND_SIZE; ++i) {
        // Index 2 is the middle of the fan. The first back gets from_middle -2, so it lies at x
        // -214, turned by 14 and lowered by 6; the last mirrors it at x -138, turned by -14.
        const auto from_middle = static_cast<float>(i - 2);
        Node& back = ui::picture(space, "img/MiniCard/card_back", {{-176 + 19 * from_middle, 132}, {33, 44}}).node();
        back.rotation = -7 * from_middle;
        back.position.y -= 1.5f * from_middle * from_middle;
        back.hide();
        pub.ob_hand_enemy[i] = back;
    }
}

void addRibbon(Node& space, MiniCard& pub) {
    Image& ribbon = ui::picture(space, "img/MiniCard/ribbon", {{0, RIBBON_Y}});
    auto& anime = ribbon.node().add<Animator>();
    anime.state("idle");
    // PubGuide::announce triggers this state by name, so the two strings must stay the same.
    anime.state("change", 0.25f).track(ribbon.node(), Channel::SCALE, {{0, 0.8f}, {0.6f, 1.1f}, {1, 1}});
    pub.guide->img_ribbon = ribbon;
    pub.guide->text_ribbon =
        ui::text(ribbon.node(), {.at = {0, 2}, .size = {156, 28}, .font = 22, .outlined = true, .wrap = false});
}

/// A pile of cards with its count underneath.
Text& addDeck(Node& place, MiniCard& pub, PubSide side) {
    cardPlace(place, {}, BACK_SIZE + Vec2{6, 6});
    Node& pile = place.addChild("pile");
    // Three backs, each 3 higher than the one before and drawn over it, make a stack 86 high.
    for (const float depth : {-3.0f, 0.0f, 3.0f}) ui::picture(pile, "img/MiniCard/card_back", {{0, depth}, BACK_SIZE});
    pub.ob_pile[side] = pile;
    Node& count = ui::panel(place, {{0, -64}, {52, 28}}, ui::Skin::PLATE, ui::INK);
    return ui::text(count, {.font = 20});
}

void addDecks(Node& space, MiniCard& pub) {
    pub.ob_yahahuda = space.addChild("decks");
    pub.text_yamahuda_enemy = addDeck(pub.ob_yahahuda->addChild("deck", on(ENEMY, 186, 38)), pub, ENEMY);
    pub.button_yama = ui::tapArea(*pub.ob_yahahuda, {on(BRAVE, 186, 38), {84, 144}})
                          .onClick("game_tap_buttonYama", pub, &MiniCard::game_tap_buttonYama);
    pub.button_yama->interactable = false;
    pub.rect_pos_yama = pub.button_yama->node();
    // The player's pile and count hang on the tap area itself, so they move with the button; the
    // opponent's deck has a plain node instead.
    pub.text_yamahuda_brave = addDeck(*pub.rect_pos_yama, pub, BRAVE);
}

/// Around something that is worth a tap.
void glowingRim(Node& parent, const ui::Box& box) {
    Node& rim = ui::panel(parent, box, ui::Skin::FRAME, Color::hex(0xffe95c));
    // The loop begins and ends at full alpha, so it repeats without a jump.
    rim.add<Animator>().state("glow", 1.1f).loop().track(rim, Channel::ALPHA, {{0, 1}, {0.5f, 0.3f}, {1, 1}});
}

/// A glowing rim with a tag that says what the tap does. Returns the tag's text.
Text& addTapMark(Node& mark, Vec2 size, const ui::Box& tag_box) {
    glowingRim(mark, {{}, size + Vec2{12, 12}});
    Node& tag = ui::panel(mark, tag_box, ui::Skin::PLATE, ui::GOLD);
    ui::bob(tag, 2);
    return ui::text(tag, {.font = 17, .color = ui::INK, .wrap = false});
}

// Runs after addDecks, since the draw mark copies the deck's position. Children are drawn in the
// order they are added: places, table cards, marks, hand cards, then cards in flight and effects.
// A hand card therefore lies over its own rim, and a flying one passes over both.
void addCards(Node& space, MiniCard& pub) {
    pub.rect_pos_table_brave = cardPlace(space, on(BRAVE, 74, TABLE_Y), CARD_SIZE);
    pub.rect_pos_table_enemy = cardPlace(space, on(ENEMY, 74, TABLE_Y), CARD_SIZE);
    for (int pos = 0; pos < PubMatch::HAND_SIZE; ++pos) {
        const Vec2 at{97 * static_cast<float>(pos - 2), HAND_Y};
        pub.rect_pos_hand_brave[pos] = cardPlace(space, at, CARD_SIZE * MiniCardCardCtr::HAND_SCALE);
    }
    pub.ob_layer_table = space.addChild("table");

    PubGuide& guide = *pub.guide;
    // The decks node stays at the origin of space, so the deck's position can be used here
    // unchanged. Moving that node would leave the mark behind.
    guide.ob_drawMark = space.addChild("mark", pub.rect_pos_yama->position);
    addTapMark(*guide.ob_drawMark, BACK_SIZE + Vec2{4, 8}, {{0, 62}, {68, 28}})
        .node()
        .add<UITextJpOrEn>(Phrase{"引く", "Draw"});
    guide.ob_upMark = space.addChild("mark", pub.rect_pos_table_brave->position);
    // PubGuide::offer writes the chance into this tag, from the card that is on the table at the
    // time.
    guide.text_upChance = addTapMark(*guide.ob_upMark, CARD_SIZE, {{0, -92}, {132, 30}});

    guide.ob_handMark = space.addChild("mark");
    // One rim per hand slot, in slot order, because PubGuide::offer switches the children of this
    // node by index. As places are 6 smaller than cards, the 14 and 16 leave 4 at the sides and 5
    // above and below a card.
    for (const auto& place : pub.rect_pos_hand_brave) {
        glowingRim(*guide.ob_handMark, {place->position, place->size + Vec2{14, 16}});
    }
    // One node serves both components: MiniCard uses it as the layer of the hand and the guide
    // dims it, so the cards in it dim together.
    guide.ob_hand = pub.ob_layer_hand = space.addChild("hand");
    pub.ob_layer_yama = space.addChild("flying");
    for (PubSide side : PUB_SIDES) pub.ob_pos_particle[side] = space.addChild("effects", on(side, 74, TABLE_Y + 10));

    pub.card_base = buildPubCard;
    // The references to the hand places are copied into the function, so this has to come after
    // the loop that fills them.
    pub.rect_yama_ef = [hand = pub.rect_pos_hand_brave](Node& root) {
        ui::picture(root, "img/MiniCard/card_back", {{}, BACK_SIZE});
        auto& flight = root.add<MiniCardEfYamaCard>();
        flight.rect_pos_hand = hand;
        flight.speed = 640;
    };
}

void addMoves(Node& space, MiniCard& pub) {
    Node& bet = ui::panel(space, {{164, BUTTONS_Y}, {124, 40}}, ui::Skin::PLATE, ui::INK.withAlpha(0.6f));
    ui::label(bet, {"賭け", "Bet"}, {.at = {-33, 0}, .font = 18, .color = ui::QUIET});
    ui::picture(bet, "img/MiniBattle/header_tip", {{5, 0}, {28, 28}});
    pub.text_betTip = ui::text(bet, {.at = {38, 0}, .font = 24, .color = ui::GOLD});

    // This group and the next share the spots at -164 and 0, so just one of them may be visible at
    // a time. Both start hidden.
    Node& waiting = space.addChild("passOr");
    ui::button(waiting, {"投了", "Resign"}, tableButton(-164, 140, ui::Tone::MAGIC))
        .onClick("game_tap_resign", pub, &MiniCard::game_tap_resign);
    ui::button(waiting, {"パス", "Pass"}, tableButton(0, 176)).onClick("game_tap_pass", pub, &MiniCard::game_tap_pass);
    waiting.hide();
    pub.ob_button_passOr = waiting;

    // Cancel covers the bet, so that a second tap on it lands on neither Resign nor Pass.
    Node& selected = space.addChild("handTo");
    ui::button(selected, {"捨てる", "Discard"}, tableButton(-164, 140, ui::Tone::MAGIC))
        .onClick("game_tap_handToDiscard", pub, &MiniCard::game_tap_handToDiscard);
    ui::button(selected, {"場に出す", "Play"}, tableButton(0, 176, ui::Tone::MAIN))
        .onClick("game_tap_handToTableau", pub, &MiniCard::game_tap_handToTableau);
    ui::button(selected, {"やめる", "Cancel"}, tableButton(164, 140))
        .onClick("game_tap_handToCancel", pub, &MiniCard::game_tap_handToCancel);
    selected.hide();
    pub.ob_button_handTo = selected;
}

/// Lies over the message window, which has nothing to say during the player's turn.
void addNote(Node& root, PubGuide& guide, const Node& window) {
    // Position and size are copied from the window once, so the window has to be in place before
    // this runs.
    Node& note = ui::panel(root, {window.position, window.size}, ui::Skin::PAPER);
    ui::TextStyle style{.at = {0, 26},
                        .size = {452, 24},
                        .font = 20,
                        .color = Color::hex(0x2c5cb0),
                        .align = Align::LEFT,
                        .wrap = false,
                        .minFont = MIN_FONT};
    guide.text_noteTitle = ui::text(note, style);
    // The title's style is reused for the body. A height of 48 leaves room for the two lines that
    // the guide writes, and wrapping stays off because those texts carry their own line break.
    style.at.y = -11;
    style.size.y = 48;
    style.font = 18;
    style.color = ui::INK;
    guide.text_note = ui::text(note, style);
    note.hide();
    guide.ob_note = note;
}

void addBetPanel(Node& root, MiniCard& pub) {
    Node& panel = root.addChild("bet");
    ui::picture(panel, "ui/fx/glow", {{0, 120}, {320, 240}}).color = ui::PAPER.withAlpha(0.5f);
    pub.img_tipMaster = ui::picture(panel, "", {{0, 30}, {192, 192}});
    // The master stands with its foot at y 30, and the box added next reaches up to -108 + 148 =
    // 40, so it hides the lowest 10 of the picture.
    pub.img_tipMaster->node().pivot.y = 0;
    ui::breathe(pub.img_tipMaster->node());

    Node& box = ui::panel(panel, {{0, -108}, {440, 296}});
    pub.text_tipMaster = ui::text(box, {.at = {0, 112}, .size = {400, 36}, .font = 28, .color = ui::GOLD});
    ui::label(box, {"チップを何枚賭ける？", "How many tips will you bet?"},
              {.at = {0, 72}, .size = {400, 28}, .font = 20});
    constexpr std::pair<int, Color> CHIPS[]{{1, ui::HP}, {3, Color::hex(0x7fb8ff)}, {5, ui::WARNING}, {10, ui::GOLD}};
    // The centres fall at -150, -50, 50 and 150, which leaves a gap of 8 between chips 92 wide and
    // keeps the row centred in the box.
    float x = -150;
    for (const auto& [tips, color] : CHIPS) {
        Node& stake = box.addChild("stake", {x, 0});
        Button& chip = ui::tapArea(stake, {{}, {92, 92}}).onClick("tipButton", pub, &MiniCard::tipButton, tips);
        ui::picture(chip.node(), "img/MiniCard/chip").color = color;
        ui::text(chip.node(), {.at = {0, 3}, .font = 32, .outlined = true}).setText(std::to_string(tips));
        pub.stakes.push_back({tips, stake});
        x += 100;
    }
    ui::button(box, {"賭けない", "No bet"}, {.at = {0, -96}, .size = {220, 66}, .font = 24})
        .onClick("tipButton", pub, &MiniCard::tipButton, MiniCard::NO_BET);
    panel.hide();
    pub.ob_tip = panel;
}

void addDrawMachine(Node& root, MiniCard& pub) {
    constexpr Vec2 PRIZE_AT{100, 104};
    constexpr float PRIZE_SCALE = 1.4f;
    Node& corner = root.addChild("gacha");
    Image& rays = ui::picture(corner, "img/MiniCard/rays", {PRIZE_AT, {320, 320}});
    rays.color = ui::GOLD.withAlpha(0.4f);
    rays.node().add<GOEffectRotate>().speed = 12;
    cardPlace(corner, PRIZE_AT, CARD_SIZE * PRIZE_SCALE);
    ui::text(corner, {.at = PRIZE_AT, .font = 96, .color = ui::PAPER.withAlpha(0.7f)}).setText("?");

    Node& machine = ui::picture(corner, "img/MiniCard/machine", {{-116, -46}}).node();
    // With the pivot at the foot, squash and tilt leave the base where it is. The crank is a child
    // and goes along with them.
    machine.pivot.y = 0;
    Node& crank = ui::picture(machine, "img/MiniCard/crank", {{0, 88}}).node();
    auto& anime = machine.add<Animator>();
    anime.state("idle");
    // A full turn of -360 ends where it began, so going back to idle shows no jump.
    anime.state("turn", 0.45f)
        .track(crank, Channel::ROTATION, {{0, 0}, {1, -360}})
        .track(machine, Channel::SCALE_Y, {{0, 1}, {0.2f, 0.94f}, {0.55f, 1.03f}, {1, 1}})
        .track(machine, Channel::ROTATION, {{0, 0}, {0.3f, 2}, {0.65f, -2}, {1, 0}});
    pub.ani_gacha = anime;

    Node& caption = ui::panel(corner, {{0, -72}, {440, 40}}, ui::Skin::PAPER);
    pub.text_gachaAbility =
        ui::text(caption, {.size = {416, 28}, .font = 19, .color = ui::INK, .wrap = false, .minFont = MIN_FONT});
    pub.ob_layer_gacha = corner.addChild("prize", PRIZE_AT);
    // Scaling the layer lets a card built at CARD_SIZE fill the enlarged place above and cover the
    // question mark.
    pub.ob_layer_gacha->setScale(PRIZE_SCALE);

    const auto style = [](Vec2 at, ui::Tone tone, const char* icon = "") {
        return ui::ButtonStyle{.at = at, .size = {216, 74}, .tone = tone, .font = 24, .icon = icon};
    };
    Node& spending = corner.addChild("spending");
    ui::button(spending, {"換金する", "Exchange"}, style({-112, -138}, ui::Tone::GOLD, "img/home/coin"))
        .onClick("gacha_button_gold", pub, &MiniCard::gacha_button_gold);
    ui::button(spending, {"ガチャ", "Gacha"}, style({112, -138}, ui::Tone::MAGIC, "img/MiniBattle/header_tip"))
        .onClick("gacha_button_gacha", pub, &MiniCard::gacha_button_gacha);
    // Exchange and Gacha have a node of their own, so they can be hidden while Leave and Next
    // match stay.
    pub.ob_gachaSpending = spending;
    ui::button(corner, {"酒場を出る", "Leave"}, style({-112, -220}, ui::Tone::USUAL))
        .onClick("gacha_button_end", pub, &MiniCard::gacha_button_end);
    ui::button(corner, {"次の対戦へ", "Next match"}, style({112, -220}, ui::Tone::MAIN))
        .onClick("gacha_button_next", pub, &MiniCard::gacha_button_next);
    corner.hide();
    pub.ob_button_gacha = corner;
}

}  // namespace

void buildMiniCard(Node& root) {
    auto& pub = root.add<MiniCard>();
    pub.guide = root.add<PubGuide>();
    minigame::backdrop(root);
    ui::picture(root, "img/MiniCard/table", minigame::PAGE).keepAspect = false;

    Node& space = root.addChild("space");
    for (PubSide side : PUB_SIDES) addMaster(space, pub, side);
    addEnemyHand(space, pub);
    addRibbon(space, pub);
    addDecks(space, pub);
    addCards(space, pub);
    addMoves(space, pub);
    space.hide();
    pub.ob_space = space;

    addBetPanel(root, pub);
    addDrawMachine(root, pub);
    pub.ob_pub = minigame::arrivalPicture(root, "img/MiniCard/pub");
    pub.topbar = minigame::topBar(root);
    pub.textw = minigame::messageWindow(root);
    addNote(root, *pub.guide, pub.textw->node());
}

}  // namespace quib
