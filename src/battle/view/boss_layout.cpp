/*
 * Assembles each boss from cut-out pictures and wires its animations, gauges and scenes into the
 * Stage that Cast uses. buildStage picks a builder, which adds the limbs to a Rig first, then the
 * display of the body, then those of the breakable parts, and last the entrance and defeat scenes.
 * Movements are kept apart by node: the stance carries hovering, the whole carries lunges and
 * flinches, joints carry breathing and skins carry blows. Animators listed in several displays let
 * one combatant's action move another's limb. Summoned monsters are built separately, without a
 * Rig.
 */
#include "battle/view/boss_layout.h"

#include "battle/view/defeats.h"
#include "battle/view/effects_layout.h"
#include "battle/view/entrances.h"
#include "battle/view/hud_layout.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"

namespace quib::Battle {
namespace {

using enum Channel;

// Both hang from the background node and not from the figure, so they are canvas points: y is -40
// here and -136 for the shadow.
constexpr Vec2 BACK_CENTRE = {0, FIGURE_CENTRE.y - 110};
constexpr Vec2 SHADOW_CENTRE = {0, FIGURE_CENTRE.y - 206};

/// Keyframes that go from one value to another and back.
std::vector<Keyframe> swing(float rest, float peak, float when = 0.5f) {
    // Key times are fractions of the state's length, so `when` = 0.35 puts the peak early and
    // makes the way back slower.
    return {{0, rest}, {when, peak}, {1, rest}};
}

/// One more layer of animation, at rest.
Animator& layer(Node& node) {
    auto& animator = node.add<Animator>();
    animator.state("idle");
    return animator;
}

/// A part of a figure. The idle movement turns its `joint`; blows and attacks move its `skin`.
struct Limb {
    Node& joint;
    Node& skin;
    Image& image;
};

/// Puts a boss together from the pictures of its folder. Points are measured from the figure's centre.
class Rig {
public:
    // The material has to exist before the first limb, because picture() hands this same pointer
    // to each image. A scene that recolours it then tints the whole boss at once.
    Rig(Node& parent, Node& gauges, const std::string& name)
        : back(parent.addChild("back")), gauges_(gauges), folder_("img/Battle/" + name + "/") {
        ui::picture(back, folder_ + "back", {BACK_CENTRE});
        stage.figure.ob_back = back;
        stage.figure.ob_shadow = ui::picture(back, folder_ + "shadow", {SHADOW_CENTRE}).node();
        stage.figure.ob_mao = back.addChild(name, FIGURE_CENTRE);
        stage.figure.material = std::make_shared<Material>();
        stage.figure.ob_shadow->hide();
        stage.figure.ob_mao->hide();
        stance = stage.figure.ob_mao->addChild("stance");
        whole = stance->addChild("whole");
    }

    Stage stage;
    Node& back;
    /// The whole figure twice over: for how it stands, and for what it does.
    Ref<Node> stance;
    // Kept inside `stance`, so that a lunge or a flinch adds to the hovering and does not
    // overwrite it.
    Ref<Node> whole;

    /// `pivot` is a fraction of the picture from its bottom left. Later limbs are in front.
    Limb limb(const std::string& file, Vec2 centre, Vec2 pivot) {
        // The joint goes to the pivot and the picture back by the same offset, so it is drawn at
        // `centre` but turns about the pivot. For a picture of 200 by 100 with pivot {0.5, 0.1},
        // the offset is {0, -40}: the joint lies 40 below the centre and the picture 40 above the
        // joint.
        const Vec2 offset = sprite(file).size() * (pivot - Vec2{0.5f, 0.5f});
        Node& joint = whole->addChild(file, centre + offset);
        Node& skin = joint.addChild("skin");
        return {joint, skin, picture(skin, file, -offset)};
    }

    /// Another picture for a limb, over its own.
    Image& variant(const Limb& limb, const std::string& file) {
        // It hangs from the same skin at the same place, so it follows the limb's movements. The
        // two pictures line up only if their centres show the same point of the limb.
        return picture(limb.skin, file, limb.image.node().position);
    }

    Sprite sprite(const std::string& file) const { return MyWork::loadRSprite(folder_ + file); }

