#pragma once

#include <span>
#include <vector>

#include "engine/node.h"
#include "foundation/phrase.h"

namespace quib::Help {

/// A picture and a few lines about it.
struct Page {
    Phrase heading;
    Phrase text;
    /// Builds the picture on a stage of `STAGE` units (illustration.h).
    Prefab illustrate;
};

using Pages = std::vector<Page>;

/// What belongs to one row of the help table, besides its title.
struct PageSet {
    int id;
    const char* icon;
    Pages (*pages)();
};

std::span<const PageSet> pageSets();
/// Null for an id that has no pages.
const PageSet* findPageSet(int id);

// home_pages.cpp
Pages firstStepsPages();
Pages questPages();
Pages shopPages();
Pages newHeroPages();

// special_time_pages.cpp
Pages luckyTimePages();
Pages godTimePages();
Pages goddessTimePages();

// A file each
Pages towerPages();
Pages cavePages();
Pages pubPages();
Pages battlePages();

}  // namespace quib::Help
