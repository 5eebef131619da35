/*
 * Holds the shop's prices and wording, and decides whether an item can be bought. Orbs are priced
 * by how many of that kind are owned, services at a fixed rate. Prices and refusals are worked out
 * from the current save data on each call, so nothing here needs refreshing after a purchase.
 */
#include "menus/shop/wares.h"

#include <algorithm>
#include <array>

namespace quib::Shop {
namespace {

// Indexed by the number already owned: the first orb of a kind costs 300, the tenth 11000.
constexpr std::array<int, ORB_MAX> price{300, 300, 700, 1000, 2000, 4500, 5500, 7000, 8000, 11000};
// In the order of Service: LEVELS, then QUEST.
constexpr std::array price2{10000, 500};

struct Wording {
    Phrase name;
    Phrase description;
};

// The entries must follow the item indices, orbs first and then the services. The table is built
// on the first call, and an index outside it throws.
const Wording& wordingOf(int index) {
    static const std::array<Wording, Wares::ITEMS> wordings{{
        {{"鳥の紋章のｵｰﾌﾞ", "Bird orb"}, {"そのオーブはタップ力を上げるよ。", "That orb is up tap power."}},
        {{"ﾍﾟﾝｿﾞの紋章のｵｰﾌﾞ", "Penguin orb"},
         {"そのオーブはラッキータップの確率を上げるよ。", "That orb is up probability of lucky tap."}},
        {{"神の紋章のｵｰﾌﾞ", "God orb"},
         {"そのオーブはゴッドタップの確率を上げるよ。", "That orb is up probability of god tap."}},
        {{"剣の紋章のｵｰﾌﾞ", "Sword orb"},
         {"そのオーブはクエストで獲得できるレベルの量を上げるよ。", "That orb is up get level at quest."}},
        {{"杖の紋章のｵｰﾌﾞ", "Rod orb"},
         {"そのオーブはクエストの成功率を上げるよ。", "That orb is up success probability of quest."}},
        {{"盾の紋章のｵｰﾌﾞ", "Shield orb"},
         {"そのオーブはクエストのストック数を増加させるよ。", "That orb is increase stock space of quest."}},
        {{"時間の紋章のｵｰﾌﾞ", "Clock orb"},
         {"そのオーブはクエストの出現量を上げるよ。", "That orb is up amount of quest."}},
        {{"レベル+10000", "Level +10000"},
         {"現在の勇者のﾚﾍﾞﾙを10000上げるよ。ｺﾞｰﾙﾄﾞが余ってたら買ってね。", "Up 10000 level of Brave."}},
        {{"クエスト+1", "Quest +1"},
         {"ｸｴｽﾄを1個だけ即出現させるよ。ｺﾞｰﾙﾄﾞが余ってたら買ってね。", "Appear a Quest right now."}},
    }};
    return wordings.at(index);
}

}  // namespace

int Wares::getPrice(int num) {
    return num < ORB_MAX ? price[std::max(num, 0)] : 0;
}

int Wares::getPrice2(int index) {
    // LEVELS maps to entry 0 and QUEST to 1. An orb's index comes out negative, which at() rejects
    // by throwing.
    return price2.at(index - LEVELS);
}

int Wares::priceOf(int index, const SaveData& sd) {
    return isOrb(index) ? getPrice(sd.home_orb[index]) : getPrice2(index);
}

Wares::Refusal Wares::refusalOf(int index, const GameData& gd) {
    // Checked before the gold, because a sold-out orb has a price of 0 and so would not be refused
    // for its cost.
    if (isOrb(index) && gd.sd.home_orb[index] >= ORB_MAX) return Refusal::SOLD_OUT;
    if (!gd.isUseGold(priceOf(index, gd.sd))) return Refusal::GOLD;
    if (index == QUEST && !gd.isAddQuest()) return Refusal::QUESTS_FULL;
    return Refusal::NONE;
}

std::string Wares::getOrbName(int index, bool english) {
    return english ? nameOf(index).english : nameOf(index).japanese;
}

const Phrase& Wares::nameOf(int index) {
    return wordingOf(index).name;
}

const Phrase& Wares::descriptionOf(int index) {
    return wordingOf(index).description;
}

Sprite Wares::pictureOf(int index) {
    return MyWork::loadRSprites("img/shop/orbs").at(index);
}

}  // namespace quib::Shop
