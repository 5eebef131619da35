/*
 * Builds the settings screen and wires it to its Config component. The component is added first,
 * so that the helpers can store their images, sliders and texts in it and bind its handlers to the
 * controls. Texts made from a Phrase keep their own wording in both languages, while the pass
 * codes and the version are left blank for Config to fill. Config uses these references without
 * checking them when it starts, so each one has to be set here.
 */
#include "menus/settings/config_layout.h"

#include "foundation/settings.h"
#include "foundation/ui/controls.h"
#include "menus/page_layout.h"
#include "menus/settings/config.h"

namespace quib {
namespace {

using namespace menu_page;

/// Where a row's control goes, to the right of its name.
constexpr ui::Box CONTROL{{112, 2}, {372, 80}};

Node& addRow(Node& page, int index, const char* icon, const Phrase& name) {
    constexpr float PITCH = 98;
    // Rows are placed by their centres, counted down from BODY_TOP. Row 0 lies at BODY_TOP - 47
    // and row 1 at BODY_TOP - 145; each is 96 high, which leaves a gap of 2 between them.
    const float y = BODY_TOP - PITCH * (static_cast<float>(index) + 0.5f) + 2;
    Node& row = ui::panel(page, {{0, y}, {WIDTH, PITCH - 2}}, ui::Skin::ROW);
    ui::picture(row, icon, {{-262, 3}, {60, 60}});
    ui::label(row, name, lineFrom({-222, 3}, 144, 26));
    return row;
}

/// A button whose image the screen colours, with a tick box in front of its caption.
Button& addSwitch(Node& row, const Phrase& wording, const ui::Box& box) {
    Node& face = ui::panel(row, box, ui::Skin::CARD);
    const Vec2 tick{30 - box.size.x / 2, 3};
    ui::panel(face, {tick, {30, 30}}, ui::Skin::PLATE, ui::INK);
    // Config finds this picture by the name "tick" to show or hide it, so the name must stay the
    // same in both places.
    ui::picture(face, "img/menus/tick", {tick + Vec2{3, 3}, {40, 40}}).node().name = "tick";
    ui::label(face, wording,
              {.at = {20, 3}, .size = {box.size.x - 64, 40}, .font = 28, .outlined = true, .wrap = false});
    return face.add<Button>();
}

// The slider passes its new value, but the lambda drops it: the handler takes no argument and
// reads the slider itself. The slider must therefore also be stored in the matching field of
// Config.
Slider& addVolume(Node& row, Config& config, const char* handler_name, void (Config::*handler)()) {
    Slider& slider = ui::slider(row, CONTROL);
    slider.name = handler_name;
    slider.changed = [config = Ref(config), handler](float) { (*config.*handler)(); };
    return slider;
}

void addChoices(Node& page, Config& config) {
    const auto imageOf = [](const Button& button) { return Ref(button.node().get<Image>()); };
    const Vec2 half{CONTROL.size.x / 2 - 2, CONTROL.size.y};
    // Splits CONTROL into two buttons 184 wide, with centres 94 to either side of its own. They
    // run from -74 to 110 and from 114 to 298, which fills the 372 units and leaves a gap of 4.
    const Vec2 apart{CONTROL.size.x / 4 + 1, 0};

    Node& language = addRow(page, 0, "img/menus/language", {"ことば", "Language"});
    config.button_jap_color = imageOf(
        addSwitch(language, "日本語", {CONTROL.at - apart, half}).onClick("click_jap", config, &Config::click_jap));
    config.button_eng_color = imageOf(
        addSwitch(language, "English", {CONTROL.at + apart, half}).onClick("click_eng", config, &Config::click_eng));

    Node& music = addRow(page, 1, "img/menus/music", {"音楽", "Music"});
    config.slider_bgm = addVolume(music, config, "changeBgm", &Config::changeBgm);
    Node& effects = addRow(page, 2, "img/menus/speaker", {"効果音", "Sounds"});
    config.slider_se = addVolume(effects, config, "changeSe", &Config::changeSe);
    // A sample of the new volume.
    config.slider_se->clicked = [] { GameData::find().seSelect(); };

    Node& lite = addRow(page, 3, "img/menus/battery", {"省エネ", "Battery"});
    config.button_lite_color = imageOf(addSwitch(lite, {"軽量モード(30fps)", "Light mode (30 fps)"}, CONTROL)
                                           .onClick("click_lite", config, &Config::click_lite));
}

void addPassCodes(Node& page, Config& config) {
    using enum SaveData::PassCode;
    constexpr std::pair<SaveData::PassCode, const char*> FEATS[]{
        {MAO, "img/home/mao"},          {DAIMAO, "img/home/daimao"},  {VELMO, "img/home/velmo"},
        {TOWER, "img/home/menu_tower"}, {CAVE, "img/home/menu_cave"}, {PUB, "img/home/menu_pub"},
    };
    Node& panel = ui::panel(page, {{0, -210}, {WIDTH, 212}});
    ui::label(panel, {"あいことば", "Pass codes"}, lineFrom({-278, 64}, 200, 28, ui::GOLD));
    Vec2 at{-14, 64};
    for (const auto& [feat, icon] : FEATS) {
        Image& badge = ui::picture(panel, icon, {at, {48, 48}});
        // A feat not yet achieved shows as a dim, half-transparent shape. This is read once, while
        // the screen is being built.
        if (!GameData::find().sd.ango[feat]) badge.color = Color::grey(0, 0.45f);
        at.x += 54;
    }
    Node& well = ui::panel(panel, {{0, -27}, {572, 120}}, ui::Skin::WELL);
    config.text_pass = ui::text(well, {.size = {540, 104}, .font = 27, .color = ui::PAPER});
    config.text_pass->format.keepWords = true;
}

}  // namespace

void buildConfig(Node& root) {
    auto& config = root.add<Config>();
    Node& page = ui::modalWindow(root, {"設定", "Settings"});
    addChoices(page, config);
    addPassCodes(page, config);
    config.text_ver = ui::text(page, {.at = {0, -333}, .size = {WIDTH, 24}, .font = 18, .color = ui::QUIET});

    footButton(page, {"もどる", "Back"}, -1).onClick("backButton", config, &Config::backButton);
    footButton(page, {"作者のHP", "Website"}, 0).onClick("button_velmo", config, &Config::button_velmo).interactable =
        !settings.makerUrl.empty();
    footButton(page, {"ヘルプ", "Help"}, 1, ui::Tone::MAGIC).onClick("button_help", config, &Config::button_help);

    // Comes last, so that it finds the labels of the window, the rows and the foot buttons. A
    // label added after this would not follow a change of language.
    root.forEach<UITextJpOrEn>([&config](UITextJpOrEn& label) { config.jpen.emplace_back(label); });
}

}  // namespace quib
