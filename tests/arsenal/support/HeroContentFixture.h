#pragma once
// A hero as the content builds him, from the game's own tables and templates: the registry read
// from the content, every battle template registered, pools, the play camera "main" and the run.
// Crits are switched off so every packet is its plain damage.
#include <gtest/gtest.h>

#include "arsenal/support/ArsenalFixture.h"
#include "battle/camera/CameraManager.h"
#include "battle/run/GamePlay_Data.h"
#include "content/battle/BattleContent.h"
#include "core/pools/PoolingManager.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace arsenaltest {

class HeroContentFixture : public statetest::StateFixture {
protected:
    HeroContentFixture() {
        statetest::UseGameRegistry();
        Templates::Clear();
        content::RegisterBattleContent();
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.id = {}, .orthographicSize = 5});
        view.AddComponent<CameraManager>({.id = "main"});
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
        EquipmentValues::current.percentageCrit = -3;
    }
    ~HeroContentFixture() override {
        EquipmentValues::current = {};
        Templates::Clear();
    }

    // The hero of that id from its table's own template, taken into play.
    GameObject& MakeHero(HeroID id) {
        table = ResourcesData::GetHeroDatabase(id);
        EXPECT_TRUE(table);
        GameObject& hero = Instantiate(table->source.Get());
        hero.GetComponent<Hero_Data>()->database = table;
        hero.GetComponent<ObjectInit>()->InitObject();
        return hero;
    }
    HitRecorder& Enemy(Vector3 at) {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        return o.AddComponent<HitRecorder>();
    }
    template <typename T>
    static const T* Talent(TalentID id) {
        return dynamic_cast<const T*>(ResourcesData::GetTalentDatabase(id));
    }
    void Frames(int n) { rt.Step(n); }
    void Seconds(float s) { rt.Step(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Runtime rt;
    HeroDatabase* table = nullptr;
};

}  // namespace arsenaltest