    /// The display of the body, with the long gauge at the top. It moves the whole figure.
    EnemyOb& body(Vec2 aim, const char* damage) {
        // Call this before any part(), since displays are matched to combatants by the order in
        // which they are added.
        EnemyOb& display = addDisplay(aim, {damage});
        Node& plate = *(display.ob_hp = display.node().addChild("hp", {0, 352}));
        display.gauge_hp = ui::gauge(plate, {{}, {470, 36}}, ui::RED);
        display.text_name = ui::text(plate, {.size = {440, 32}, .font = 24, .outlined = true, .wrap = false});
        addAilmentSlots(display, plate, {258, 0}, {298, 0});

        Animator& animator = layer(*whole);
        addFlinch(animator, damage, *whole, 14);
        // It draws back and up for 30% of the time, then lunges down at the player, largest at
        // half time, 0.275 seconds in.
        animator.state("attack", 0.55f)
            .track(*whole, SCALE, {{0, 1}, {0.3f, 0.96f}, {0.5f, 1.12f}, {1, 1}})
            .track(*whole, Y, {{0, 0}, {0.3f, 14}, {0.5f, -22}, {1, 0}});
        // The two directions peak at different moments, 0.5 and 0.3, so the figure rattles about
        // and does not slide along one line.
        animator.state("bom", 0.12f).loop().track(*whole, X, swing(-5, 5)).track(*whole, Y, swing(2, -2, 0.3f));
        display.animators = {animator};
        return display;
    }

    /// The display of a part that can be broken, with a small gauge at a point of the canvas.
    EnemyOb& part(Vec2 aim, Vec2 gauge_at) {
        // `aim` is measured from the figure's centre but `gauge_at` on the canvas. The sword's aim
        // {-252, 20} is {-252, 90} on the canvas while the stance is at rest. The triggers start
        // empty because attach() adds one for each limb.
        EnemyOb& display = addDisplay(aim, {});
        Node& plate = *(display.ob_hp = display.node().addChild("hp", gauge_at));
        ui::panel(plate, {{0, 10}, {132, 44}}, ui::Skin::PLATE, ui::PANEL.withAlpha(0.85f));
        display.gauge_hp = ui::gauge(plate, {{}, {120, 16}}, ui::GOLD);
        display.text_name = ui::text(plate, {.at = {0, 19}, .font = 18, .outlined = true, .wrap = false});
        addAilmentSlots(display, plate, {-20, 50}, {20, 50});
        return display;
    }

    template <class Entrance>
    Entrance& entrance() {
        // The scene takes its own copy of the figure, so the nodes and the material must be set by
        // now. The copy still refers to the same nodes and material.
        auto& scene = back.addChild("entrance", FIGURE_CENTRE).add<Entrance>(stage.figure);
        stage.anime_in = scene;
        return scene;
    }

    template <class Defeat>
    void defeat() {
        Node& rocks = back.addChild("defeat");
        // The rocks are born under this node and grow with it: their spread of 220 to either side
        // becomes 297 on the canvas, and their rise of 200 becomes 270.
        rocks.scale = {1.35f, 1.35f};
        auto& scene = rocks.add<Defeat>(stage.figure);
        scene.ob_rock_base = buildRock;
        stage.anime_out = scene;
    }

private:
    Image& picture(Node& parent, const std::string& file, Vec2 at) {
        Image& image = ui::picture(parent, folder_ + file, {at});
        image.material = stage.figure.material;
        return image;
    }

    EnemyOb& addDisplay(Vec2 aim, std::vector<std::string> damage_triggers) {
        auto& display = gauges_.addChild("enemy").add<EnemyOb>();
        // The aim hangs from the stance and not from `whole`, so markers and hits follow the
        // hovering but do not jump with each flinch or lunge.
        display.rect_pos = stance->addChild("aim", aim);
        display.damageTriggers = std::move(damage_triggers);
        // The position in this list is the combatant's index less the number of heroes, as
        // Cast::setUp reads it. Builders must therefore add displays in the order of the
        // combatants.
        stage.parts.emplace_back(display);
        return display;
    }

