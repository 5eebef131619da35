/*
 * Ties resource paths to the functions that build the matching scene or window. A table pairs them
 * up and one loop registers the rows; four feature groups then add their own templates. The
 * table's builders are handed over here, not run, and main.cpp calls this before it loads the
 * first scene, which it names by path.
 */
#include "app/templates.h"

#include "app/first_scene.h"
#include "battle/battle_layout.h"
#include "battle/view/effects_layout.h"
#include "engine/resources.h"
#include "foundation/drawing/my_fade.h"
#include "foundation/windows_layout.h"
#include "home/hero_layout.h"
#include "menus/box/box_layout.h"
#include "menus/help/help_layout.h"
#include "menus/new_hero/new_hero_layout.h"
#include "menus/parameters/para_window_layout.h"
#include "menus/settings/config_layout.h"
#include "menus/shop/shop_layout.h"
#include "menus/story/story_layout.h"
#include "minigames/cave/cave_layout.h"
#include "minigames/hit_effects.h"
#include "minigames/pub/pub_layout.h"
#include "minigames/tower/tower_layout.h"
#include "online/older/ad_banner.h"
#include "online/ranking_layout.h"

namespace quib {

void addTemplates(Resources& resources) {
    // A new window takes one row. Paths are registered as written, with no prefix added, as the
    // plain "Nend" shows. A builder has to be a plain function that takes the node to fill, so a
    // lambda with captures does not fit.
    const std::pair<const char*, void (*)(Node&)> templates[]{
        {FIRST_SCENE, buildFirstScene},

        // Shared windows
        {"Prefabs/InfoWindow", buildInfoWindow},
        {"Prefabs/InfoWindowOK", buildInfoWindowOK},
        {"Prefabs/My/MyWindow", buildMyWindow},
        {"Prefabs/Fade", buildFade},

        // The home screen
        {"Prefabs/Brave/levelup_1", buildNormalGain},
        {"Prefabs/Brave/levelup_2", buildLuckyGain},
        {"Prefabs/Brave/levelup_3", buildGodGain},

        // Boss battles
        {"Prefabs/Battle", Battle::buildBattle},

        // The tower
        {"Prefabs/MiniBattle", buildTower},
        {"Prefabs/MiniBattleEffect/MBattle_Te", buildHandSign},

        // The cave
        {"Prefabs/MiniDungeon", buildMiniDungeon},

        // The pub
        {"Prefabs/MiniCard", buildMiniCard},

        // Online
        {"Prefabs/Ranking", buildRanking},
        {"Prefabs/nowloading", buildNowLoading},
        {"Nend", buildNend},

        // Menus
        {"Prefabs/BraveBox", buildBraveBox},
        {"Prefabs/NewBraveSelect", buildNewBraveSelect},
        {"Prefabs/ParaWindow", buildParaWindow},
        {"Prefabs/Shop", buildShop},
        {"Prefabs/Config", buildConfig},

        // Stories
        {"Prefabs/StorySelect", Story::buildStorySelect},
        {"Prefabs/Story", Story::buildStory},
    };
    for (const auto& [path, build] : templates) resources.addPrefab(path, build);
    addHitEffectTemplates(resources);
    // The qualifier matters: without it the call above would be repeated and the battle's own
    // templates left out.
    Battle::addHitEffectTemplates(resources);
    addCaveLabelTemplates(resources);
    Help::addTemplates(resources);
}

}  // namespace quib
