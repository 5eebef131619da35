#pragma once

#include <array>

#include "foundation/phrase.h"
#include "state/save_data.h"

namespace quib {

/// The two lines that hand a pass code over.
inline std::array<Phrase, 2> passCodeTexts(SaveData::PassCode code) {
    return {Phrase{"暗号を入手！", "Get password!"},
            Phrase{"「" + SaveData::angoJp[code] + "」", "[ " + SaveData::angoEn[code] + " ]"}};
}

}  // namespace quib
