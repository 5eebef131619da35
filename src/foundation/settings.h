#pragma once

#include <string>
#include <vector>

#include "engine/per_world.h"

namespace quib {

/// The keys, passwords, pass codes, hosts and advert ids of a deployment, with their defaults. A settings file
/// (`--config`) replaces any of them. None of the secrets is ever logged.
struct Settings {
    /// The pair that a `MyWork` starts with; the account file is enciphered with it. 32 characters each.
    std::string defaultKey = "wqtmbz51nv28ry47hgp60xaeu93jc8tf";
    std::string defaultIv = "ugyb27rw5m1zq80xpnt46ahjv39ecl2b";
    /// The pair of the saved record.
    std::string saveKey = "w3#k7p2!x9v_4rb8&m6t0z?h1q5n^c2j";
    std::string saveIv = "p4(7hs1e%c8y{u3k!0rq5w+m2x6t9gdl";
    /// What the save guard proves a hero's level with.
    std::string guardKey = "h6!vd0q^s3ym8@kb1t_e5zr7w&c2n9xf";
    std::string guardIv = "r8*jn2u%a5gk0+xw7d!p4me9c?t1z6bq";
    std::string guardSalt = "e1$tz7c-w4hq9=mu3b^k6ya0s&j8d5vn";

    /// The twelve achievement pass codes.
    std::vector<std::string> passCodesJp{"ホシノクモ",     "ツバサノヒカリ", "ミドリノカゼヨ", "ユキダルマン",
                                         "カワセミヤ",     "トンボリコ",     "ヒマワリタネ",   "フウリンチャヤ",
                                         "ナミノリボウズ", "コマドリス",     "テントウムシダ", "ヌクモリ"};
    std::vector<std::string> passCodesEn{"tiskorn", "bramwhist", "quondel", "sprattick",  "glimfarro", "dunmarsh",
                                         "pockwen", "hobbleaf",  "wirtsel", "cranbottle", "fizzgrum",  "yarnick"};

    /// Scheme, host and port of the ranking server. Left empty, the game runs one inside itself and fills this in.
    std::string rankingUrl;
    std::string gamePass = "tamarind7q";
    /// Its default is the server's; `Host` fills it in when it is left empty.
    std::string rankingPass;
    /// Scheme and host of the older account services.
    std::string accountUrl;
    /// Scheme and host of the maker's web page. Left empty, its button is disabled.
    std::string makerUrl;

    std::string bannerUnitAndroid = "quib-banner-android";
    std::string bannerUnitIphone = "quib-banner-iphone";
    /// The native classes that the Android bridge looks up.
    std::string androidPlayerClass = "quib.Player";
    std::string purchasePluginClass = "quib.Purchases";
    std::string advertPluginClass = "quib.Adverts";
};

/// The settings of the running game.
inline Settings& settings = perWorld(Settings{});

}  // namespace quib
