/*
 * Fills the settings screen's controls from the saved settings when it starts, then writes a
 * change into the save data and applies it as soon as a control reports it. The volume handlers
 * read the value back from their slider. Both language buttons go through chooseLanguage, which
 * also refreshes the labels and the pass codes. Back and Help both leave through end, which saves
 * before it destroys the screen.
 */
#include "menus/settings/config.h"

#include "engine/world.h"
#include "foundation/settings.h"

namespace quib {
namespace {

constexpr int LITE_FRAME_RATE = 30;
constexpr int PLATFORM_FRAME_RATE = -1;
constexpr const char* MAKER_PAGE = "/wenlo/m/index.html";

void showSwitch(Image& button, bool on) {
    button.color = on ? Config::enabledColor() : Config::disabledColor();
    button.node().child("tick").setActive(on);
}

}  // namespace

void Config::init() {
    chooseLanguage(SaveData::english);
    slider_bgm->setValue(gd->sd.volumeBgm);
    slider_se->setValue(gd->sd.volumeSe);
    showSwitch(*button_lite_color, gd->sd.liteMode);
    text_ver->setText("Game version " + world().device.appVersion);
}

void Config::chooseLanguage(bool english) {
    gd->seSelect();
    showSwitch(*button_jap_color, !english);
    showSwitch(*button_eng_color, english);
    // Set before the texts are refreshed, because setPassText picks its list of codes by this
    // flag.
    SaveData::english = english;
    upTextJpEn();
}

void Config::upTextJpEn() {
    for (const auto& label : jpen) label->up();
    setPassText();
}

void Config::setPassText() {
    const auto& codes = SaveData::english ? SaveData::angoEn : SaveData::angoJp;
    std::string line;
    // A code not yet earned shows as question marks, so the others keep their order.
    for (int i = 0; i < SaveData::Length::PASS_CODES; ++i) line += (gd->sd.ango[i] ? codes[i] : "?????") + "    ";
    text_pass->setText(line);
}

void Config::changeBgm() {
    gd->sd.volumeBgm = slider_bgm->value();
    gd->s.setVolumeBgm(gd->sd.volumeBgm);
}

void Config::changeSe() {
    gd->sd.volumeSe = slider_se->value();
    gd->s.setVolumeSe(gd->sd.volumeSe);
}

void Config::click_lite() {
    gd->seSelect();
    bool& lite = gd->sd.liteMode;
    lite = !lite;
    MyWork::changeFramerate(lite ? LITE_FRAME_RATE : PLATFORM_FRAME_RATE);
    showSwitch(*button_lite_color, lite);
}

void Config::button_velmo() {
    gd->seOK();
    MyWork::browser(settings.makerUrl + MAKER_PAGE);
}

void Config::button_help() {
    gd->seOK();
    // Help hangs from the parent, because end destroys this node and would take a child with it.
    world().instantiate("Prefabs/Help", *node().parent());
    end();
}

void Config::backButton() {
    gd->seCancel();
    end();
}

void Config::end() {
    gd->save();
    node().destroy();
}

}  // namespace quib
