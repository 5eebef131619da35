/*
 * Builds the welcome page that asks a new player for a name: backdrop, stars, characters, greeting
 * and form. buildNameInput puts a SimpleRankingNameInputWindow on the root, and addForm creates
 * the controls and hands them to it. The window uses those references without testing them, so the
 * form must be complete before any of its methods runs.
 */
#include "online/name_input_layout.h"

#include "engine/particles.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/motion.h"
#include "online/name_input_window.h"
#include "online/simple_ranking.h"

namespace quib {
namespace {

/// Over everything else on the home canvas.
constexpr int PANEL_ORDER = 50;

// The stars shrink to a fifth while their colour turns to a fully transparent gold, so they fade
// out instead of vanishing abruptly.
void addStars(Node& root) {
    root.addChild("stars", {0, 240})
        .add<Particles>(ParticleStyle{.sprite = MyWork::loadRSprite("ui/fx/star"),
                                      .rate = 5,
                                      .life = {0.8f, 1.6f},
                                      .area = {620, 260},
                                      .size = {10, 24},
                                      .endScale = 0.2f,
                                      .spin = {-60, 60},
                                      .startColor = ui::PAPER,
                                      .endColor = ui::GOLD.withAlpha(0)});
}

void addCast(Node& root) {
    ui::bob(ui::picture(root, "img/story/lord", {{-212, 172}, {117, 135}}).node(), 4, 2.4f);

    const struct {
        const char* path;
        Vec2 feet;
        float scale;
    } heroes[]{{"Sprites/brave2_3", {-196, -150}, 0.8f},
               {"Sprites/brave3_2", {204, -150}, 0.72f},
               {"Sprites/brave1_3", {0, -166}, 1}};
    for (const auto& hero : heroes) {
        Node& figure = ui::picture(root, hero.path, {hero.feet}).node();
        // Puts the pivot at the feet, so that the listed position is where the hero stands and
        // scaling does not lift the figure off it.
        figure.pivot.y = 0;
        figure.setScale(hero.scale);
        ui::breathe(figure);
    }
}

void addForm(Node& root, SimpleRankingNameInputWindow& window) {
    Node& form = ui::panel(root, {{0, -314}, {604, 300}});
    ui::popIn(form);
    auto& shake = form.add<GOEffectShake>();
    shake.x = true;
    shake.y = false;
    shake.range = 24;
    shake.speed = 520;
    shake.time = 0.3f;
    // Starts switched off, so the form is still until the window's shake() enables it. Later
    // shakes replay it.
    shake.enabled = false;
    window.ef_shake = shake;

    ui::label(form, {"あなたの名前を教えてください", "What shall we call you?"},
              {.at = {0, 110}, .size = {540, 40}, .font = 30, .color = ui::GOLD});

    TextInput& field = ui::textField(form, {{0, 44}, {520, 80}}, {"名前を入力", "Type your name"});
    // The status line below tells the player this limit in words, so the two have to change
    // together.
    field.filter = [](const std::string& typed) { return MyWork::strCut(typed, SimpleRanking::NAME_WIDTH); };
    // Enter takes the same path as the button, including its test for being enabled. The captured
    // window sits on the root above this field.
    field.submitted = [&window] { window.button_ok(); };
    window.text_input = field;

    window.text_status = ui::text(form, {.at = {0, -18}, .size = {550, 30}, .font = 21, .color = ui::QUIET});
    window.text_status->setText(
        Phrase{"ランキングに載る名前です（全角10文字まで）", "Shown in the ranking. Up to 20 letters."});

    window.button = ui::button(form, "OK", {.at = {0, -84}, .size = {300, 88}, .tone = ui::Tone::MAIN, .font = 36})
                        .onClick("button_ok", window, &SimpleRankingNameInputWindow::button_ok);
}

}  // namespace

// Hidden from the first line on; showing the page is left to the caller's side.
void buildNameInput(Node& root) {
    root.hide();
    root.setOrder(PANEL_ORDER);
    ui::blocker(root);
    ui::picture(root, "img/online/welcome", {{0, ui::PAGE_MIDDLE}});
    addStars(root);
    addCast(root);
    ui::label(root, {"ようこそ、勇者さま！", "Welcome, hero!"},
              {.at = {0, 326}, .size = {600, 64}, .font = 54, .color = ui::GOLD, .outlined = true});
    ui::label(root, {"指一本で、世界を救いに行こう。", "The world needs saving. Bring a finger."},
              {.at = {0, 270}, .size = {600, 34}, .font = 26, .outlined = true});
    // The window belongs on the root, not on the form, because its close() hides its own node and
    // the whole page has to go.
    addForm(root, root.add<SimpleRankingNameInputWindow>());
}

}  // namespace quib
