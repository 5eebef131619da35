/*
 * Builds the node tree for the three kinds of special time and wires it to the controller that it
 * returns. A table of themes drives one loop: each kind gets an invitation bar and an effect, both
 * hidden at first. The backdrops go under `behind`, the rest under one root on the canvas, where
 * the order of adding settles what covers what. Icons are not made here, only the prefabs that
 * build them later.
 */
#include "home/special_time/special_time_layout.h"

#include "engine/particles.h"
#include "foundation/effects/rotate_effects.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "home/home_layout.h"

namespace quib::SpecialTime {
namespace {

constexpr ui::Box BAR{{0, 180}, {500, 84}};

/// How one kind of special time looks.
struct Theme {
    Ctr::Type type;
    const char* picture;
    ui::Tone tone;
    Color sky;
    Phrase invitation;
    Phrase advice;
};

Node& addBar(Node& parent, Ctr& ctr, const Theme& theme) {
    Node& bar = parent.addChild("bar", BAR.at);
    ui::pulse(bar, 0.035f);
    Button& button = ui::button(bar, theme.invitation, {.size = BAR.size - Vec2{24, 4}, .tone = theme.tone})
                         .onClick("button", ctr, &Ctr::button, theme.type);
    // The pictures overhang the bar a little: 206 plus half of 92 is 252, while the bar ends at
    // 250.
    for (const float x : {-206.0f, 206.0f})
        ui::bob(ui::picture(button.node(), theme.picture, {{x, 2}, {92, 92}}).node());
    bar.hide();
    return bar;
}

// Stacks the sky, the rays and the stars from back to front. The backdrop is not a child of the
// effect's node, so Effect has to show and hide it separately.
Node& addBackdrop(Node& behind, const Theme& theme) {
    Node& backdrop = behind.addChild("backdrop");
    ui::fill(backdrop, {{}, CANVAS_SIZE}, theme.sky);
    Image& rays = ui::picture(backdrop, "img/home/rays", {HERO_CENTRE, {1160, 1160}});
    rays.color.a = 0.3f;
    auto& spin = rays.node().add<GOEffectRotate>();
    // Turning about z alone keeps the rays flat on the screen.
    spin.y = false;
    spin.z = true;
    spin.speed = 16;
    backdrop.addChild("stars", {0, ui::PAGE_MIDDLE})
        .add<Particles>(ParticleStyle{.sprite = MyWork::loadRSprite("ui/fx/star"),
                                      .rate = 22,
                                      .life = {0.8f, 1.6f},
                                      .area = {CANVAS_SIZE.x, 760},
                                      .direction = {80, 100},
                                      .speed = {40, 110},
                                      .size = {16, 40},
                                      .endScale = 0.3f,
                                      .spin = {-120, 120}});
    backdrop.hide();
    return backdrop;
}

Effect& addEffect(Node& parent, Node& behind, const Theme& theme) {
    Node& root = parent.addChild("effect");
    auto& effect = root.add<Effect>();
    // The goddess time has no icon among the prefabs, so it needs no blocker and leaves the other
    // buttons within reach. The room goes to a larger picture.
    const bool goddess = theme.type == Ctr::Type::GODDESS;
    effect.backdrop = addBackdrop(behind, theme);
    // A tap that just misses an icon must not land on a button.
    if (!goddess) ui::blocker(root);

    // It covers the bar.
    Node& panel = ui::panel(root, {BAR.at, BAR.size + Vec2{40, 16}});
    panel.add<PointerTarget>();
    const float patron = goddess ? 150 : 104;
    ui::bob(ui::picture(panel, theme.picture, {{-238, 0}, {patron, patron}}).node(), 5, 1.8f);
    ui::label(panel, theme.advice, {.at = {34, 14}, .size = {410, 34}, .font = 26, .wrap = false});
    Gauge& gauge = ui::gauge(panel, {{34, -20}, {410, 22}}, ui::GOLD);
    // Effect::setTimeLeft scales the gauge's node directly, so the Gauge component itself is
    // switched off.
    gauge.enabled = false;
    effect.timeGauge = gauge.node();
    root.hide();
    return effect;
}

// Adds an effect that waits for Icon to enable it. Without this, the pulse and both exits would be
// running from the start.
template <class T>
T& addDormant(Node& node) {
    auto& effect = node.add<T>();
    effect.enabled = false;
    return effect;
}

// The returned builder keeps only the pointer to the picture's name, so the name must outlive it,
// as a string literal does.
Prefab iconOf(Icon::Type type, const char* picture) {
    return [type, picture](Node& root) {
        auto& image = root.add<Image>(MyWork::loadRSprite(picture));
        image.setNativeSize();
        image.outline = {type == Icon::Type::DANGER ? ui::RED : ui::WHITE, 4};
        auto& icon = root.add<Icon>(type);
        icon.button = root.add<Button>();
        // Stays enabled, unlike the three effects below, because the icon can't be tapped until
        // this one has finished.
        icon.ef_smallTonormal = root.add<GOEffectFadeInSmallToNormal>();
        icon.ef_smallTonormal->normal1 = false;
        icon.ef_smallTonormal->time = 0.15f;
        icon.ef_bigsmall = addDormant<GOEffectBigSmall>(root);
        icon.ef_biglost = addDormant<GOEffectBigLost>(root);
        icon.ef_biglost->size = type == Icon::Type::DANGER ? 4 : 1.8f;
        icon.ef_biglost->frame = type == Icon::Type::DANGER ? 36 : 10;
        icon.ef_smalllost = addDormant<GOEffectSmallLost>(root);
        icon.ef_smalllost->speed = 5;
    };
}

}  // namespace

Ctr& addSpecialTimes(Node& canvas, Node& behind, GameMain& main) {
    const Theme themes[]{
        {Ctr::Type::LUCKY,
         "img/home/lucky",
         ui::Tone::USUAL,
         Color::hex(0x1d6fa8, 0.8f),
         {"ラッキー時間！ タップ！", "Lucky time! Tap here!"},
         {"クローバーをタップ！ 雷雲はダメ！", "Tap the clovers, not the storms!"}},
        {Ctr::Type::GOD,
         "img/home/god",
         ui::Tone::MAIN,
         Color::hex(0xc8502a, 0.8f),
         {"ゴッド時間！ タップ！", "God time! Tap here!"},
         {"お日さまをタップ！ 雷雲はダメ！", "Tap the suns, not the storms!"}},
        {Ctr::Type::GODDESS,
         "img/home/goddess",
         ui::Tone::MAGIC,
         Color::hex(0xf0a0dc, 0.5f),
         {"女神の祝福！ タップ！", "Goddess time! Tap here!"},
         {"ボーナスクエストが続々とどく！", "Bonus quests are pouring in!"}},
    };
    Node& root = canvas.addChild("SpecialTime");
    auto& ctr = root.add<Ctr>(main);
    for (const Theme& theme : themes) {
        // The slot follows the enum value and not the row's place in the table, so the rows can
        // change order without mixing up the kinds.
        const auto kind = static_cast<std::size_t>(theme.type);
        ctr.obs_bar[kind] = addBar(root, ctr, theme);
        ctr.obs_particle[kind] = addEffect(root, behind, theme);
    }
    // Comes after all the effects, so that the icons lie above the blockers and can still be
    // tapped.
    ctr.iconLayer = root.addChild("icons");
    ctr.icons_base = {iconOf(Icon::Type::LUCKY, "img/home/lucky"), iconOf(Icon::Type::GOD, "img/home/god"),
                      iconOf(Icon::Type::DANGER, "img/home/danger")};
    return ctr;
}

}  // namespace quib::SpecialTime
