/*
 * Shows a packaged picture where an advert would appear. `createBanner` only records the offset
 * and returns its index, which `load` needs to place the picture.
 */
#include "engine/platform/desktop_stand_ins.h"

#include "engine/image.h"
#include "engine/world.h"

namespace quib {

int PackagedAdverts::createBanner(const std::string& /*unit*/, Size /*size*/, std::optional<Vec2> offset) {
    offsets_.push_back(offset.value_or(Vec2{}));
    return static_cast<int>(offsets_.size()) - 1;
}

void PackagedAdverts::load(int banner, const Request& /*request*/) {
    const Vec2 offset = offsets_.at(banner);
    // Offsets run down from the corner, nodes up from the centre: on an 800 by 600 canvas, (10,
    // 20) becomes (-390, 280).
    const Vec2 top_left{offset.x - CANVAS_SIZE.x / 2, CANVAS_SIZE.y / 2 - offset.y};
    Node& view = world().find("BannerCanvas").addChild("advert", top_left);
    view.pivot = {0, 1};
    view.add<Image>().setNativeSprite(world().resources.sprite("img/banner"));
}

}  // namespace quib
