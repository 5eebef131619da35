/*
 * Collects the heroes' commands before a turn is played. commandInit clears the old ones; the
 * steps then go from CHARA, where a face is tapped, to SKILL, to TARGET, and back to CHARA until
 * no hero is waiting, when NONE makes commandLoop return true. The tap handlers ask for a step,
 * and commandLoop carries out its entry work through command_init. command_chara_select and
 * command_skill_select hold the choice until command_skillOK writes it to the shared Field.
 */
#include "battle/command_input.h"

#include "battle/rules/commands.h"

namespace quib::Battle {
namespace {

constexpr float MARKER_LINGER = 1;

}  // namespace

void CommandInput::commandInit(std::shared_ptr<Field> field) {
    gd = GameData::find();
    field_ = std::move(field);
    clearCommands(*field_);
    textw->reset();
    textw->addText({"勇者のスキルを選んでください！", "Please select skill of brave"});
    if (!SaveData::english && field_->partyNum > 1) textw->addText("ｽｷﾙを決めた勇者から順番に行動します!");
    askForNextHero();
}

bool CommandInput::commandLoop() {
    textw->okuriOff();  // The prompt is not waiting for a tap.
    machine_.enterAsked([&](ComS entered) { command_init(entered); });
    return machine_.is(ComS::NONE);
}

void CommandInput::command_init(ComS entered) {
    ob_cancel->setActive(entered == ComS::SKILL || entered == ComS::TARGET);
    ob_dim->setActive(entered == ComS::TARGET);
    refreshFaces();
    if (entered == ComS::SKILL) command_skillInit();
    if (entered == ComS::TARGET) command_targetInit();
}

void CommandInput::askForNextHero() {
    // With no hero left to ask, NONE ends the input, even when that is so from the start.
    machine_.change(waitingHeroes(*field_).empty() ? ComS::NONE : ComS::CHARA);
}

void CommandInput::refreshFaces() {
    for (int index = 0; index < field_->partyNum; ++index) {
        const CharaD& hero = field_->list_c[index];
        FaceIcon& face = cast->face(index);
        face.ob_waiting->setActive(machine_.scene == ComS::CHARA && hero.isAlive() && !hero.skillOK);
        if (hero.skillOK) {
            face.setSkillIcon(hero.skill);
            face.onSkillIcon();
            // Counted from 0, shown from 1.
            face.setOrder(hero.order + 1);
            face.onOrder();
        } else {
            face.offSkillIcon();
            face.offOrder();
        }
    }
}

void CommandInput::command_chara_tap(int index) {
    if (!machine_.is(ComS::CHARA)) return;
    const CharaD& hero = field_->list_c.at(index);
    if (!hero.isAlive()) return gd->seCancel();
    // Tapping a hero who already has a command takes it back, and the step stays at CHARA.
    if (hero.skillOK) {
        gd->seCancel();
        withdrawCommand(*field_, index);
        return refreshFaces();
    }
    gd->seOK();
    command_chara_select = index;
    FaceIcon& face = cast->face(index);
    face.setItems(hero.items);
    face.showItemWindow();
    face.onBlink();
    machine_.change(ComS::SKILL);
}

void CommandInput::command_skillInit() {
    const CharaD& hero = field_->list_c[command_chara_select];
    // Forgets the last choice, also on the way back from TARGET, so that the first tap describes a
    // skill and does not confirm it.
    command_skill_select = NOBODY;
    // The bar and the markers go with the window that this component is in, so `this` outlives their callbacks.
    const auto tap = [this](int itemid) { command_skill_tap(itemid); };
    skillbar->init(*gd, hero.items, tap, hero.c->getSp());
    skillbar->offDescriptionWindow();
    skillbar->node().show();
    skillbar->open();
}

void CommandInput::command_skill_tap(int itemid) {
    if (!machine_.is(ComS::SKILL)) return;
    // Taps on 5, 7 and 7 describe 5, describe 7, then confirm 7.
    if (itemid != command_skill_select) {
        command_skill_select = itemid;
        gd->seSelect();
        return skillbar->onDescriptionWindow(itemid);
    }
    gd->seOK();
    machine_.change(ComS::TARGET);
}

void CommandInput::command_targetInit() {
    skillbar->node().hide();
    command_target_icon.clear();
    // There is no target to pick, so the command is given at once and no marker appears.
    if (targetOf(field_->lib_i, command_skill_select) == Target::NONE) return command_skillOK(NOBODY);
    for (const int index : candidatesFor(*field_, command_chara_select, command_skill_select)) {
        command_target_makeIcon(index);
    }
}

void CommandInput::command_target_makeIcon(int index) {
    Node& marker = layer_markers->instantiate(tagetIcon_base, "marker");
    // A target may be a hero or an enemy, hence view and not face.
    marker.setWorldPosition(cast->view(index).getPos());
    auto& icon = marker.get<TargetIcon>();
    icon.init([this](int tapped) { command_target_button(tapped); }, index);
    command_target_icon.emplace_back(icon);
}

void CommandInput::command_target_button(int index) {
    if (!machine_.is(ComS::TARGET)) return;
    gd->seOK();
    const Target kind = targetOf(field_->lib_i, command_skill_select);
    for (const auto& icon : command_target_icon) {
        // With markers 4, 5 and 6 and a tap on 5, a skill for a whole side selects all three, any
        // other just 5.
        if (kind == Target::PARTY_ALL || kind == Target::ENEMY_ALL || icon->index == index) icon->select();
        icon->setDestroyTime(MARKER_LINGER);
    }
    command_skillOK(index);
}

void CommandInput::command_skillOK(int tapped) {
    // The command is stored first: releaseHero resets command_chara_select, and askForNextHero
    // looks at who still waits.
    giveCommand(*field_, command_chara_select, command_skill_select, tapped);
    releaseHero();
    askForNextHero();
}

void CommandInput::releaseHero() {
    FaceIcon& face = cast->face(command_chara_select);
    face.offBlink();
    face.offItemWindow();
    command_chara_select = NOBODY;
}

void CommandInput::command_button_cancel() {
    // One press goes back one step: from TARGET the same hero chooses a skill again, from SKILL
    // the hero is let go.
    if (machine_.is(ComS::TARGET)) {
        gd->seCancel();
        for (const auto& icon : command_target_icon) icon->node().destroy();
        machine_.change(ComS::SKILL);
    } else if (machine_.is(ComS::SKILL)) {
        gd->seCancel();
        releaseHero();
        skillbar->node().hide();
        machine_.change(ComS::CHARA);
    }
}

}  // namespace quib::Battle
