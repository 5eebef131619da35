#pragma once

#include "engine/animator.h"
#include "engine/pointer_target.h"
#include "engine/text.h"
#include "foundation/gauge.h"
#include "minigames/cave/cave_tables.h"

namespace quib {

/// One place of the party: its picture, HP gauge, marks and skill window. It shows only what it is told.
class MiniDungeonPartyIconCtr : public Component {
public:
    using Component::Component;

    Ref<Button> button_self;
    Ref<Image> img_chara;
    Ref<Image> img_element;
    /// The shadow of an empty place.
    Ref<Node> ob_kage;
    Ref<Node> ob_hp;
    Ref<Gauge> gauge_hp;
    Ref<Text> text_hp;
    Ref<Node> ob_window;
    Ref<Text> text_name;
    Ref<Text> text_window;
    Ref<Animator> anime_chara;
    /// The mark of a group of like monsters.
    Ref<Node> ob_sameef;

    /// The small picture of a hero type.
    static Sprite braveSprite(int type);

    void initBrave(int type, int hp, int max);
    void init(const CaveTables& tables, int monster_id, int hp, int max);
    void off();

    /// Only a monster has one.
    void onWindow() { ob_window->setActive(chara_on); }
    void offWindow() { ob_window->hide(); }

    void damage(int x);
    void recover(int x);
    void recoverPer(int x);
    void efDamage() { anime_chara->trigger("damage"); }
    void efAttack() { anime_chara->trigger("attack"); }
    void showDead();
    void showDeadOff();
    void efSame() { ob_sameef->show(); }
    void efSameOff() { ob_sameef->hide(); }

private:
    void showMember(Sprite picture, int hp, int max);
    void setOccupied(bool occupied);
    void addHp(int x);

    /// It shows a monster.
    bool chara_on = false;
};

}  // namespace quib
