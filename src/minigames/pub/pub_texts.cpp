/*
 * Puts together the message lines for a win and for an exchange of tips, Japanese first and
 * English second, in the order in which they are to be read.
 */
#include "minigames/pub/pub_texts.h"

#include "minigames/opening.h"
#include "state/pass_code_texts.h"

namespace quib {

std::vector<Phrase> rewardTexts(PubScene scene, const PubRun::Reward& reward) {
    const std::string tips = std::to_string(reward.tips);
    std::vector<Phrase> lines{Phrase{tips + "チップ入手！", "Get " + tips + " Tip!"}, goldText(reward.gold)};
    if (scene == PubScene::WIN50) lines.emplace_back("50人まで制覇した！！", "You cleared half of this pub!!");
    if (scene == PubScene::CLEAR) {
        // The last win has already turned the tips into gold, so this follows the tips and gold of
        // the match itself.
        for (const Phrase& line : exchangeTexts(reward.exchanged)) lines.push_back(line);
        lines.emplace_back("知識の酒場を完全制覇した！！", "You cleared this pub!!　Great!!");
        for (const Phrase& line : passCodeTexts(SaveData::PassCode::PUB)) lines.push_back(line);
    }
    return lines;
}

std::vector<Phrase> exchangeTexts(int gold) {
    return {Phrase{"全てのチップを換金しました！", "Exchange all tip for gold!"}, goldText(gold)};
}

}  // namespace quib
