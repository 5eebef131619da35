#pragma once

#include <vector>

#include "engine/animator.h"
#include "foundation/gauge.h"

namespace quib {

/// One tile of the cave's map. Only a monster's has the gauge, the marks and the animator.
class MiniDungeonMapTipCtr : public Component {
public:
    using Component::Component;

    Ref<Image> img_self;
    Ref<Gauge> gauge;
    Ref<Node> ob_boss;
    Ref<Image> img_element;
    Ref<Animator> anime;
    std::vector<Ref<Node>> obs_up;
    /// The monster id or the object code that it was made for.
    int code = 0;

    void initTileAnime(std::vector<Sprite> frames) { sprites_anime = std::move(frames); }
    /// The map counts the frames for all its tiles, so that waves never break at a tile's edge.
    void showFrame(std::size_t anime_c) { img_self->sprite = sprites_anime[anime_c % sprites_anime.size()]; }

    bool isEnemy() const { return static_cast<bool>(gauge); }
    void initEnemy(int hp, int max, bool boss);
    void addHp(int x) { gauge->addNum(x); }
    void efDamage() { anime->trigger("damage"); }
    void efAttack() { anime->trigger("attack"); }
    void efDead() { anime->setFlag("dead", true); }
    void efNoDead() { anime->setFlag("dead", false); }
    /// Shows the first `n` power-up markers.
    void efUpOn(int n);
    void efUpOff() { efUpOn(0); }

private:
    std::vector<Sprite> sprites_anime;
};

}  // namespace quib
