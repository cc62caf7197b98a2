/*
 * Makes the boss split once, when its health bar is at half or below. Update watches the bar and
 * calls CastSkill, which takes a second boss from the pool at the same position, initialises it
 * and marks it as a clone. That mark stops the copy's own Update from splitting again and makes
 * its Start show the smoke.
 */
#include "opponents/bosses/Boss2_CastSkillDuplicate.h"

#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"

void Boss2_CastSkillDuplicate::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (!_blood) _blood = gameObject().GetComponentInChildren<Blood>(true);
}

void Boss2_CastSkillDuplicate::Start() {
    if (engine::GameObject* smoke = blackSmoke.Get()) smoke->SetActive(isClone);
}

void Boss2_CastSkillDuplicate::Update() {
    if (_skillWasCast || isClone) return;
    const Blood* blood = _blood.Get();
    const engine::ui::Image* bar = blood ? blood->hpBar.Get() : nullptr;
    // Exactly 0.5 already casts. Without a bar there is nothing to measure and the skill waits.
    if (!bar || bar->fillAmount() > 0.5f) return;
    CastSkill();
}

void Boss2_CastSkillDuplicate::CastSkill() {
    // Set before anything can fail, so a stage without a boss record logs its error once and not
    // on every frame.
    _skillWasCast = true;
    // A boss felled from above half in one blow clones as it falls; its death animation plays on,
    // since the split's successor comes at that animation's event.
    const Boss_Data* data = GetComponent<Boss_Data>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get(); skeleton && (!data || data->isLife())) skeleton->state().ClearTracks();
    const DataSpawnEnemies* record = ResourcesData::GetDataSpawnEnemies(GameSetup::stageSelected);
    if (!record || record->bosses.empty()) {
        engine::LogError("{}: stage {} has no boss to clone", gameObject().Path(), GameSetup::stageSelected);
        return;
    }
    bossDuplicate = record->bosses.front().Get();
    engine::GameObject* copy = PoolingManager::GetObjectPooled(bossDuplicate, transform().position());
    if (!copy) return;
    if (auto* brain = copy->GetComponent<Boss_Controller>()) brain->isLast = true;
    if (auto* init = copy->GetComponent<ObjectInit>()) init->InitObject();
    // Assigned after InitObject, so the clone's own health is the value that stands.
    if (auto* data = copy->GetComponent<Boss_Data>()) data->healthy = kCloneHealthy;
    if (auto* duplicate = copy->GetComponent<Boss2_CastSkillDuplicate>()) {
        duplicate->isClone = true;
    } else {
        // The stage opens with another boss: its copy fights on, but cannot be marked a clone.
        engine::LogError("{}: the clone {} cannot clone, it is no boss 2", gameObject().Path(), copy->name);
    }
}
