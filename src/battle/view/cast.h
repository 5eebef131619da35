#pragma once

#include <array>
#include <vector>

#include "battle/rules/field.h"
#include "battle/view/boss_scene.h"
#include "battle/view/enemy_ob.h"
#include "battle/view/face_icon.h"

namespace quib::Battle {

/// One boss on its background, with its scenes.
struct Stage {
    BossFigure figure;
    Ref<BossScene> anime_in;
    Ref<BossScene> anime_out;
    /// In the order of the combatants: the body first.
    std::vector<Ref<EnemyOb>> parts;
};

/// The displays of all the combatants, by their indices.
class Cast : public Component {
public:
    using Component::Component;

    Prefab faceIcon_base;
    Ref<Node> layer_faces;
    Prefab eob_summon_e_base;
    Ref<Node> layer_summons;
    std::array<Vec2, Field::SUMMON_POSITIONS> pos_summon;
    Stage stage;

    /// Gives each hero a hidden face, and each part of the boss its display on the stage.
    void setUp(const Field& field, const MyWork::ClickMethodInt& face_tap);
    /// Brings in the monster that was summoned last.
    void addSummon(const Field& field, int index);
    void showPartGauges(bool shown);

    CombatantView& view(int index) const { return *views_.at(index); }
    FaceIcon& face(int hero) const { return dynamic_cast<FaceIcon&>(view(hero)); }
    /// Null for a hero.
    EnemyOb* enemy(int index) const { return dynamic_cast<EnemyOb*>(&view(index)); }

private:
    FaceIcon& makeFaceIcon(const CharaD& hero, const MyWork::ClickMethodInt& face_tap);
    void addEnemy(EnemyOb& display, const CharaD& chara);

    std::vector<Ref<CombatantView>> views_;
};

}  // namespace quib::Battle
