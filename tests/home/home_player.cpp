/*
 * Turns goals such as playing a card or sitting for a while into taps, drags and waits on a Game.
 * `sit` repeats a round of `playCards`, `playSpecialTime` and `tapHero`, and the public actions
 * that tap rely on `dismissMessages` to get back to a free home screen. `playCard` lets `uncover`
 * make a card reachable and then judges by the saved challenge count whether the tap took effect.
 * The live board and scene objects are read to decide where to tap and when to stop, while changes
 * are made through input alone.
 */
#include "home/home_player.h"

#include <map>

#include "engine/error.h"
#include "engine/pointer_router.h"
#include "home/quests/quest_ctr.h"
#include "home/special_time/ctr.h"

namespace quib {
namespace {

using CardScene = QuestWindow::Scene;

// Cards of these three types leave the home screen for a battle, so `playCards` passes over them
// and `bossCard` reports them.
bool startsBattle(const QuestWindow& card) {
    using enum QuestDataLib::Type;
    return card.quest().type == MAO || card.quest().type == DAIMAO || card.quest().type == VELMO;
}

/// The quests of the cards that have not been played, newest first.
std::vector<int> waitingQuests(bool battles) {
    std::vector<int> ids;
    for (const auto& card : QuestCtr::find().cards()) {
        // A slot of the board can be null, so that test has to stay first.
        if (!card || card->isTapOK() || card->isScene(CardScene::REMOVE) || startsBattle(*card) != battles) continue;
        // Inserting at the front reverses the board's order: cards 1, 2, 3 give 3, 2, 1, which is
        // why `bossCard` can take the front as the newest.
        ids.insert(ids.begin(), card->quest().ID);
    }
    return ids;
}

/// Some card is popping in, playing or leaving.
bool isBoardBusy() {
    // Null slots are ignored, and an empty board counts as still.
    return std::ranges::any_of(QuestCtr::find().cards(),
                               [](const auto& card) { return card && !card->isScene(CardScene::WAIT); });
}

Vec2 onScreen(const Node& node) {
    return Viewport{}.toPixels()(node.worldPosition());
}

}  // namespace

bool HomePlayer::tapIfOffered(const std::string& button) {
    const auto point = findButton(game_.world(), button);
    if (point) game_.tap(*point);
    return point.has_value();
}

void HomePlayer::rest() {
    constexpr int FRAMES_OF_A_TAP = 2;
    // At 4 taps per second this waits 60 / 4 - 2 = 13 frames, which with the tap makes 15. At 30
    // it reaches 0, and a higher rate would make it negative. The rate must not be 0, as it is a
    // divisor.
    game_.frames(60 / tapsPerSecond - FRAMES_OF_A_TAP);
}

void HomePlayer::dismissMessages() {
    game_.until([&] {
        // The menu button has to be offered as well, because the home scene can be current while a
        // box still covers it.
        if (GameMain::isHome() && !GameMain::unlockLoop_quib_checkOn && game_.offers("buttonMenu")) return true;
        // At most one button is tapped per check, so the screen can react before the next one is
        // looked for.
        if (!tapIfOffered("button_ok")) tapIfOffered("button_end");
        return false;
    });
}

void HomePlayer::tapHero(int times) {
    for (; times > 0; --times) {
        // The direct tap comes first to keep the rhythm. The slower clearing away of messages and
        // cards happens only when something hides the hero.
        if (!tapIfOffered("braveQuib")) {
            dismissMessages();
            showCardsInFront(false);
            game_.press("braveQuib");
        }
        rest();
    }
}

void HomePlayer::showCardsInFront(bool in_front) {
    const QuestCtr& board = QuestCtr::find();
    // The button toggles, so it is pressed only when the present state differs. The cards lie
    // behind while their layer is a child of the board's own node.
    if ((board.layerBase->parent() != &board.node()) != in_front) game_.press("buttonFront");
}

/// A card that lies wholly under another is freed by dragging that one aside, slowly enough not to fling it.
bool HomePlayer::uncover(const std::string& card) {
    if (game_.offers(card)) return true;
    showCardsInFront(true);
    if (game_.offers(card)) return true;
    // Positions read from cards that are still moving would be stale by the time of the drag.
    game_.until([] { return !isBoardBusy(); });
    dismissMessages();

    constexpr int MOST_NUDGES = 200;
    for (int nudge = 0; nudge < MOST_NUDGES && !game_.offers(card); ++nudge) {
        const auto& cards = QuestCtr::find().cards();
        const auto buried = std::ranges::find_if(cards, [&](const auto& c) { return c && c->button->name == card; });
        if (buried == cards.end()) return false;
        // The grip lies 20 pixels above the buried card's centre, since y grows downwards on the
        // screen.
        const Vec2 from = onScreen((*buried)->node()) - Vec2{0, 20};
        const PointerTarget* cover = TargetMap(game_.root()).at(Viewport{}.toCanvas()(from));
        // If something other than a card lies on top there, dragging it would not help.
        if (!cover || cover->node().tag != QuestWindow::TAG) return false;
        // The cover is moved towards the middle, left when its x is positive and right otherwise,
        // because a card that slides off the board is lost.
        game_.drag(from, from + Vec2{cover->node().position.x > 0 ? -18.0f : 18.0f, 0});
    }
    return game_.offers(card);
}

bool HomePlayer::playCard(int quest_id) {
    const std::string card = "tap:" + std::to_string(quest_id);
    // A win and a loss both raise this count, so a rise shows that the card has started, whatever
    // its outcome.
    const int challenges = game_.data().getQuestChallengeNum(quest_id);
    // A tap may only bring the card to the front, or meet its twin that is playing already.
    constexpr int MOST_TAPS = 16;
    for (int taps = 0; taps < MOST_TAPS; ++taps) {
        dismissMessages();
        if (std::ranges::count(game_.data().sd.questHave, quest_id) == 0 || !uncover(card)) return false;
        game_.press(card);
        rest();
        if (game_.data().getQuestChallengeNum(quest_id) > challenges) return true;
        // After three taps without a start a twin may still be playing, so the board is left to
        // settle before the remaining tries.
        if (taps == 2) game_.until([] { return !isBoardBusy(); });
    }
    return false;
}

int HomePlayer::playCards() {
    dismissMessages();
    int played = 0;
    // The list is taken once, so cards dealt meanwhile wait for the next call. Each success adds 1
    // and each refusal 0.
    for (const int id : waitingQuests(/*battles=*/false)) played += playCard(id);
    dismissMessages();
    // The cards go behind again so that they don't cover the hero for the taps that follow.
    showCardsInFront(false);
    return played;
}

std::optional<int> HomePlayer::bossCard() const {
    const std::vector<int> ids = waitingQuests(/*battles=*/true);
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

bool HomePlayer::playSpecialTime() {
    dismissMessages();
    const SpecialTime::Ctr& special = *GameMain::find().specialTime;
    // The second bar is tried only if the first is absent, so one call plays one special time.
    if (tapIfOffered("button:0") || tapIfOffered("button:1")) {
        tapIcons();
    } else if (tapIfOffered("button:2")) {
        // The goddess leaves the player at home, so a second's worth of hero taps alternates with
        // playing the cards she deals.
        while (special.isGoddessRunning()) {
            tapHero(tapsPerSecond);
            playCards();
        }
    } else {
        return false;
    }
    dismissMessages();
    return true;
}

void HomePlayer::tapIcons() {
    game_.untilScene(GameScene::SPECIALTIME);
    const Node& layer = *GameMain::find().specialTime->iconLayer;
    // Icons pop up and swell while the finger is down, so only those with no danger near them are worth it.
    const auto findSafeIcon = [&]() -> std::optional<Vec2> {
        using Icon = SpecialTime::Icon;
        for (const auto& node : layer.children()) {
            const Icon& icon = node->get<Icon>();
            // A danger icon's own area contains its own position, so this test also rules out
            // tapping the danger icons themselves.
            const auto threatens = [&](const auto& other) {
                return other->template get<Icon>().type == Icon::Type::DANGER &&
                       Rect::around(other->position, other->size * 1.2f).contains(node->position);
            };
            if (icon.status == Icon::Status::WAIT && std::ranges::none_of(layer.children(), threatens))
                return onScreen(*node);
        }
        return std::nullopt;
    };
    game_.until([&] {
        if (const auto point = findSafeIcon()) {
            game_.tap(*point);
            // An empty layer means that no icon is left to wait for, so the closing button is
            // tried. Otherwise the next check looks again.
            rest();
        } else if (layer.children().empty()) {
            tapIfOffered("button_end");
        }
        return game_.scene() != GameScene::SPECIALTIME;
    });
}

void HomePlayer::sit(float seconds) {
    constexpr int SECONDS_BETWEEN_GLANCES = 5;
    const DateTime end = game_.clock.now().plusSeconds(seconds);
    // The time is checked between rounds only, so a sitting can run past its end. At 4 taps per
    // second a round includes 20 hero taps.
    while (game_.clock.now() < end) {
        playCards();
        playSpecialTime();
        tapHero(tapsPerSecond * SECONDS_BETWEEN_GLANCES);
    }
    dismissMessages();
}

bool HomePlayer::open(GameScene screen) {
    using enum GameScene;
    static const std::map<GameScene, std::string> ENTRIES{
        {MINIBATTLE, "buttonTower"}, {MINIDUNGEON, "buttonCave"}, {MINICARD, "buttonPub"}, {SHOP, "buttonShop"},
        {RANKING, "buttonRanking"},  {NEW, "buttonNewBrave"},     {BOX, "buttonBraveBox"}, {CONFIG, "buttonConfig"}};
    constexpr float MENU_SECONDS = 0.3f;
    dismissMessages();
    if (screen == STORY) {
        game_.press("buttonStory");
    } else {
        // A scene without an entry is a mistake in the calling test, unlike a locked screen, which
        // gives false.
        if (!ENTRIES.contains(screen)) fail("the menu has no entry for scene {}", static_cast<int>(screen));
        game_.press("buttonMenu").seconds(MENU_SECONDS).press(ENTRIES.at(screen));
    }
    game_.seconds(MENU_SECONDS);
    if (game_.scene() == screen) return true;
    // A refusal may come with a message box, which has to be closed before `tapEnd` can be
    // reached.
    if (tapIfOffered("button_ok")) game_.seconds(MENU_SECONDS);
    game_.press("tapEnd");
    dismissMessages();
    return false;
}

}  // namespace quib
