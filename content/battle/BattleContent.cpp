/*
 * Fills the template registry for the play scene by calling the battle registrations one by one.
 * Hero templates come first, shared effects and projectiles in the middle, enemies and bosses near
 * the end and the stage last. The calls pass nothing to each other here; what they have in common
 * is the registry.
 */
#include "content/battle/BattleContent.h"

#include "content/battle/BossStrikeTemplates.h"
#include "content/battle/BossTemplates.h"
#include "content/battle/BossVolleyTemplates.h"
#include "content/battle/DroneTemplates.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/EnemySkillTemplates.h"
#include "content/battle/EnemyTemplates.h"
#include "content/battle/FariousTemplates.h"
#include "content/battle/FidenTemplates.h"
#include "content/battle/FieldTemplates.h"
#include "content/battle/GroveTemplates.h"
#include "content/battle/HadadTemplates.h"
#include "content/battle/HeroTemplates.h"
#include "content/battle/KanikaTemplates.h"
#include "content/battle/PickupTemplates.h"
#include "content/battle/RaphenTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "content/battle/SawberTemplates.h"
#include "content/battle/StageTemplates.h"
#include "content/battle/TalentWeaponTemplates.h"
#include "content/battle/WoodieTemplates.h"
#include "content/battle/VehicleTemplates.h"
#include "engine/assets/Templates.h"

namespace content {

void RegisterBattleContent() {
    // One name stands for the whole set: once HeroAutoReborner is there, all 22 registrations are
    // skipped. One of the calls below has to register that name, or a second call would run them
    // all again.
    if (engine::Templates::Contains("HeroAutoReborner")) return;
    RegisterHeroTemplates();
    RegisterFidenTemplates();
    RegisterGroveTemplates();
    RegisterKanikaTemplates();
    RegisterFariousTemplates();
    RegisterSawberTemplates();
    RegisterHadadTemplates();
    RegisterWoodieTemplates();
    RegisterRaphenTemplates();
    RegisterEffectTemplates();
    RegisterPickupTemplates();
    RegisterFieldTemplates();
    RegisterProjectileTemplates();
    RegisterDroneTemplates();
    RegisterTalentWeaponTemplates();
    RegisterVehicleTemplates();
    RegisterBossVolleyTemplates();
    RegisterEnemyTemplates();
    RegisterEnemySkillTemplates();
    RegisterBossStrikeTemplates();
    RegisterBossTemplates();
    RegisterStageTemplates();
}

}  // namespace content
