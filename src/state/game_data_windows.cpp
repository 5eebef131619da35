/*
 * Builds help pages and message windows from prefabs, and carries out the password shop's
 * purchases and its closing. The shorter overloads supply a default canvas or empty titles and
 * hand over to the longer ones.
 */
#include "engine/world.h"
#include "foundation/my_window_ctr.h"
#include "state/game_data.h"
#include "state/requests.h"

namespace quib {
namespace {

/// What the pass-word shop sells, by item id.
enum PasswordItem { ONE_MEDAL = 1000, TEN_GP = 1001, FIVE_GP = 1002 };

}  // namespace

Node& GameData::showHelp(int id, Node& parent) {
    Node& pages = world().instantiate("Prefabs/Help/Help" + std::to_string(id), parent);
    // Whatever position and scale the prefab was stored with are overwritten before the page is
    // shown.
    pages.position = {};
    pages.setScale(1);
    pages.show();
    // A page without a TitledHelp is shown as it stands, and no name is looked up for it.
    if (auto* help = pages.tryGet<TitledHelp>()) help->init(Help::DataLib().name(id));
    return pages;
}

Node& GameData::showHelp(int id) {
    return showHelp(id, world().find("CanvasHome"));
}

void GameData::makeWindowOK(const std::string& comment, const std::string& comment_en, MyWork::ClickMethod on_ok) {
    makeWindowOK("", comment, "", comment_en, std::move(on_ok));
}

void GameData::makeWindowOK(const std::string& title, const std::string& comment, const std::string& title_en,
                            const std::string& comment_en, MyWork::ClickMethod on_ok) {
    Node& window = world().instantiate("Prefabs/My/MyWindow", world().find("BannerCanvas"));
    window.get<MyWindowCtr>().init(title, comment, title_en, comment_en, SaveData::english,
                                   [gd = Ref(*this), on_ok = std::move(on_ok)] {
                                       gd->se(Se::QUIB2);
                                       // The action is optional: without one, the callback just
                                       // plays the sound.
                                       if (on_ok) on_ok();
                                   });
}

void GameData::passwordShop(int item_id) {
    // An id that matches none of the three adds nothing, but the save below still runs.
    if (item_id == ONE_MEDAL) addMedal(1);
    if (item_id == TEN_GP) addGp(10);
    if (item_id == FIVE_GP) addGp(5);
    save();
}

void GameData::passwordShopEnd(Node& shop) {
    world().instantiate("Prefabs/Home/Home", world().root());
    shop.destroy();
}

}  // namespace quib
