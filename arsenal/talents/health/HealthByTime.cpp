/*
 * Both the level change and the reload end in HealShare, which reads the level's share and passes
 * the resulting amount to Hero_Heal.
 */
#include "arsenal/talents/health/HealthByTime.h"

#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/run/GamePlay_Data.h"
#include "core/audio/AudioManager.h"

void HealthByTime::Awake() {
    TalentWeapon::Awake();
    heal = GetComponent<Hero_Heal>();
    if (!heal) engine::LogError("'{}' heals by time but has no Hero_Heal; it heals nothing", gameObject().name);
}

void HealthByTime::OnLevel(int level) {
    engine::LogDebug("{} level talent Hiện nay", level);
    SetActivate(true);
    HealShare(level);
}

void HealthByTime::Attack() {
    engine::Log::Write(engine::LogLevel::Debug, "health by time = ");
    SetActivate(true);
    // The level is asked for again at every reload, because this class does not keep it.
    HealShare(GamePlay_Data::GetLevelTalent(kTalent));
}

void HealthByTime::HealShare(int level) {
    const Hero_Data* owner = data.Get();
    // Without a table there is no share to read, so neither the heal nor the sound happens.
    if (!database) return;
    float share = 0.0f;
    Read(database->ratioIncreaseHp, level, share);
    if (heal && owner) heal->Heal(owner->maxHp * share);
    AudioManager::PlaySoundStatic("heal");
}
