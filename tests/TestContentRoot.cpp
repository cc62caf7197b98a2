// Every test binary reads the committed content folder, whatever directory it runs from.
#include "engine/assets/Resources.h"

namespace {
const bool kContentRootSet = [] {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();
}  // namespace
