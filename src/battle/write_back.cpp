/*
 * Writes the outcome of a battle into the game state and returns the lines to show. A win or a
 * loss is counted for the quest and saved; an escape just sets the result. A win over a boss also
 * updates its kill records and may reveal a pass code.
 */
#include "battle/write_back.h"

#include <optional>
#include <utility>

#include "state/pass_code_texts.h"
#include "state/safe_math.h"

namespace quib::Battle {
namespace {

using PassCode = SaveData::PassCode;

/// Returns the pass code that the boss guards.
std::optional<PassCode> countKill(GameData& gd, Mode mode) {
    SaveData& sd = gd.sd;
    switch (mode) {
        case Mode::MAO: {
            const auto type = gd.getBraveData().getBraveID();
            sd.kill_mao = sd.daimao_killMao = true;
            sd.kill_mao_num = safeAdd(sd.kill_mao_num, 1);
            // Set and never cleared here, so a later win with another type keeps it.
            if (type == CharacterData::BRAVE2) sd.daimao_killMaoByGirl = true;
            gd.setQuestBossKill(sd.sindo);
            gd.learnMerit(type);
            return PassCode::MAO;
        }
        case Mode::DAIMAO:
            sd.kill_daimao = sd.velmo_killDaimao = true;
            sd.kill_daimao_num = safeAdd(sd.kill_daimao_num, 1);
            return PassCode::DAIMAO;
        case Mode::VELMO:
            sd.kill_velmo = true;
            sd.kill_velmo_num = safeAdd(sd.kill_velmo_num, 1);
            return PassCode::VELMO;
        // Other modes have no boss record and no code.
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<Phrase> recordWin(GameData& gd, Mode mode, int quest_id) {
    std::vector<Phrase> lines;
    lines.emplace_back("勇者は勝利した！", "Brave won!");
    gd.addQuestSuccessNum(quest_id);
    gd.battleWin = Win::WIN;
    // `exchange` marks the code as known and returns whether it was known before, so its lines
    // appear at the first win alone. This comes before the save, which then includes the mark.
    if (const auto code = countKill(gd, mode); code && !std::exchange(gd.sd.ango[*code], true)) {
        for (const Phrase& line : passCodeTexts(*code)) lines.push_back(line);
    }
    gd.save();
    return lines;
}

std::vector<Phrase> recordLoss(GameData& gd, int quest_id) {
    gd.addQuestFailureNum(quest_id);
    gd.save();
    gd.battleWin = Win::LOSE;
    return {Phrase{"勇者は敗北した！", "Brave lost!"}};
}

std::vector<Phrase> recordEscape(GameData& gd, bool velmo_left) {
    gd.battleWin = velmo_left ? Win::ESCAPE_VELMO : Win::ESCAPE;
    if (velmo_left) return {Phrase{"ヴェルモは遠くへ消えた！！", "Velmo disappeared!!"}};
    return {Phrase{"勇者は逃げ出した！", "Brave escaped!"}};
}

}  // namespace quib::Battle
