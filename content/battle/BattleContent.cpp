#include "content/battle/BattleContent.h"

#include "content/battle/FidenTemplates.h"
#include "content/battle/HeroTemplates.h"
#include "content/battle/StageTemplates.h"
#include "engine/assets/Templates.h"

namespace content {

void RegisterBattleContent() {
    if (engine::Templates::Contains("HeroAutoReborner")) return;
    RegisterHeroTemplates();
    RegisterFidenTemplates();
    RegisterStageTemplates();
}

}  // namespace content
