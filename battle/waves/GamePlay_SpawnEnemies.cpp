/*
 * Runs a stage's fight from its first enemy to victory. Start copies the stage record, then
 * launches two coroutines: one loops through timed spawns and hands over to a boss or a bossless
 * ending when the wave's time is up, the other sends extra enemies at set clock times. Both place
 * enemies through GenerateEnemy. They share the wave number, which moves on only after a boss
 * fight, and the list of live enemies, whose size holds back spawns and whose emptiness ends a
 * fight.
 */
#include "battle/waves/GamePlay_SpawnEnemies.h"

#include <cmath>

#include "battle/camera/CameraManager.h"
#include "battle/camera/LightScreen.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Data.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/BossBarrier.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "core/tables/GameSettings.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSpawnDistance = 14.0f;
constexpr float kBossDistance = 3.0f;

bool Live(const engine::GameObject* obj) { return obj && obj->activeInHierarchy(); }

}  // namespace

float GamePlay_SpawnEnemies::SpawnWait(float clock, float duration, int currentWave) {
    // Seconds into the current wave. A wave ends only once the clock has passed its full duration,
    // so this does not go negative when the next one begins.
    const float t = clock - duration * static_cast<float>(currentWave - 1);
    // Dividing by the wave number brings the faster steps forward: with 300 seconds a wave, they
    // start at 100 and 200 seconds in wave 1, but at 50 and 100 in wave 2.
    const float third = duration / (3.0f * static_cast<float>(currentWave));
    float r;
    if (t < third) {
        r = t / 30.0f;
    } else if (t < 2.0f * third) {
        r = t / 10.0f;
    } else {
        r = 2.0f * t;
    }
    // The added 1 caps the wait at one second and avoids dividing by zero at the wave's start. In
    // wave 1 of 300 seconds, 60 seconds in gives r = 2 and a wait of a third of a second; 150
    // seconds in gives r = 15 and a sixteenth.
    return 1.0f / (r + 1.0f);
}

// With weights 50, 30 and 20, a roll of 60 passes the first sum of 50 and stops at 80, the second
// entry. A roll at or above the total gives null. The result points into the caller's vector.
const EnemySpawn* GamePlay_SpawnEnemies::PickWeighted(const std::vector<EnemySpawn>& spawns, int roll) {
    int sum = 0;
    for (const EnemySpawn& spawn : spawns) {
        sum += spawn.percentage;
        if (sum > roll) return &spawn;
    }
    return nullptr;
}

const DataSpawnEnemies* GamePlay_SpawnEnemies::RecordFor(GameMode mode, int stage) {
    switch (mode) {
        case GameMode::arena: return ResourcesData::GetDataSpawnEnemiesArena();
        case GameMode::tryHero: return ResourcesData::GetDataSpawnEnemiesTryHero();
        default: return ResourcesData::GetDataSpawnEnemies(stage);
    }
}

int GamePlay_SpawnEnemies::BossCount(GameMode mode, GameLevel level) {
    return mode == GameMode::normal && level == GameLevel::veryhard ? 2 : 1;
}

engine::Vector3 GamePlay_SpawnEnemies::BossPoint(const engine::Vector3& hero, int degrees) {
    const float a = static_cast<float>(degrees) * kPi / 180.0f;
    return {hero.x + kBossDistance * std::cos(a), hero.y + kBossDistance * std::sin(a), hero.z};
}

void GamePlay_SpawnEnemies::Awake() {
    Instance = this;
    enemiesActivate.clear();
    waveDuration = GameSettings::FastSpawnBoss() ? 5.0f : 300.0f;
}

void GamePlay_SpawnEnemies::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePlay_SpawnEnemies::Start() {
    engine::LogInfo("Spawn enemies in mode {}", ToName(GameSetup::gameMode));
    if (engine::Camera* cam = CameraManager::GetCamera("main")) cameraView = &cam->transform();
    playerMotor = engine::FindObjectOfType<Hero_Motor>();
    const DataSpawnEnemies* record = RecordFor(GameSetup::gameMode, GameSetup::stageSelected);
    // A stage without a record has nothing to send; the scene itself still plays.
    if (!record) return;
    sourcesWaves = record->sourcesWaves;
    enemySpawnAdditions = record->enemySpawnAdditions;
    bosses = record->bosses;
    maxEnemies = record->maxEnemies;
    // The number of waves comes from the wave list, not the boss list, so the two can differ in
    // length.
    maxWave = static_cast<int>(sourcesWaves.size());
    StartCoroutine(IEWaves(this));
    StartCoroutine(IEAdditions(this));
}

