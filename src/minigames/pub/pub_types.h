#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// What the pub's rules and its screen share. `MiniCard` aliases these under the names that it knows them by.

namespace quib {

/// `MiniCard::Player`: the two sides of the table.
enum class PubSide { ENEMY, BRAVE };

inline constexpr PubSide PUB_SIDES[]{PubSide::ENEMY, PubSide::BRAVE};

constexpr PubSide opposite(PubSide side) {
    return side == PubSide::BRAVE ? PubSide::ENEMY : PubSide::BRAVE;
}

/// One value for each side.
template <class T>
class BySide {
public:
    T& operator[](PubSide side) { return values_[static_cast<std::size_t>(side)]; }
    const T& operator[](PubSide side) const { return values_[static_cast<std::size_t>(side)]; }

private:
    std::array<T, 2> values_{};
};

/// `MiniCard::Scene`. `ESCAPE` and `NEXT` are never entered.
enum class PubScene {
    NONE,
    FADEIN,
    HELP,
    OP,
    TIP,
    GAME_IN,
    GAME_FIRSTHAND5,
    GAME_TAP,
    GAME_ENEMY,
    GAME_BATTLE,
    GAME_BATTLENEXT,
    ESCAPE,
    LOSE,
    WIN,
    WIN50,
    CLEAR,
    GACHA,
    NEXT,
    END
};

/// The slots of the pub's sound player.
enum class PubSe { STEPS, SWORD, GUARD, HISSATU, CRITICAL, MISS, DAMAGE, KILL, RECOVER, UP };

/// `MiniCard::BattleData`: one step of a battle, waiting to be shown.
struct PubBattleStep {
    /// A side's table card, or its master.
    enum class Target { NONE, ENEMY, BRAVE, ENEMY_OWNER, BRAVE_OWNER };
    enum class Effect { NONE, SWORD, HISSATU, UP, RECOVER };

    static Target cardOf(PubSide side) { return side == PubSide::BRAVE ? Target::BRAVE : Target::ENEMY; }
    static Target masterOf(PubSide side) { return side == PubSide::BRAVE ? Target::BRAVE_OWNER : Target::ENEMY_OWNER; }

    /// A line for the message window, which waits for a tap.
    std::string text;
    std::optional<PubSe> seID;
    int damage = 0;
    int recover = 0;
    Target target = Target::NONE;
    Effect effect = Effect::NONE;
    /// A pause after the step, in seconds.
    float wait = 0;
    bool ef_dead = false;
    bool ef_attack = false;
    float addPower = 0;
    /// A step that has one does nothing else.
    PubScene nextScene = PubScene::NONE;

    PubSide side() const {
        return target == Target::BRAVE || target == Target::BRAVE_OWNER ? PubSide::BRAVE : PubSide::ENEMY;
    }
    bool isOnCard() const { return target == Target::ENEMY || target == Target::BRAVE; }
    bool isOnMaster() const { return target == Target::ENEMY_OWNER || target == Target::BRAVE_OWNER; }
};

}  // namespace quib
