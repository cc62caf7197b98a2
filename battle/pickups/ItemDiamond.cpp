/*
 * Pays experience into the run and keeps the count of enabled gems per type. A gem ends in one of
 * two ways: Use pays its boosted experience plus the saved pool and empties the pool, while the
 * timed Hide adds the base amount to the pool. The boost is cached at Start and read again when
 * its talent changes, so a pickup needs no table lookup.
 */
#include "battle/pickups/ItemDiamond.h"

#include <cmath>

#include "battle/run/GamePlay_Data.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/Quaternion2D.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/talents/BoosterExpDatabase.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/time/Random.h"

namespace {
constexpr float kLifeSeconds = 60.0f;
constexpr TalentID kBoosterExp = static_cast<TalentID>(37);
}  // namespace

// The boost applies to the gem's own experience, not to the saved part: 50 percent on 25 with 41
// saved gives 37.5 + 41 = 78.5, which rounds to 78.
int ItemDiamond::Gain(float boostPercentage, int exp, int expSave) {
    const float gain = (1.0f + boostPercentage / 100.0f) * static_cast<float>(exp) + static_cast<float>(expSave);
    return static_cast<int>(std::nearbyint(gain));
}

void ItemDiamond::Start() {
    boosterExps = dynamic_cast<BoosterExpDatabase*>(ResourcesData::GetTalentDatabase(kBoosterExp));
    ReadBoost();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) {
        const TalentID* id = std::any_cast<TalentID>(&argument);
        if (id && *id == kBoosterExp) ReadBoost();
    });
}

void ItemDiamond::ReadBoost() {
    boostPercentage = 0.0f;
    if (!boosterExps) return;
    const int level = GamePlay_Data::GetLevelTalent(kBoosterExp);
    const auto& table = boosterExps->percentageExpsIncrease;
    // Levels count from 1 and the table from 0, so level 3 reads entry 2; level 0 or one past the
    // end leaves the boost at 0.
    if (level >= 1 && level <= static_cast<int>(table.size())) boostPercentage = table[level - 1];
}

void ItemDiamond::OnEnable() {
    // Without the base call a reused gem would still count as picked and ignore the next Pick.
    Item::OnEnable();
    const float angle = static_cast<float>(engine::Random::Range(0, 360));
    for (auto& obj : rotateObjs) {
        if (obj) obj->SetRotation(Quaternion2D::AboutZ(angle));
    }
    GamePlay_Data::AddDiamond(type);
    Invoke("Hide", [this] { Hide(); }, kLifeSeconds);
}

void ItemDiamond::OnDisable() {
    // A gem switched off by anything but its own end (a scene change) must not expire later.
    CancelInvoke("Hide");
    GamePlay_Data::RemoveDiamond(type);
}

void ItemDiamond::Hide() {
    gameObject().SetActive(false);
    GamePlay_Data::SetExpSave(GamePlay_Data::ExpSave() + exp);
}

void ItemDiamond::Use() {
    CancelInvoke("Hide");
    AudioManager::PlaySoundStatic("gold");
    // The pool has to be read before it is cleared below, or the saved experience would be lost.
    const int gain = Gain(boostPercentage, exp, GamePlay_Data::ExpSave());
    GamePlay_Data::SetExp(GamePlay_Data::Exp() + gain);
    GamePlay_Data::SetExpSave(0);
}