// Prefers the loaded hero and falls back to the motor found at start; null when neither exists.
engine::Transform* GamePlay_SpawnEnemies::player() const {
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) return &hero->transform();
    return playerMotor ? &playerMotor->transform() : nullptr;
}

float GamePlay_SpawnEnemies::timeGame() const {
    return static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds());
}

engine::TemplateRef GamePlay_SpawnEnemies::GetEnemy() const {
    if (wave < 1 || wave > static_cast<int>(sourcesWaves.size())) return {};
    const auto& spawns = sourcesWaves[static_cast<std::size_t>(wave - 1)].enemySpawns;
    int total = 0;
    for (const EnemySpawn& spawn : spawns) total += spawn.percentage;
    // An empty wave or one with no weight has nothing to draw from, and GenerateEnemy ignores the
    // empty template returned here.
    if (total <= 0) return {};
    const EnemySpawn* pick = PickWeighted(spawns, engine::Random::Range(0, total));
    return pick ? pick->source.Get() : engine::TemplateRef{};
}

void GamePlay_SpawnEnemies::GenerateEnemy(const engine::TemplateRef& source) {
    if (!source) return;
    const engine::Vector2 d = playerMotor ? playerMotor->direction() : engine::Vector2{};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float heading = length > 0.0f ? std::atan2(d.y, d.x) * 180.0f / kPi : 0.0f;
    // A hero standing still is met from any side, a moving one from within 45 degrees of the way
    // ahead. Moving right gives angles from -45 to 45, so enemies appear 9.9 to 14 units to the
    // right of the camera's centre.
    const float spread = length < 1e-5f ? 180.0f : 45.0f;
    const float a = (heading + engine::Random::Range(-spread, spread)) * kPi / 180.0f;
    const engine::Vector3 centre = cameraView ? cameraView->position() : engine::Vector3{};
    const engine::Vector3 at{centre.x + kSpawnDistance * std::cos(a), centre.y + kSpawnDistance * std::sin(a), 0.0f};
    engine::GameObject* enemy = PoolingManager::GetObjectPooled(source, at);
    if (!enemy) return;
    if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
}

void GamePlay_SpawnEnemies::ClearEnemies() {
    LightScreen::Action(1.0f);
    for (engine::Collider2D* collider : engine::FindObjectsOfType<engine::Collider2D>()) {
        engine::GameObject& obj = collider->gameObject();
        // The mask holds one bit per layer, so layer 3 is cleared when bit 8 is set. The live
        // check also skips an object already switched off through another of its colliders.
        if ((layerTargetClean & (1 << obj.layer())) == 0 || !Live(&obj)) continue;
        if (obj.GetComponent<Boss_Data>()) continue;
        if (auto* init = obj.GetComponent<ObjectInit>()) {
            init->DestroyObject();
        } else {
            obj.SetActive(false);
        }
    }
}

void GamePlay_SpawnEnemies::Victory() {
    AudioManager::PlaySoundStatic("absorb");
    engine::Transform* hero = player();
    // Gems are picked up before the game is ended below, so they go to the hero while the stage is
    // still running.
    if (hero) {
        for (ItemDiamond* gem : engine::FindObjectsOfType<ItemDiamond>()) gem->Pick(*hero);
    }
    if (GamePlay_Controller::Instance) GamePlay_Controller::Instance->EndGame(true);
}

engine::Routine GamePlay_SpawnEnemies::IEWaves(GamePlay_SpawnEnemies* self) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(7.0f);
    const GeneralUpgradeDatabase* special = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::summonSpecialEnemy);
    if (special && special->activate()) self->GenerateEnemy(self->specialEnemySource.Get());
    for (;;) {
        co_await engine::WaitForSeconds(SpawnWait(self->timeGame(), self->waveDuration, self->wave));
        // The cap is checked after the timed wait. While the field is full the loop stops here, so
        // the wave's end is not tested until an enemy goes.
        co_await engine::WaitUntil([self] { return static_cast<int>(self->enemiesActivate.size()) < self->maxEnemies; });
        self->GenerateEnemy(self->GetEnemy());
        // Wave 2 of 300 seconds ends once the clock passes 600.
        if (self->timeGame() / self->waveDuration <= static_cast<float>(self->wave)) continue;
        if (self->bosses.empty()) {
            // A record without bosses has nothing to fight for after its first wave: the stage
            // ends once that wave's field is cleared, whatever waves the record lists after it.
            co_await IEBosslessEnd(self);
            co_return;
        }
        co_await IEBoss(self);
        // IEBoss has already raised the wave number and, past the last wave, declared victory, so
        // the loop must stop here.
        if (self->wave > self->maxWave) co_return;
    }
}

