/*
 * Hangs the camera, the banner, the game state and the home screen under the root; the name input
 * goes last, since its parent is looked up by name after buildHome.
 */
#include "app/first_scene.h"

#include "foundation/drawing/my_camera.h"
#include "foundation/settings.h"
#include "foundation/ui/kit.h"
#include "foundation/ui_canvas.h"
#include "home/home_layout.h"
#include "online/my_admob.h"
#include "online/name_input_layout.h"
#include "state/game_data.h"

namespace quib {
namespace {

/// Above every screen, the battle's own canvas included.
constexpr int BANNER_ORDER = 100;

}  // namespace

void buildFirstScene(Node& root) {
    root.addChild("Main Camera").add<MyCamera>();

    Node& banner = root.addChild("BannerCanvas");
    banner.add<UICanvasSetCamera>();
    banner.setOrder(BANNER_ORDER);
    // Fills from PAGE_TOP to the canvas's top edge: with a half height of 500 and PAGE_TOP at 400,
    // the centre is 450 and the height 100.
    const ui::Box strip{{0, (CANVAS_SIZE.y / 2 + ui::PAGE_TOP) / 2}, {CANVAS_SIZE.x, CANVAS_SIZE.y / 2 - ui::PAGE_TOP}};
    ui::fill(banner, strip, ui::INK).add<PointerTarget>();

    auto& gd = root.addChild("GameData").add<GameData>([] {
        MyAdmob::setBanner(settings.bannerUnitAndroid, settings.bannerUnitIphone);
    });
    gd.text_debug_text = ui::text(banner, {.at = {0, ui::PAGE_TOP - 20}, .size = {620, 36}, .outlined = true});
    gd.text_debug_text->node().hide();

    buildHome(root);
    root.child("CanvasHome").instantiate(buildNameInput, "NameInput");
}

}  // namespace quib
