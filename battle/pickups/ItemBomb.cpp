/*
 * Works out one damage figure per blast and deals it to the targets that pass two filters, the
 * physics circle and the camera's rectangle. Blast is static and gets its centre, mask and camera
 * as parameters, so other objects can set it off as well. Shake, flash and sound follow even when
 * nothing is hit.
 */
#include "battle/pickups/ItemBomb.h"

#include <cmath>

#include "battle/camera/CameraManager.h"
#include "battle/camera/CameraVibrate.h"
#include "battle/camera/LightScreen.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "core/audio/AudioManager.h"
#include "core/state/GameSetup.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"

namespace {
constexpr float kRadius = 40.0f;
}

// Stage 1 gives 1500 and each further stage adds half of that; the upgrade then multiplies the
// sum. Stage 3 with 20 percent gives 2 * 1500 * 1.2 = 3600. A missing upgrade table counts as 0
// percent.
float ItemBomb::Damage() {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseBombItem);
    const float percent = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    const float stage = static_cast<float>(GameSetup::stageSelected);
    return (1.0f + 0.5f * (stage - 1.0f)) * 1500.0f * (1.0f + percent / 100.0f);
}

void ItemBomb::Blast(engine::Component& taker, const engine::Vector3& centre, std::uint32_t layerTarget,
                     const engine::Camera* camView) {
    if (camView && engine::Screen::height() > 0) {
        const engine::Vector3 view = camView->transform().position();
        const float halfHeight = camView->orthographicSize();
        // The orthographic size is half the view's height, so the aspect ratio gives the half
        // width: 5 on a 1920 by 1080 screen gives about 8.9.
        const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) /
                                static_cast<float>(engine::Screen::height());
        const float damage = Damage();
        // Collect first: a target that dies under the blast changes the physics world.
        std::vector<engine::Ref<engine::Component>> hit;
        for (engine::Collider2D* col : engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, kRadius, layerTarget)) {
            const engine::Vector3 p = col->transform().position();
            if (std::abs(p.x - view.x) >= halfWidth || std::abs(p.y - view.y) >= halfHeight) continue;
            hit.emplace_back(col);
        }
        for (auto& ref : hit) {
            // Null when an earlier hit of this loop destroyed the collider.
            engine::Component* col = ref.Get();
            IDamageable* damageable = col ? col->GetComponent<IDamageable>() : nullptr;
            if (!damageable) continue;
            Damager damager;
            // Holds the component that set off the blast, not the one being hit.
            damager.taker = &taker;
            damager.damage = damage;
            damageable->TakeDamage(&damager);
        }
    }
    CameraVibrate::Vibrate(2.0f);
    LightScreen::Action(1.0f);
    AudioManager::PlaySoundStatic("explosive_3");
}

void ItemBomb::Start() { camView = CameraManager::GetCamera("main"); }

void ItemBomb::Use() { Blast(*this, transform().position(), layerTarget, camView.Get()); }
