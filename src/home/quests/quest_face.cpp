/*
 * Fills in a quest card from its quest and the quest table. makeWindow keeps the title in both
 * languages, then sets the look, the reward markers and the odds. showKind has to run before
 * showRewards, which reads the boss flag that it sets. From then on, update redraws the title when
 * the language setting changes and, if the look has an aura, spawns its rings at a steady beat.
 */
#include "home/quests/quest_face.h"

#include <optional>

#include "foundation/effects/quest_power_ef.h"

namespace quib {
namespace {

using Para = QuestDataLib::Para;
using Type = QuestDataLib::Type;
using Type2 = QuestDataLib::Type2;

/// How a kind of quest differs from the plain card.
struct Look {
    // A look without a colour, icon or aura leaves that part of the card as it was.
    std::optional<Color> color;
    const char* icon = nullptr;
    std::optional<QuestFace::PowerMode> aura;
    bool boss = false;
};

/// The values of `SECRETBOSSQUEST`.
enum class Chain { NONE, DAIMAO, VELMO };

// The chain counts only for NORMAL quests; with another rarity, the rarity alone decides the look.
Look lookOfErrand(Type2 rarity, Chain chain) {
    switch (rarity) {
        case Type2::NORMAL:
            if (chain == Chain::DAIMAO) return {MyWork::newColor(155, 0, 33)};
            return chain == Chain::VELMO ? Look{MyWork::newColor(11, 48, 155)} : Look{};
        case Type2::BONUS: return {MyWork::newColor(255, 252, 152)};
        case Type2::SKULL: return {MyWork::newColor(255, 118, 229), "img/home/skull"};
        case Type2::RARE: return {MyWork::newColor(52, 91, 144)};
        default: return {};
    }
}

Look lookOfBoss(Type type) {
    using enum QuestFace::PowerMode;
    switch (type) {
        case Type::BOSS: return {MyWork::newColor(142, 41, 41), nullptr, {}, true};
        case Type::KING: return {MyWork::newColor(255, 88, 88), "img/home/king", {}, true};
        case Type::MAO: return {MyWork::newColor(255, 17, 17), "img/home/mao", SMALL, true};
        case Type::DAIMAO: return {MyWork::newColor(255, 0, 58), "img/home/daimao", BIG, true};
        case Type::VELMO: return {MyWork::newColor(36, 128, 255), "img/home/velmo", BIG, true};
        // Other types get the plain look, with boss left false.
        default: return {};
    }
}

Phrase prefixOf(Type type) {
    switch (type) {
        case Type::BOSS: return {"[ボス]\n", "[Boss]\n"};
        case Type::KING: return {"[四天王]\n", "[BigBoss]\n"};
        case Type::MAO: return {"[ラスボス]\n", "[LastBoss]\n"};
        case Type::DAIMAO: return {"[真のラスボス]\n", "[UltraBoss]\n"};
        case Type::VELMO: return {"[隠しボス]\n", "[SecretBoss]\n"};
        default: return {};
    }
}

}  // namespace

// Trimming after the cut keeps a space at a line's edge from showing as an indent. With a length
// of 11, "Defeat the big dragon" becomes "Defeat the" and "big dragon".
std::string cutIntoLines(const std::string& text, int length) {
    std::string lines;
    for (const std::string& piece : MyWork::splitNum(text, length)) {
        if (!piece.empty()) lines += MyWork::trim(piece) + "\n";
    }
    return lines;
}

void QuestFace::makeWindow(const Quest& quest, const QuestDataLib& lib_q) {
    constexpr int ENGLISH_LINE = 11;
    const Phrase prefix = prefixOf(quest.type);
    const Phrase name = lib_q.name(quest.ID);
    title_ = {prefix.japanese + name.japanese, prefix.english + cutIntoLines(name.english, ENGLISH_LINE)};
    // The prefix ends in its own line break, so only the name counts towards the width.
    japanese_width_ = MyWork::lengthB(name.japanese);
    showTitle();
    showKind(quest, lib_q);
    showRewards(quest);
    showOdds(quest);
}

/// A short Japanese name shrinks onto one line, and a long one wraps into two even ones.
void QuestFace::showTitle() {
    constexpr int LONGEST_SINGLE_LINE = 16;
    // Remembers the language the title is drawn in, which update compares with the setting.
    english_ = language::english;
    const bool wraps = !english_ && japanese_width_ > LONGEST_SINGLE_LINE;
    // A full-width character takes two units and the name fills two lines, hence the quarter,
    // rounded up. A name of 22 units gives 25 / 4 = 6 characters a line, enough for its 11
    // characters.
    const float half = static_cast<float>((japanese_width_ + 3) / 4) * text_title->format.fontSize;
    text_title->format.wrap = wraps;
    text_title->node().size.x = wraps ? std::min(half, TITLE_WIDTH) : TITLE_WIDTH;
    text_title->setText(title_);
}

void QuestFace::showKind(const Quest& quest, const QuestDataLib& lib_q) {
    const auto rarity = lib_q.as<Type2>(quest.ID, Para::TYPE2);
    Look look;
    if (quest.type == Type::PROGRESS || quest.type == Type::LEVEL || quest.type == Type::ITEM) {
        look = lookOfErrand(rarity, lib_q.as<Chain>(quest.ID, Para::SECRETBOSSQUEST));
    } else if (rarity == Type2::NORMAL) {
        // A boss type with another rarity keeps the empty look, so its card isn't treated as a
        // boss's.
        look = lookOfBoss(quest.type);
    }
    boss = look.boss;
    if (look.color) img_window->color = *look.color;
    if (look.icon) img_icon->sprite = MyWork::loadRSprite(look.icon);
    // Comes after the window's colour is set, so that the rings match the card.
    if (look.aura) setPower(*look.aura, img_window->color);
}

/// The markers that apply stand side by side, centred.
void QuestFace::showRewards(const Quest& quest) {
    constexpr float GAP = 6;
    constexpr int FIRST_MARKED_ITEM = 2;
    float width = 0;
    // The width is both the place for the next marker and the total so far. A hidden marker adds
    // nothing, so the shown ones close up.
    const auto place = [&](Node& marker, bool shown, Text* text = nullptr, int value = 0) {
        marker.setActive(shown);
        if (!shown) return;
        marker.position.x = width;
        width += marker.size.x + GAP;
        if (!text) return;
        text->setText(std::to_string(value));
        width += text->layout().size.x;
    };
    place(*ob_sindo, quest.sindo > 0, text_sindo.get(), quest.sindo);
    place(*ob_lv, quest.lv > 0, text_lv.get(), quest.lv);
    // Item 1 is paid but gets no marker, so a boss card with no other reward shows ob_battle.
    place(*ob_item, quest.itemID >= FIRST_MARKED_ITEM);
    // Leaves out the gap after the last marker: a lone item marker 40 wide makes the width 46, and
    // (6 - 46) / 2 = -20 centres it.
    ob_item->parent()->position.x = (GAP - width) / 2;
    ob_battle->setActive(boss && width == 0);
}

void QuestFace::showOdds(const Quest& quest) {
    // makeResult adds getMeritQuest to this figure when it rolls.
    text_success->setText(std::to_string(quest.successPer) + "%");
    text_danger->setText(std::to_string(quest.dangerousPer) + "%");
}

void QuestFace::setPower(PowerMode mode, Color color) {
    powerTask_on = true;
    powerTask_mode = mode;
    powerTask_color = color;
}

void QuestFace::update(float dt) {
    if (english_ != language::english) showTitle();
    powerTask(dt);
}

void QuestFace::powerTask(float dt) {
    constexpr float RING_EVERY = 0.1f;
    constexpr float RING_SECONDS = 0.5f;
    // The interval is not advanced while the aura is off. Rings are given 0.5 seconds and come
    // every 0.1, so about five overlap.
    if (!powerTask_on || !powerTask_time.elapses(dt, RING_EVERY)) return;
    auto& ring = powerLayer->instantiate(powerBaseOb).get<QuestPowerEf>();
    ring.init(RING_SECONDS, powerTask_mode == PowerMode::BIG ? 1.5f : 1.3f, powerTask_color);
}

}  // namespace quib
