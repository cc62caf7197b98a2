#pragma once
// The battle tests read the layer table and the other designer data from the content folder.
#include "engine/assets/Resources.h"

namespace battletest {

inline const bool contentRootSet = [] {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

}  // namespace battletest