engine::Routine GamePlay_SpawnEnemies::IEBoss(GamePlay_SpawnEnemies* self) {
    AudioManager::PlaySoundStatic("boss_warning");
    if (self->bossWarning) self->bossWarning->SetActive(true);
    self->bossAction = true;
    // This routine does not switch the warning off itself; it waits for it to go inactive, and
    // passes at once when there is none.
    co_await engine::WaitUntil([self] { return !Live(self->bossWarning.Get()); });
    if (GamePlay_Controller::Instance) GamePlay_Controller::Instance->PlaySoundTrack(true);
    engine::Transform* hero = self->player();
    engine::Vector3 pos = BossPoint(hero ? hero->position() : engine::Vector3{}, engine::Random::Range(0, 360));
    // The clamped point comes back in pos, so the bosses below appear at the fence's centre even
    // when it was moved in from the map's edge.
    if (BossBarrier::Instance) BossBarrier::Instance->ActiveBarrier(true, pos);
    co_await engine::WaitForSeconds(2.0f);
    self->ClearEnemies();
    LightScreen::Action(1.0f);
    co_await engine::WaitForSeconds(4.0f);
    const int count = BossCount(GameSetup::gameMode, GameSetup::gameLevel);
    const std::size_t index = static_cast<std::size_t>(self->wave - 1);
    for (int i = 0; i < count; ++i) {
        // A wave beyond the boss list sends no boss, yet the pauses still run and the fight ends
        // as soon as the field is empty.
        engine::GameObject* boss = index < self->bosses.size() ? PoolingManager::GetObjectPooled(self->bosses[index].Get(), pos) : nullptr;
        if (boss) {
            // Set before InitObject, so the boss is already marked when it initialises. When two
            // are sent, both carry the same mark.
            if (auto* brain = boss->GetComponent<Boss_Controller>()) brain->isLast = self->wave == static_cast<int>(self->bosses.size());
            if (auto* init = boss->GetComponent<ObjectInit>()) init->InitObject();
        }
        co_await engine::WaitForSeconds(5.0f);
    }
    co_await engine::WaitUntil([self] { return self->enemiesActivate.empty(); });
    if (BossBarrier::Instance) BossBarrier::Instance->ActiveBarrier(false, pos);
    self->bossAction = false;
    ++self->wave;
    // With three waves, beating the third boss makes the wave 4 and lands here. Nothing is awaited
    // between clearing bossAction and setting it again, so the run clock gets no chance to move
    // on.
    if (self->wave > self->maxWave) {
        self->bossAction = true;
        if (self->stageClearObj) self->stageClearObj->SetActive(true);
        co_await engine::WaitForSeconds(7.0f);
        self->Victory();
        co_return;
    }
    if (GamePlay_Controller::Instance) GamePlay_Controller::Instance->PlaySoundTrack(false);
}

engine::Routine GamePlay_SpawnEnemies::IEBosslessEnd(GamePlay_SpawnEnemies* self) {
    // The run clock still moves during this wait, so additions that come due join the field and
    // delay the end.
    co_await engine::WaitUntil([self] { return self->enemiesActivate.empty(); });
    // The clear pause counts as no play time, as it does after the last boss.
    self->bossAction = true;
    if (self->stageClearObj) self->stageClearObj->SetActive(true);
    co_await engine::WaitForSeconds(3.0f);
    self->Victory();
}

engine::Routine GamePlay_SpawnEnemies::IEAdditions(GamePlay_SpawnEnemies* self) {
    for (std::size_t i = 0; i < self->enemySpawnAdditions.size(); ++i) {
        // Entries are handled strictly in list order: with times 60 and then 30, both go out after
        // 60. The whole count is spawned at once, without regard to the maxEnemies cap.
        co_await engine::WaitUntil([self, i] { return self->timeGame() > self->enemySpawnAdditions[i].timeSpawn; });
        const EnemySpawnAddition& addition = self->enemySpawnAdditions[i];
        for (int n = 0; n < addition.count; ++n) self->GenerateEnemy(addition.source.Get());
    }
}
