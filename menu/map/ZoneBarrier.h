#pragma once
// The barrier before a zone: how many stars the zone needs, and once they are owned, the zone's
// reward, whose claim opens the zone's stages. It changes only through its own button.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct ZoneReward;

class ZoneBarrier : public engine::Behaviour {
public:
    engine::Ref<engine::Text> starRequireText;
    engine::Ref<engine::GameObject> claimableObj;
    // A content asset; assets never unload.
    ZoneReward* reward = nullptr;
    int zone = 0;
    bool claimed = false;
    bool unlocked = false;

    void Setup(int zone);
    void Claim();
};
