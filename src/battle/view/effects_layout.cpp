/*
 * Builds the battle's particle effects out of layers: small helpers turn a few numbers into
 * particle styles, and the builders stack these on a root node, with blade cuts, a flurry of
 * copies or a sound where wanted. Hit effects are registered under their id and built when their
 * prefab is instantiated, while the builders for entrances and defeats are offered through the
 * header. Those that start hidden rely on their owner to show them.
 */
#include "battle/view/effects_layout.h"

#include "battle/view/defeats.h"
#include "battle/view/effect_parts.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "foundation/ui/fx.h"
#include "foundation/ui/kit.h"

namespace quib::Battle {
namespace {

using namespace fx;

constexpr const char* GLOW = "ui/fx/glow";
constexpr const char* RING = "ui/fx/ring";
constexpr const char* STAR = "ui/fx/star";
constexpr const char* SMOKE = "ui/fx/smoke";
constexpr const char* BOLT = "img/Battle/fx/bolt";

constexpr Color SPARK = Color::hex(0xffe95c);
constexpr Color EMBER = Color::hex(0xff7a33);
constexpr Color AZURE = Color::hex(0x5cc8ff);
constexpr Color VENOM = Color::hex(0xb95ce0);
constexpr Color GLOOM = Color::hex(0x4a2482);
constexpr Color BREEZE = Color::hex(0xc9ffe6);

/// Pictures thrown outward, which fall when they have weight.
ParticleStyle spray(const char* sprite, Color color, int count, float speed, float size, float weight = 0) {
    // Speeds run from a third of `speed` up to the whole, and drag slows the pieces, so they
    // spread as a cloud and not as one ring. With the default weight of 0 nothing pulls them down.
    return tinted(sprite, color,
                  {.burst = count,
                   .life = {0.4f, 0.75f},
                   .radius = {0, 24},
                   .speed = {speed / 3, speed},
                   .drag = 0.9f,
                   .gravity = {0, -weight},
                   .size = {size / 2, size},
                   .endScale = 0.5f});
}

/// Streaks that are drawn in from a distance.
ParticleStyle inrush(Color color, float reach, float rate, float duration) {
    // Fixed, since the speed is worked out from it: a streak has to cover 0.8 of the reach within
    // its life. With a reach of 200 it starts 160 to 200 out, moves inwards at 400 a second and so
    // ends 0 to 40 from the middle. A varying life would make some stop short or shoot past.
    constexpr float LIFE = 0.4f;
    return tinted("ui/fx/streak", color,
                  {.rate = rate,
                   .duration = duration,
                   .life = {LIFE, LIFE},
                   .radius = {reach * 0.8f, reach},
                   .speed = {-reach * 0.8f / LIFE, -reach * 0.8f / LIFE},
                   .size = {reach / 5, reach / 3},
                   .endScale = 0.3f,
                   .rotation = {180, 180},
                   .facesDirection = true});
}

/// Lightning whose tip is at the origin. With a rate it flickers over a strip.
ParticleStyle lightning(Color color, float width, float rate = 0, float duration = 0, float strip = 0) {
    // The fixed radius and the direction of 90 put the picture's middle two widths above the
    // origin, 260 for a width of 130. The burst gives one bolt at once, and a rate adds more: 12 a
    // second for 0.3 seconds bring three or four.
    return tinted(BOLT, mix(color, ui::WHITE, 0.55f),
                  {.burst = 1,
                   .rate = rate,
                   .duration = duration,
                   .life = {0.16f, 0.26f},
                   .area = {strip, 0},
                   .radius = {width * 2, width * 2},
                   .direction = {90, 90},
                   .size = {width, width},
                   .rotation = {-7, 7}});
}

/// A blade's trail that is drawn through `through`, towards the opposite of `degrees`.
void addCut(Node& root, Color color, float length, float degrees, Vec2 through = {}, float wait = 0) {
    constexpr float TIME = 0.26f;
    // The cut starts a quarter of its length ahead of the point and slides back by half its
    // length, so it passes the point midway: a length of 340 runs from 85 before it to 85 behind.
    // The start and the speed below have to change together.
    Node& cut = root.addChild("cut", through + heading(degrees) * (length / 4));
    cut.rotation = degrees;
    // Lowered, so that the crest of the arc goes through the point.
    const float drop = -length / 10;
    ui::picture(cut, "ui/fx/slash", {{0, drop}, {length, length}}).color = color;
    ui::picture(cut, "ui/fx/slash", {{0, drop + 4}, {length * 0.8f, length}});
    auto& slide = cut.add<ParticleSword>();
    slide.wait = wait;
    slide.time = TIME;
    slide.speed = length / 2 / TIME;
    // The animation's clock runs from the beginning but the slide begins after its wait, so the
    // keys are shifted by the wait's share of the whole. With a wait of 0.1 that is 0.1 / 0.36,
    // about 0.28, and the blade is fully visible at about 0.39, which is 0.14 seconds in.
    const float start = wait / (wait + TIME);
    cut.add<Animator>()
        .state("cut", wait + TIME)
        .hold()
        .track(cut, Channel::ALPHA, {{start, 0}, {mix(start, 1.0f, 0.15f), 1}, {mix(start, 1.0f, 0.6f), 1}, {1, 0}});
}

void addFlurry(Node& root, int count, float radius, const Layers& layers) {
    auto& flurry = root.addChild("flurry").add<ParticleDageki>();
    flurry.num = count;
    flurry.radius = radius;
    // With no wait the first copy comes in the first update, as a flurry starts with a full
    // interval already counted. Four copies then take about 0.21 seconds.
    flurry.wait = 0;
    flurry.time = 0.07f;
    // Captured by value, because the prefab is called in later frames, when the caller's list of
    // layers is gone.
    flurry.ob_base = [layers](Node& copy) { addLayers(copy, layers); };
}

void buildSlash(Node& root) {
    addLayers(root, {flash(GLOW, AZURE, 180, 1.5f), sparks(SPARK, 14, 620, 0.05f)});
    addCut(root, AZURE, 340, 48);
}

void buildBlow(Node& root) {
    addLayers(root, {flash(RING, ui::WHITE, 80, 3.6f), sparks(SPARK, 12, 620)});
    addFlurry(root, 4, 56, {flash("ui/fx/impact", ui::GOLD, 120, 1.5f), flash("ui/fx/impact", ui::WHITE, 70, 1.6f)});
}

void buildClaw(Node& root) {
    addLayers(root, {flash(GLOW, ui::RED, 190, 1.5f), sparks(ui::WARNING, 12, 520, 0.05f)});
    // The three marks lie 44 apart and follow one another from left to right, with waits of 0,
    // 0.03 and 0.06 seconds.
    for (const float claw : {-1.0f, 0.0f, 1.0f}) addCut(root, ui::RED, 230, 62, {claw * 44, 0}, (claw + 1) * 0.03f);
}

void buildFire(Node& root) {
    addLayers(root, {flash(GLOW, EMBER, 280, 1.7f), rising("ui/fx/flame", ui::WHITE, 150, 88, 70, 0.5f),
                     sparks(SPARK, 14, 480)});
}

void buildThunder(Node& root) {
    addLayers(root, {flash(GLOW, SPARK, 280, 1.6f), lightning(SPARK, 130, 12, 0.3f, 50),
                     flash(RING, SPARK, 70, 4, 0.05f), sparks(ui::WHITE, 18, 700)});
}

void buildWater(Node& root) {
    addLayers(root, {flash(GLOW, AZURE, 240, 1.6f), flash(RING, AZURE, 70, 4), flash(RING, ui::WHITE, 60, 4, 0.12f),
                     spray("ui/fx/drop", ui::WHITE, 26, 620, 48, 900)});
}

void buildPoison(Node& root) {
    addLayers(root, {spray(SMOKE, VENOM, 12, 240, 120), rising("img/Battle/fx/bubble", ui::WHITE, 150, 48, 26, 0.6f)});
}

void buildDark(Node& root) {
    addLayers(root, {spray(SMOKE, GLOOM, 12, 200, 130), flash(RING, VENOM, 320, 0.1f), inrush(VENOM, 200, 90, 0.25f),
                     flash("ui/fx/impact", VENOM, 90, 2.6f, 0.3f), flash("ui/fx/impact", ui::INK, 60, 2.6f, 0.3f)});
}

void buildWind(Node& root) {
    // Two gusts at once and about eight more over 0.35 seconds. The spin turns a crescent by 180
    // to 360 degrees within its life.
    const ParticleStyle gusts{.burst = 2,
                              .rate = 22,
                              .duration = 0.35f,
                              .life = {0.3f, 0.4f},
                              .radius = {20, 60},
                              .speed = {60, 140},
                              .size = {140, 220},
                              .rotation = {-90, -90},
                              .spin = {-900, -600},
                              .facesDirection = true};
    addLayers(root, {flash(GLOW, ui::SP, 220, 1.5f), tinted("ui/fx/slash", BREEZE, gusts), sparks(BREEZE, 14, 560)});
}

void buildLight(Node& root) {
    addLayers(root, {flash(GLOW, SPARK, 340, 1.8f), flash(STAR, ui::WHITE, 160, 2.6f, 0.1f),
                     flash(RING, ui::GOLD, 90, 4.5f, 0.1f), spray(STAR, SPARK, 22, 720, 54)});
    addCut(root, ui::GOLD, 400, 45);
    addCut(root, ui::GOLD, 400, 135, {}, 0.1f);
}

void buildRoar(Node& root) {
    addLayers(root, {flash(RING, ui::WHITE, 60, 5), flash(RING, ui::QUIET, 60, 5, 0.12f),
                     flash(RING, ui::WHITE, 60, 5, 0.24f), sparks(ui::WHITE, 12, 560)});
}

void explode(Node& root, const char* cloud, Color color, const ParticleStyle& debris) {
    ParticleStyle ball = flash(cloud, ui::WHITE, 70, 2.6f);
    // Life, size and angle become ranges, so that explosions close together don't look alike.
    ball.life = {0.35f, 0.5f};
    ball.size = {50, 90};
    ball.rotation = {0, 360};
    addLayers(root, {flash(GLOW, color, 180, 1.8f), ball, debris});
}

}  // namespace

void addHitEffectTemplates(Resources& resources) {
    struct Hit {
        int id;
        void (*build)(Node&);
        const char* sound;
    };
    constexpr Hit HITS[]{
        {effect::SLASH, buildSlash, "sword"},       {effect::BLOW, buildBlow, "dageki"},
        {effect::CLAW, buildClaw, "sword"},         {effect::FIRE, buildFire, "fire"},
        {effect::THUNDER, buildThunder, "thunder"}, {effect::WATER, buildWater, "water"},
        {effect::POISON, buildPoison, "poison"},    {effect::DARK, buildDark, "dark"},
        {effect::WIND, buildWind, "wind"},          {effect::LIGHT, buildLight, "hissatu"},
        {effect::ROAR, buildRoar, "roar"},
    };
    // The lambda copies the row, since the table is gone when this function returns; the pointers
    // in the copy lead to functions and string literals, which stay. The prefab's name comes from
    // the id, so the order of the rows doesn't matter.
    for (const Hit& hit : HITS) {
        resources.addPrefab("Prefabs/Battle/Particles/ef" + std::to_string(hit.id), [hit](Node& root) {
            hit.build(root);
            root.add<ParticleSe>(hit.sound);
        });
    }
}

void buildGathering(Node& root) {
    // Hidden until the entrance shows it, which also holds the sound back. The styles have a rate
    // but no lasting time, so they go on until the node is hidden again.
    root.hide();
    const ParticleStyle core{.rate = 9, .life = {0.7f, 0.7f}, .size = {420, 520}, .endScale = 0.2f};
    const ParticleStyle rings{.rate = 2.5f, .life = {0.7f, 0.7f}, .size = {700, 700}, .endScale = 0.05f};
    addLayers(root, {tinted(GLOW, GLOOM, core), tinted(RING, VENOM.withAlpha(0.5f), rings), inrush(VENOM, 420, 60, 0),
                     inrush(ui::INK, 380, 40, 0)});
    root.add<ParticleSe>("dark");
}

void buildBurst(Node& root) {
    root.hide();
    addLayers(root, {flash(GLOW, ui::WHITE, 500, 2.4f), flash(RING, VENOM, 160, 6),
                     flash(RING, ui::WHITE, 140, 6, 0.12f), spray(STAR, VENOM, 40, 1400, 70), sparks(SPARK, 30, 1500)});
    root.add<ParticleSe>("bom");
}

void buildStorm(Node& root) {
    root.hide();
    root.position.y = -200;
    ParticleStyle dust = rising(SMOKE, GLOOM, 560, 110, 22, 0);
    dust.area.y = 30;
    addLayers(root, {dust, lightning(VENOM, 150, 5, 0, 600), lightning(SPARK, 140, 4, 0, 600)});
    root.add<ParticleSe>("thunder");
}

void buildStrike(Node& root) {
    constexpr int SOUND_CHANCE = 12;
    // Sets the height alone; `AnimeVelmoIn` gives a strike its x after it has been built.
    root.position.y = -190;
    addLayers(root, {flash(GLOW, AZURE, 200, 1.6f), lightning(AZURE, 140), sparks(ui::WHITE, 5, 380)});
    // Strikes can come close together, so the sound is left to chance rather than played by each.
    if (world().decorRandom.chance(SOUND_CHANCE)) root.add<ParticleSe>("thunder");
}

void buildExplosion(Node& root) {
    explode(root, "img/Battle/fx/explosion", EMBER, sparks(SPARK, 6, 520));
}

void buildStarExplosion(Node& root) {
    explode(root, "img/Battle/fx/star_explosion", AZURE, spray(STAR, ui::WHITE, 6, 420, 36));
}

void buildRock(Node& root) {
    auto& rock = root.add<AnimeMaoOutRock>();
    rock.sprites = MyWork::loadRSprites("img/Battle/rock");
    rock.img = root.add<Image>();
    // Size and angle are drawn anew for each rock, so a few pictures make many different ones.
    root.setScale(world().decorRandom.real(0.45f, 0.9f));
    root.rotation = world().decorRandom.real(0, 360);
}

void addWeather(Node& back, Mode mode) {
    // The burst keeps the lair from starting empty. After that, 5 a second living 2 to 3.5 seconds
    // keep roughly 10 to 18 in the air.
    const ParticleStyle motes{.burst = 10,
                              .rate = 5,
                              .life = {2, 3.5f},
                              .area = {640, 700},
                              .direction = {70, 110},
                              .speed = {25, 80},
                              .size = {5, 11}};
    // At 250 degrees the streaks fall 20 degrees aslant, to the left. They live for just 210 to
    // 405 units of their way, so they are scattered over the whole area and not sent from the top.
    const ParticleStyle rain{.rate = 30,
                             .life = {0.3f, 0.45f},
                             .area = {760, 900},
                             .direction = {250, 250},
                             .speed = {700, 900},
                             .size = {26, 44},
                             .facesDirection = true};
    back.addChild("weather").add<Particles>(mode == Mode::VELMO
                                                ? tinted("ui/fx/streak", ui::WHITE.withAlpha(0.3f), rain)
                                                : tinted("ui/fx/dot", mode == Mode::MAO ? ui::SP : ui::GOLD, motes));
}

}  // namespace quib::Battle
