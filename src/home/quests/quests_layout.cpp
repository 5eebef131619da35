/*
 * Builds the node trees of the quest board: the layers, the cards, the walking scene and the
 * reward popups. `addQuestBoard` creates the controller and hands it `buildCard`, which in turn
 * gives each card the builders of its walk and its popups; these run only when something is
 * instantiated from them. The builders also fill the references that the card components use
 * later, so a part left out here would leave such a reference empty. `addQuestFace` stands apart
 * from the playing parts, so that a face can be shown without a playable card.
 */
#include "home/quests/quests_layout.h"

#include "engine/trigger_area.h"
#include "foundation/effects/quest_power_ef.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "home/home_layout.h"
#include "home/quests/board.h"

namespace quib {
namespace {

using board::CARD;

/// Everything on a card's face counts in canvas units.
constexpr float FACE_SCALE = 1 / (board::SCALE * board::CARD_SCALE);
constexpr Color PLAIN_CARD = Color::hex(0x4fb3a5);

void buildAuraRing(Node& root) {
    root.size = CARD;
    root.add<Image>(MyWork::loadRSprite("ui/plate")).border = 14;
    root.add<QuestPowerEf>();
}

void buildResult(Node& root) {
    auto& result = root.add<QuestResult>();
    // `QuestResult` watches this effect and begins to rise only when it has gone.
    result.in_ef = root.add<GOEffectFadeInSmallToNormal>();
    result.in_ef->speed = 6;
    result.img = root.addChild("plate").add<Image>(MyWork::loadRSprite("img/home/popup"));
    result.img->border = 8;
    result.text = ui::text(root, {.font = 13, .color = ui::INK, .wrap = false, .minFont = 9});
    result.text->format.lineSpacing = 1.15f;
}

// Marks are built hidden. `QuestWindow::successInit` shows just one of the two, according to the
// outcome.
Node& addMark(Node& root, const char* path) {
    Node& mark = ui::picture(root, path, {{0, 4}, {132, 132}}).node();
    auto& stamp = mark.add<GOEffectFadeInBigToNormal>();
    stamp.time = 0.12f;
    mark.hide();
    return mark;
}

void buildWalk(Node& root) {
    using enum Channel;
    auto& walk = root.add<QuestWalk>();
    ui::panel(root, {{0, 1}, CARD - Vec2{16, 18}}, ui::Skin::PLATE, Color::hex(0xbfe6ff));
    ui::picture(root, "img/home/cloud1", {{-26, 40}, {76, 34}});
    ui::panel(root, {{0, -44}, {CARD.x - 16, 40}}, ui::Skin::PLATE, Color::hex(0x8fd16a));
    ui::picture(root, "img/home/progress", {{52, -6}, {48, 48}});
    Gauge& gauge = ui::gauge(root, {{0, -48}, {132, 18}}, ui::GOLD);
    // The component is switched off, since `QuestWalk::setProgress` stretches the gauge's node
    // itself.
    gauge.enabled = false;
    walk.animeGauge = gauge.node();

    // The hero turns and jumps about this node, not about the picture's middle. The picture is 92
    // high with its centre 41 up, so its lower edge lies 5 below the node, and a turn of some 90
    // degrees lays the hero down at the feet.
    Node& feet = root.addChild("walker", {0, -30});
    walk.walker = feet;
    walk.hero = ui::picture(feet, "", {{0, 41}, {80, 92}});
    walk.animeAnimator = feet.add<Animator>();
    // None of the states has a track for the x position, because `setProgress` moves the walker
    // from -36 to 36 meanwhile.
    walk.animeAnimator->state("walk", 0.25f)
        .loop()
        .track(feet, Y, {{0, 0}, {0.25f, 7}, {0.5f, 0}, {0.75f, 7}, {1, 0}})
        .track(feet, ROTATION, {{0, -12}, {0.5f, 2}, {1, -12}});
    // The flags of this state and the next are raised by `QuestWindow` on entering WALKOK, one or
    // the other.
    walk.animeAnimator->state("win", 0.3f)
        .whileFlag("win")
        .loop()
        .track(feet, Y, {{0, 0}, {0.5f, 26}, {1, 0}})
        .track(feet, SCALE_Y, {{0, 0.85f}, {0.4f, 1.1f}, {1, 0.85f}});
    // It holds its last pose instead of looping, so the fallen hero stays down under the mark.
    walk.animeAnimator->state("lose", 0.35f)
        .whileFlag("lose")
        .hold()
        .track(feet, ROTATION, {{0, 0}, {0.6f, 92}, {0.8f, 78}, {1, 88}})
        .track(feet, Y, {{0, 0}, {0.3f, 26}, {1, 14}});

    walk.animeSuccess = addMark(root, "img/home/success");
    walk.animeFailure = addMark(root, "img/home/failure");
}

/// An icon with its left edge at `at`, and nothing else yet.
Node& addMarker(Node& row, const char* icon, Vec2 at = {}) {
    constexpr Vec2 ICON{24, 24};
    Node& marker = row.addChild("marker", at, ICON);
    // With the pivot at the left, the picture is centred at 12 and so covers 0 to 24.
    marker.pivot.x = 0;
    ui::picture(marker, icon, {{ICON.x / 2, 0}, ICON});
    return marker;
}

Text& addValue(Node& marker, Color color) {
    // The value starts one unit to the right of the marker: at 25 for the 24 wide icon.
    return ui::text(marker, {.at = {marker.size.x + 1, 0}, .font = 22, .color = color, .align = Align::LEFT});
}

void buildCard(Node& root) {
    // `QuestWindow::isOverlap` finds other cards by this tag and the trigger area, so a card needs
    // both.
    root.tag = QuestWindow::TAG;
    // The touchable size is given in the layer's units, while the face below is scaled by the same
    // factor, so the two coincide.
    root.size = CARD * FACE_SCALE;
    root.add<TriggerArea>();
    auto& card = root.add<QuestWindow>();
    card.face = addQuestFace(root);
    card.animeOb = buildWalk;
    card.baseQuestResult = buildResult;

    // The button shares the card's node, and so its life.
    Button& button = root.add<Button>().onClick("tap", card, &QuestWindow::tap);
    button.face = card.face->node();
    // The press fixes the point from which the drag is measured, so it has to be reported before
    // any dragging.
    button.pressed = [&card] { card.dragBasePosSet(); };
    button.dragged = [&card](Vec2) { card.drag(); };
    button.dragEnded = [&card] { card.dragEnd(); };
    card.button = button;
}

Node& addLayer(Node& parent, const char* name) {
    Node& layer = parent.addChild(name);
    // `QuestWindow::pointer` divides by this same scale; changing only one of them would pull
    // cards away from the pointer.
    layer.setScale(board::SCALE);
    return layer;
}

}  // namespace

QuestFace& addQuestFace(Node& card) {
    Node& root = card.addChild("face");
    root.setScale(FACE_SCALE);
    auto& face = root.add<QuestFace>();
    face.powerLayer = root.addChild("aura");
    face.powerBaseOb = buildAuraRing;

    ui::panel(root, {{4, -6}, CARD}, ui::Skin::PLATE, ui::INK.withAlpha(0.28f));
    face.img_window = ui::panel(root, {{}, CARD}, ui::Skin::CARD, PLAIN_CARD).get<Image>();
    face.text_title =
        ui::text(root, {.at = {0, 31}, .size = {QuestFace::TITLE_WIDTH, 72}, .font = 24, .outlined = true});
    face.text_title->format.lineSpacing = 1.1f;
    face.img_icon = ui::picture(root, "", {{-CARD.x / 2 + 2, CARD.y / 2 + 2}, {54, 54}});

    Node& plate = ui::panel(root, {{0, -36}, {148, 58}}, ui::Skin::PLATE, ui::INK.withAlpha(0.85f));
    Node& rewards = plate.addChild("rewards", {0, 13});
    // The three markers start at the same spot; their places in the row are not decided here.
    face.ob_sindo = addMarker(rewards, "img/home/progress");
    face.ob_lv = addMarker(rewards, "img/home/level");
    face.ob_item = addMarker(rewards, "img/home/item");
    // It sits where the rewards row does, so the two would cover each other if shown together.
    face.ob_battle = ui::label(plate, {"決戦！", "Battle!"}, {.at = {0, 13}, .font = 22, .color = ui::GOLD}).node();
    face.text_sindo = addValue(*face.ob_sindo, ui::SP);
    face.text_lv = addValue(*face.ob_lv, ui::GOLD);
    face.text_success = addValue(addMarker(plate, "img/home/success", {-66, -13}), ui::HP);
    face.text_danger = addValue(addMarker(plate, "img/home/skull", {6, -13}), ui::WARNING);
    return face;
}

void addQuestBoard(GameMain& main, Node& bar, Vec2 button_at) {
    auto& quests = main.questsGO->add<QuestCtr>(main);
    quests.questWindow = buildCard;
    quests.keepClear = {HERO_AREA, BUTTONS_AREA};
    quests.questsFront = main.quest_front;
    quests.layerBase = addLayer(*main.questsGO, "layerBase");
    // The front layer and the popups' layer hang on the front node, apart from the base layer,
    // which stays with the controller's own node.
    quests.layerFront = addLayer(*main.quest_front, "layerFront");
    quests.layerResult = addLayer(*main.quest_front, "layerResult");

    Button& button = ui::button(bar, {"ｸｴｽﾄ手前", "Quest front"}, {.at = button_at, .size = {174, 72}, .font = 26})
                         .onClick("buttonFront", quests, &QuestCtr::buttonFront);
    quests.questButtonText = ui::caption(button).node().get<UITextJpOrEn>();
}

}  // namespace quib
