/*
 * Builds the boss battle's window and wires its components together. Two canvases share the
 * window: the first holds the scenery and a controller node with the logic, the second the faces,
 * messages and commands, so a shake of the scenery leaves these still. buildBattle creates the
 * components before the two helpers run, because the helpers reach them through Battle's
 * references. The boss itself is built later, by makeStage in Battle::start, once the mode is
 * known.
 */
#include "battle/battle_layout.h"

#include "battle/battle.h"
#include "battle/view/boss_layout.h"
#include "battle/view/effects_layout.h"
#include "battle/view/hud_layout.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "foundation/ui_canvas.h"

namespace quib::Battle {
namespace {

constexpr Vec2 MESSAGES{0, -238};
constexpr float FACE_ROW = -392;

/// The background, the boss and its monsters: all that shakes when a blow lands.
void buildScenery(Node& canvas, Battle& battle) {
    Node& scenery = canvas.addChild("scenery");
    auto& animator = scenery.add<Animator>();
    animator.state("still");
    // Ends at 0 as it began, so the scenery comes back to its place.
    animator.state("quake", 0.3f)
        .track(scenery, Channel::X, {{0, 0}, {0.12f, -9}, {0.3f, 8}, {0.5f, -6}, {0.75f, 3}, {1, 0}});
    battle.playback->scenery = animator;

    Node& stage = scenery.addChild("stage");
    battle.command->ob_dim = ui::fill(scenery, {{}, CANVAS_SIZE}, ui::INK.withAlpha(0.5f));
    battle.command->ob_dim->hide();
    Node& gauges = scenery.addChild("gauges");
    // Called after this function has returned; the references are to nodes of the tree, not to
    // locals.
    battle.makeStage = [&stage, &gauges](Mode mode) { return buildStage(stage, gauges, mode); };

    Cast& cast = *battle.cast;
    cast.layer_summons = scenery.addChild("summons");
    cast.eob_summon_e_base = buildSummon;
    // The inner pair comes first, 82 from the middle, then the outer pair at 238.
    cast.pos_summon = {{{-82, -84}, {82, -84}, {-238, -84}, {238, -84}}};

    auto& bom = scenery.addChild("explosions", FIGURE_CENTRE).add<Bom>();
    bom.bom_base = buildExplosion;
    bom.bom_base_velmo = buildStarExplosion;
    bom.spread = {260, 200};
    bom.enabled = false;
    battle.bom_daimao = battle.playback->bom_daimao = bom;
}

void buildHud(Node& hud, Battle& battle) {
    CommandInput& command = *battle.command;
    // One message window serves all three components; it is made first because the skill bar below
    // copies its size.
    battle.textw = battle.playback->textw = command.textw = ui::messageWindow(hud, MESSAGES, 620);

    Node& item_windows = hud.addChild("items");
    battle.cast->layer_faces = hud.addChild("faces", {0, FACE_ROW});
    battle.cast->faceIcon_base = [&item_windows](Node& card) { buildFaceIcon(card, item_windows); };

    // It takes the place of the message window, whose prompt has been read by then.
    command.skillbar = buildSkillBar(hud, {MESSAGES, battle.textw->node().size});
    command.ob_cancel = ui::button(hud, {"もどる", "Back"}, {.at = {259, FACE_ROW}, .size = {110, 110}, .font = 26})
                            .onClick("command_button_cancel", command, &CommandInput::command_button_cancel)
                            .node();
    command.ob_cancel->hide();
    command.layer_markers = hud.addChild("markers");
    command.tagetIcon_base = buildTargetIcon;

    battle.layer_ef = battle.playback->layer_ef = hud.addChild("effects");
    // Comes after the faces, the bar and the marker layer, so that it lies over them.
    battle.ob_cover = ui::blocker(hud);
    battle.ob_cover->get<PointerTarget>().name = "next_message";
    battle.ob_battle2 = hud;
    // Stays hidden until fadeinLoop shows it.
    hud.hide();
}

}  // namespace

void buildBattle(Node& root) {
    Node& canvas = root.addChild(Battle::CANVAS_NAME);
    canvas.add<UICanvasSetCamera>();
    ui::fadeIn(canvas, 0.5f);
    ui::blocker(canvas, 1);

    // Battle::window() climbs two parents from here and Battle::in looks down by the two names, so
    // depth and names have to stay as they are.
    Node& controller = canvas.addChild(Battle::NODE_NAME);
    auto& battle = controller.add<Battle>();
    battle.command = controller.add<CommandInput>();
    battle.playback = controller.add<Playback>();
    battle.cast = battle.command->cast = battle.playback->cast = controller.add<Cast>();
    battle.s = battle.playback->s = controller.add<MySound>();
    battle.blink = battle.playback->blink = controller.add<BossBlink>();

    buildScenery(canvas, battle);
    Node& hud = root.addChild("Canvas_battle1");
    hud.add<UICanvasSetCamera>();
    buildHud(hud, battle);
}

}  // namespace quib::Battle
