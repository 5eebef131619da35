/*
 * Gives each combatant a display and keeps the displays in the order of the field's list, so that
 * a combatant's index finds its view. The stage must be built before setUp, which takes the boss's
 * displays from it; summoned monsters are appended later.
 */
#include "battle/view/cast.h"

#include "foundation/ui/motion.h"

namespace quib::Battle {
namespace {

constexpr float FACE_STEP = 100;
/// Any further right, the last face would be under the cancel button.
constexpr float LAST_FACE_X = 150;

}  // namespace

void Cast::setUp(const Field& field, const MyWork::ClickMethodInt& face_tap) {
    const float row = FACE_STEP * static_cast<float>(field.partyNum - 1);
    // Up to four faces are centred. Five make a row of 400, which starts at -250 and not at -200,
    // so the last face stays at 150.
    layer_faces->position.x = std::min(-row / 2, LAST_FACE_X - row);
    for (const CharaD& chara : field.list_c) {
        if (chara.isHero()) {
            views_.emplace_back(makeFaceIcon(chara, face_tap));
        } else {
            addEnemy(*stage.parts.at(chara.index - field.partyNum), chara);
        }
    }
    showPartGauges(false);
}

FaceIcon& Cast::makeFaceIcon(const CharaD& hero, const MyWork::ClickMethodInt& face_tap) {
    Node& card = layer_faces->instantiate(faceIcon_base, "face");
    card.position.x += FACE_STEP * static_cast<float>(hero.index);
    card.hide();
    auto& icon = card.get<FaceIcon>();
    icon.init(hero.braveData->getBraveID(), hero.braveData->braveImgStep, hero.c->getHp(), hero.c->getHpMax(),
              hero.c->getSp(), hero.items, face_tap, hero.index);
    return icon;
}

void Cast::addEnemy(EnemyOb& display, const CharaD& chara) {
    display.init(chara.c->getHpMax());
    // Summoned monsters have no name text.
    if (display.text_name) display.text_name->setText(chara.name());
    views_.emplace_back(display);
}

// The view is appended, so `index` must equal the number of views so far: call this once for each
// summon, in the order they joined.
void Cast::addSummon(const Field& field, int index) {
    const CharaD& monster = field.list_c.at(index);
    Node& made = layer_summons->instantiate(eob_summon_e_base, "summon");
    made.position = pos_summon.at(monster.summon_pos_index);
    ui::popIn(made);
    auto& display = made.get<EnemyOb>();
    const int picture = field.lib_e.get(monster.c->ID, EnemyDataLib::Para::IMG);
    display.img_summon->sprite = MyWork::loadRSprite("img/enemyL/dan_e" + std::to_string(picture) + "@2x");
    addEnemy(display, monster);
}

void Cast::showPartGauges(bool shown) {
    for (const auto& part : stage.parts) shown ? part->onHpGauge() : part->offHpGauge();
}

}  // namespace quib::Battle
