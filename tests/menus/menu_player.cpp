/*
 * Plays the shop and the new-hero screen through their buttons. Buying repeats one step: nextOrb
 * picks an orb from the live game data, the taps buy it, and the changed gold and orb counts steer
 * the next pick until nothing can be bought. Both calls then wait for the LEVELUP scene, so that
 * the caller can go on from there.
 */
#include "menus/menu_player.h"

#include "menus/shop/wares.h"

namespace quib {
namespace {

using Shop::Wares;

constexpr Orb MOST_USEFUL_FIRST[]{Orb::SWORD, Orb::BIRD, Orb::CLOCK, Orb::GOD, Orb::PENGUIN, Orb::SHIELD, Orb::ROD};
/// Long enough for a window to open or close.
constexpr float SETTLE_SECONDS = 0.5f;

}  // namespace

std::optional<Orb> MenuPlayer::nextOrb(const GameData& gd) {
    const auto priceOf = [&gd](Orb orb) { return Wares::priceOf(static_cast<int>(orb), gd.sd); };
    std::optional<Orb> best;
    for (const Orb orb : MOST_USEFUL_FIRST) {
        if (Wares::refusalOf(static_cast<int>(orb), gd) != Wares::Refusal::NONE) continue;
        // The strict comparison keeps the earlier orb on equal prices, so the order of
        // MOST_USEFUL_FIRST settles ties.
        if (!best || priceOf(orb) < priceOf(*best)) best = orb;
    }
    return best;
}

int MenuPlayer::buyOrbs() {
    int bought = 0;
    for (; const auto orb = nextOrb(game_.data()); ++bought) {
        const std::string line = "button_item:" + std::to_string(static_cast<int>(*orb));
        game_.press(line);
        if (!game_.offers("button_buy")) game_.press(line);  // That tap only selected it.
        game_.press("button_buy");
    }
    game_.press("button_leave");
    game_.untilScene(GameScene::LEVELUP);
    return bought;
}

bool MenuPlayer::startRun(CharacterData::BraveID type) {
    const std::string start = "button_ok:" + std::to_string(type - CharacterData::BRAVE + 1);
    game_.seconds(SETTLE_SECONDS);
    // The question and the two refusals all have an OK.
    if (game_.offers(start)) game_.press(start).press("button_ok").seconds(SETTLE_SECONDS);
    // A locked type has no start button and a refusal leaves the scene as it is, so still being on
    // NEW covers both.
    const bool started = game_.scene() != GameScene::NEW;
    if (!started) game_.press("button_end");
    game_.untilScene(GameScene::LEVELUP);
    return started;
}

}  // namespace quib
