#pragma once

#include <vector>

#include "engine/slider.h"
#include "foundation/ui_text_jp_or_en.h"
#include "state/game_data.h"

namespace quib {

/// The settings screen. A change takes effect at once, and is stored when the screen closes.
class Config : public Component {
public:
    explicit Config(Node& node) : Component(node), gd(GameData::find()) {}

    /// Each of the three switches has a child "tick", which shows while it is on.
    Ref<Image> button_jap_color;
    Ref<Image> button_eng_color;
    Ref<Image> button_lite_color;
    Ref<Slider> slider_bgm;
    Ref<Slider> slider_se;
    Ref<Text> text_pass;
    std::vector<Ref<UITextJpOrEn>> jpen;
    Ref<Text> text_ver;

    static constexpr Color enabledColor() { return Color::hex(0x4088ff); }
    static constexpr Color disabledColor() { return Color::hex(0xa7a7a7); }

    void init();
    void setPassText();
    void upTextJpEn();
    void end();

    void click_jap() { chooseLanguage(/*english=*/false); }
    void click_eng() { chooseLanguage(/*english=*/true); }
    void changeBgm();
    void changeSe();
    void click_lite();
    /// Opens the maker's web page.
    void button_velmo();
    void button_help();
    void backButton();

    void start() override { init(); }

private:
    void chooseLanguage(bool english);

    Ref<GameData> gd;
};

}  // namespace quib