    Node& gauges_;
    std::string folder_;
};

/// Makes a limb belong to a part: it flinches on `damage` and shows when the part is broken.
Animator& attach(EnemyOb& part, const Limb& limb, const char* damage) {
    // The animator works on the skin, so a blow can play while breathe() goes on turning the
    // joint. Everything is appended, so a part may own several limbs.
    Animator& animator = layer(limb.skin);
    addFlinch(animator, damage, limb.skin, 10);
    part.animators.emplace_back(animator);
    part.damageTriggers.emplace_back(damage);
    part.renderers.emplace_back(limb.image);
    return animator;
}

/// The chest swells and lifts the head. Returns the state, for the other limbs to join.
AnimationState& breathe(Rig& rig, const Limb& body, const Limb& head, float seconds) {
    return rig.whole->add<Animator>()
        .state("breathe", seconds)
        .loop()
        .track(body.joint, SCALE_Y, swing(1, 1.02f))
        .track(head.joint, Y, swing(0, 7))
        .track(head.joint, ROTATION, swing(-1.2f, 1.2f, 0.35f));
}

// The limbs are listed from back to front: wings and tail behind the body, the head before it.
void buildMao(Rig& rig) {
    const Limb left = rig.limb("wing_left", {-183, 51}, {0.93f, 0.26f});
    const Limb right = rig.limb("wing_right", {184, 51}, {0.06f, 0.26f});
    const Limb tail = rig.limb("tail", {195, -142}, {0.1f, 0.36f});
    const Limb body = rig.limb("body", {-10, -42}, {0.52f, 0.02f});
    const Limb head = rig.limb("head", {0, 118}, {0.5f, 0.1f});
    breathe(rig, body, head, 2.6f)
        .track(left.joint, ROTATION, swing(0, -5))
        .track(right.joint, ROTATION, swing(0, 5))
        .track(tail.joint, ROTATION, swing(-3, 5, 0.4f));

    auto& mood = rig.whole->add<Animator>();
    // Each state hides the other's pictures and leaves its own untracked, so the swap relies on an
    // untracked picture being opaque. Both references are used after both states are made, so the
    // animator must not move its states.
    AnimationState& calm = mood.state("calm").hold();
    AnimationState& angry = mood.state("angry", 0.7f).loop().whileFlag("wing_open");
    for (const auto& [limb, file] :
         {std::pair{left, "wing_left_open"}, std::pair{right, "wing_right_open"}, std::pair{head, "head_angry"}}) {
        calm.track(rig.variant(limb, file).node(), ALPHA, {{0, 0}});
        angry.track(limb.image.node(), ALPHA, {{0, 0}});
    }
    // These turn the skins, on top of the joints' breathing: 6 degrees here and 5 there can add up
    // to 11.
    angry.track(left.skin, ROTATION, swing(0, -6)).track(right.skin, ROTATION, swing(0, 6));

    Animator& lash = layer(tail.skin);
    // Three lashes, at about 0.14, 0.41 and 0.68 seconds, the last one weaker.
    lash.state("tale_many", 0.9f)
        .track(tail.skin, ROTATION, {{0, 0}, {0.15f, 26}, {0.3f, -6}, {0.45f, 26}, {0.6f, -6}, {0.75f, 20}, {1, 0}});

    EnemyOb& display = rig.body({0, -20}, "damage");
    // Extra animators go in after body(), which assigns the list anew.
    display.animators.insert(display.animators.end(), {mood, lash});

    auto& entrance = rig.entrance<AnimeMaoIn>();
    entrance.particle_syusyoku = entrance.node().instantiate(buildGathering);
    entrance.particle_hajikeru = entrance.node().instantiate(buildBurst);
    rig.defeat<AnimeMaoOut>();
}

// Displays are added as body, sword, shield, the same sequence as their rows in the enemy table.
void buildDaimao(Rig& rig) {
    const Limb body = rig.limb("body", {0, -21}, {0.5f, 0.02f});
    const Limb head = rig.limb("head", {0, 102}, {0.5f, 0.29f});
    const Limb sword = rig.limb("sword", {-221, 13}, {0.81f, 0.38f});
    const Limb shield = rig.limb("shield", {217, -71}, {0.29f, 0.63f});
    breathe(rig, body, head, 3.2f)
        .track(sword.joint, ROTATION, swing(0, -3))
        .track(sword.joint, Y, swing(0, 4))
        .track(shield.joint, Y, swing(0, 6, 0.6f));
    EnemyOb& lord = rig.body({0, -30}, "damage_body");

    EnemyOb& blade = rig.part({-252, 20}, {-246, -70});
    blade.tex_damaged = rig.sprite("sword_broken");
    Animator& arm = attach(blade, sword, "damage_sword");
    arm.state("attack", 0.55f).track(sword.skin, ROTATION, {{0, 0}, {0.3f, 10}, {0.5f, -42}, {1, 0}});
    // The lord's own attack swings the sword too. Both states last 0.55 seconds and peak at half
    // time, so the swing lands with the lunge. The damage triggers have different names, so a blow
    // to the body does not make the shared sword flinch.
    lord.animators.emplace_back(arm);

    EnemyOb& guard = rig.part({216, -50}, {240, -146});
    guard.tex_damaged = rig.sprite("shield_broken");
    attach(guard, shield, "damage_shield")
        .state("guard", 0.8f)
        .track(shield.skin, X, {{0, 0}, {0.15f, -170}, {0.7f, -170}, {1, 0}})
        .track(shield.skin, SCALE, {{0, 1}, {0.15f, 1.2f}, {0.7f, 1.2f}, {1, 1}})
        .track(shield.skin, BRIGHTNESS, {{0.1f, 1}, {0.2f, 1.8f}, {0.5f, 1}});

    auto& entrance = rig.entrance<AnimeDaimaoIn>();
    entrance.particle_thunder = entrance.node().instantiate(buildStorm);
    rig.defeat<AnimeDaimaoOut>();
}

/// The dragon hovers at a distance until it fights in earnest, or flies off.
Animator& velmoStances(Rig& rig) {
    Node& stance = *rig.stance;
    Node& shadow = *rig.stage.figure.ob_shadow;
    auto& animator = stance.add<Animator>();
    // The shadow is largest when the dragon is lowest. For "wait" the height goes from 38 to 22
    // while the shadow grows from 0.688 to 0.774.
    const auto hover = [&](const char* name, float scale, float height) -> AnimationState& {
        return animator.state(name, 1.6f)
            .loop()
            .track(stance, SCALE, {{0, scale}})
            .track(stance, Y, swing(height + 8, height - 8))
            .track(shadow, SCALE, swing(scale * 0.8f, scale * 0.9f));
    };
    hover("wait", 0.86f, 30);
    hover("hidden", 0.66f, 90).whileFlag("hidden").track(stance, BRIGHTNESS, {{0, 0.55f}});
    hover("leaving", 0.76f, 50).whileFlag("leaving");
    // It starts from the scale and height of "hidden", grows past full size and settles at 1.
    // Change the two states together, or the dragon will jump between them.
    animator.state("waitBig", 0.35f)
        .whileFlag("waitBig")
        .hold()
        .track(stance, SCALE, {{0, 0.66f}, {0.7f, 1.06f}, {1, 1}})
        .track(stance, Y, {{0, 90}, {0.7f, 0}});
    // This takes over from "leaving" at 0.76 and 50. The shadow is gone by 0.6 seconds, and the
    // dragon itself starts to fade at 0.72.
    animator.state("gone", 1.2f)
        .whileFlag("gone")
        .hold()
        .track(stance, SCALE, {{0, 0.76f}, {1, 0.05f}})
        .track(stance, Y, {{0, 50}, {1, 240}})
        .track(stance, ALPHA, {{0.6f, 1}, {1, 0}})
        .track(shadow, ALPHA, {{0, 1}, {0.5f, 0}});
    return animator;
}

void buildVelmo(Rig& rig) {
    const Limb left = rig.limb("wing_left", {-178, 67}, {0.93f, 0.21f});
    const Limb right = rig.limb("wing_right", {178, 67}, {0.07f, 0.21f});
    const Limb tail = rig.limb("tail", {166, -142}, {0.2f, 0.35f});
    const Limb body = rig.limb("body", {0, -45}, {0.5f, 0.03f});
    const Limb head = rig.limb("head", {-8, 122}, {0.61f, 0.39f});
    breathe(rig, body, head, 1.6f)
        .track(left.joint, ROTATION, swing(0, -9))
        .track(right.joint, ROTATION, swing(0, 9))
        .track(tail.joint, ROTATION, swing(-3, 6, 0.6f));

    // The open mouth lies over the head and is invisible in "shut". The other two states hide the
    // closed head and leave this picture untracked, so that it shows.
    Node& open = rig.variant(head, "head_open").node();
    auto& jaws = open.add<Animator>();
    jaws.state("shut").hold().track(open, ALPHA, {{0, 0}});
    jaws.state("attack", 0.6f).track(head.image.node(), ALPHA, {{0, 0}});
    jaws.state("roar", 1.3f).track(head.image.node(), ALPHA, {{0, 0}});

    EnemyOb& dragon = rig.body({0, -50}, "damage_body");
    dragon.animators.insert(dragon.animators.end(), {velmoStances(rig), jaws});

    EnemyOb& skull = rig.part({-10, 125}, {132, 270});
    attach(skull, head, "damage_head")
        .state("attack", 0.6f)
        .track(head.skin, SCALE, swing(1, 1.2f, 0.35f))
        .track(head.skin, ROTATION, swing(0, 9, 0.35f));
    // The jaws are in the dragon's list and in the head's, so an attack by either opens the mouth.
    // The open picture joins the renderers so that a broken head looks broken with its mouth open
    // too.
    skull.animators.emplace_back(jaws);
    skull.renderers.emplace_back(open.get<Image>());

    EnemyOb& wings = rig.part({235, 100}, {248, 82});
    // The sign of `way` mirrors the beat and its size scales it: the first stroke is 20 for the
    // right wing, -20 for the left and 28 for the tail.
    const auto beat = [](float way) {
        return std::vector<Keyframe>{{0, 0}, {0.25f, 20 * way}, {0.5f, -4 * way}, {0.75f, 16 * way}, {1, 0}};
    };
    // Both wings belong to one part with one gauge, so they beat and break together.
    attach(wings, right, "damage_wing").state("attack", 0.6f).track(right.skin, ROTATION, beat(1));
    attach(wings, left, "damage_wingL").state("attack", 0.6f).track(left.skin, ROTATION, beat(-1));

    EnemyOb& lash = rig.part({245, -52}, {128, -8});
    attach(lash, tail, "damage_tail").state("attack", 0.6f).track(tail.skin, ROTATION, beat(1.4f));

    // This scene receives the prefab itself, where the other two bosses' scenes receive effects
    // already made.
    rig.entrance<AnimeVelmoIn>().particle_thunder = buildStrike;
    rig.defeat<AnimeVelmoOut>();
}

}  // namespace

Stage buildStage(Node& parent, Node& gauges, Mode mode) {
    const bool mao = mode == Mode::MAO;
    const bool daimao = mode == Mode::DAIMAO;
    // Any mode other than the two demon lords gets the blue dragon. The name also chooses the
    // folder of the pictures.
    Rig rig(parent, gauges, mao ? "mao" : daimao ? "daimao" : "velmo");
    (mao ? buildMao : daimao ? buildDaimao : buildVelmo)(rig);
    addWeather(rig.back, mode);
    // The Rig ends here, but the copied Stage refers to nodes of the tree and shares the material.
    return rig.stage;
}

// It serves as the prefab for Cast::addSummon, which sets the sprite once the monster is known.
// There is no name text, so `text_name` stays unset.
void buildSummon(Node& root) {
    auto& display = root.add<EnemyOb>();
    display.rect_pos = root;
    Node& whole = root.addChild("whole");
    display.img_summon = ui::picture(whole, "", {{0, -68}, {144, 144}});
    // With the pivot on its bottom edge, the 144-high picture stands from y -68 up to 76, just
    // above the gauge at -76.
    display.img_summon->node().pivot.y = 0;
    ui::breathe(display.img_summon->node());

    Animator& animator = layer(whole);
    addFlinch(animator, "damage", whole, 10);
    animator.state("attack", 0.4f).track(whole, SCALE, swing(1, 1.3f, 0.35f)).track(whole, Y, swing(0, -20, 0.35f));
    display.animators = {animator};

    display.ob_hp = root.addChild("hp", {0, -76});
    display.gauge_hp = ui::gauge(*display.ob_hp, {{}, {110, 16}}, ui::GOLD);
    addAilmentSlots(display, *display.ob_hp, {-52, 26}, {52, 26});
}

}  // namespace quib::Battle
