#pragma once
// Kanika's own circling lasers (kanikaLaserVortex): like the shared vortex they start at the
// level's full distance on every attack and close in on the hero over 2 seconds while turning,
// but their number grows with the level and each keeps the packet rolled when the level came.
#include <vector>

#include "arsenal/talents/orbit/LaserVortex_Attack.h"
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/KanikaVortexLaserDatabase.h"
#include "engine/object/Ref.h"

class Kanika_VortexLaser_Attack : public TalentWeapon<KanikaVortexLaserDatabase, TalentID::kanikaLaserVortex> {
public:
    struct Def {
        engine::GameObject* laserVortexParent = nullptr;
        std::vector<LaserVortex*> laserVortexs;
        float speedRotate = 10.0f;
    };
    void Apply(const Def& def) {
        laserVortexParent = def.laserVortexParent;
        laserVortexs.assign(def.laserVortexs.begin(), def.laserVortexs.end());
        speedRotate = def.speedRotate;
    }

    engine::Ref<engine::GameObject> laserVortexParent;
    std::vector<engine::Ref<LaserVortex>> laserVortexs;
    float speedRotate = 10.0f;
    float size = 1.0f;
    float rangeMax = 0.0f;
    float ratioDamage = 1.0f;
    float delta = 0.0f;
    float range = 0.0f;

    int CountLaserVortex() const { return countLaserVortex_; }
    void SetCountLaserVortex(int count);
    bool Activate() const { return activate; }

    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;
    void Start() override;
    void Update() override;

protected:
    void OnLevel(int level) override;
    void SetActivate(bool value) override;

private:
    int countLaserVortex_ = 0;
};
