// Every test binary reads the committed content folder, whatever directory it runs from, and
// scrambles stored numbers with the committed application id from its start, as the game binds
// its id before it reads a table. The tables are read once per process: one first read by a test
// that sets no id would hold its scrambled fields under another key for every later test.
#include "core/support/StateFixture.h"
#include "core/state/EncodingData.h"
#include "engine/assets/Resources.h"

namespace {
const bool kContentRootSet = [] {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    EncodingData::SetApplicationId(statetest::kAppId);
    return true;
}();
}  // namespace
