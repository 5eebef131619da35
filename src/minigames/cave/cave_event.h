#pragma once

#include <string>
#include <vector>

#include "foundation/phrase.h"

namespace quib {

/// `MiniDungeon::Scene`.
enum class CaveScene {
    NONE,
    FADEIN,
    HELP,
    OP,
    MAIN,
    PARTY_REMOVE,
    PARTY_SKILL,
    EVENT,
    BATTLE,
    ESCAPE,
    UPFLOOR,
    DEAD,
    END
};

/// `MiniDungeon::BattleScene`. `NAKAMA` is recruiting.
enum class CaveBattleScene { NONE, IN, COMMAND, BATTLE_MAKE, BATTLE_TASK, WIN, LOSE, NAKAMA = 8, END };

/// The cave's sound effects, by their slots.
enum class CaveSe {
    NONE = -1,
    STEPS,
    ESCAPE,
    SWORD,
    GUARD,
    HISSATU,
    CRITICAL,
    MISS,
    DAMAGE,
    KILL,
    BOX,
    RECOVER,
    THROW
};

/// `MiniDungeon::EventData`: one step of what the rules have worked out. The `enabled_` fields change the game when the
/// step is played; all the others only show what has happened already.
struct CaveEvent {
    enum class Target { NONE, ENEMY, BRAVE, BRAVEALL };
    /// A particle effect.
    enum class Effect { NONE, SWORD, HISSATU, RECOVER };
    /// A floating label.
    enum class Effect2 { NONE, DAMAGE, RECOVER, CRIICAL, GUARD, MISS, HISSATU };

    /// In a battle the members count from the hero at 0, and this is the enemy.
    static constexpr int ENEMY_INDEX = -1;
    static constexpr int NOBODY = -2;

    /// A line for the message window, after which the queue waits for a tap.
    std::string text;
    bool textReset = false;
    CaveSe seID = CaveSe::NONE;
    float wait = 0;
    Target target = Target::NONE;
    int targetIndex = 0;
    Effect effect = Effect::NONE;
    int damage = 0;
    int recover = 0;
    int recoverPer = 0;
    /// Refreshes the count of rice balls.
    bool useOnigiri = false;
    /// Who lunges.
    int efAttack = NOBODY;
    bool efDead = false;
    /// A question. Its second answer drops the rest of the queue.
    std::string button_text1;
    std::string button_text2;
    bool nextFloor = false;
    Effect2 effect2 = Effect2::NONE;
    int ef2_point = 0;
    int enabled_addGold = 0;
    int enabled_addOnigiri = 0;
    int enabled_nakamaPerUp = 0;
    bool enabled_damage = false;
    bool enabled_appeareEnemy = false;
    bool enabled_recoverAllEnemy = false;
    bool enabled_save = false;
    bool enabled_removeObject = false;
    bool windowOpen = false;
    bool windowClose = false;
    /// With either of these, the rest of the record is ignored.
    CaveScene nextScene = CaveScene::NONE;
    CaveBattleScene nextBattleScene = CaveBattleScene::NONE;

    /// The damage or the healing is for that member of the party.
    bool reaches(int member) const {
        return target == Target::BRAVEALL || (target == Target::BRAVE && targetIndex == member);
    }
};

using CaveEvents = std::vector<CaveEvent>;

/// Lines that more than one of the rules says.
namespace cave_text {

inline Phrase gotRiceBalls(int count) {
    return {"オニギリを" + std::to_string(count) + "コ入手！", "Get " + std::to_string(count) + " rice ball!"};
}

inline const Phrase GOT_KEY{"カギを入手！", "Get a key!"};
inline const Phrase ATE_RICE_BALL{"勇者はオニギリを使った！", "Brave used a rice ball!"};
inline const Phrase PARTY_HEALED{"仲間全体のHPが回復した！", "Recovered Hp of all party!"};

}  // namespace cave_text

}  // namespace quib
