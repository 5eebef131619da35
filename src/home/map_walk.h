#pragma once

#include <array>

#include "foundation/my_work.h"
#include "foundation/wait_timer.h"
#include "state/requests.h"

namespace quib {

/// Slides the world map under the hero's feet.
class MapWalk : public Component, public MapWalkRequests {
public:
    enum class Mode {
        /// Along the route, up to the progress.
        MAO,
        /// Here and there, once the demon lord has fallen.
        ETC
    };

    /// The map is drawn this much larger than the units of its markers.
    static constexpr float MAP_SCALE = 2;
    /// The progress from one marker to the next. The first stands for this much, too.
    static constexpr int MARKER_SPACING = 20;

    using Component::Component;

    Ref<Node> tra_map;
    std::array<Vec2, 25> routePoint;

    /// Places the map and brings it into view.
    void init(Mode new_mode, int progress);
    void setPos(int progress) { tra_map->position = makePos(progress); }
    void setMove(Vec2 position, float speed);
    /// Where the map lies when the hero stands at that progress.
    Vec2 makePos(int progress) const;

    void update(float dt) override;

private:
    void maoWalk();
    void etcWalk(float dt);

    Mode mode = Mode::MAO;
    /// The progress that the map stands at, or is taking its step to.
    int sindo = 0;
    WaitTimer etcWalk_time;
    Vec2 move_targetPos;
    float move_speed = 0;
    bool moveon = false;
};

/// A cloud that drifts across the screen for ever.
class CloudMove : public Component {
public:
    CloudMove(Node& node, MyWork::Direction direction);

    /// Picks another pace.
    void setSpeed();

    void update(float dt) override;

private:
    float dir;
    float speedPer = 1;
};

}  // namespace quib
