#pragma once
// The player's hero as the content builds it, with every talent weapon, on a stage with the play
// camera "main": a test adds the tables it needs, takes talents through the run state as the
// offer board does, and watches the dummies.
#include <cmath>

#include "content/battle/EffectTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "content/battle/TalentWeaponTemplates.h"
#include "core/tables/TalentDatabase.h"
#include "arsenal/support/ArsenalFixture.h"

namespace arsenaltest {

class TalentFixture : public ArsenalFixture {
protected:
    TalentFixture() {
        content::RegisterEffectTemplates();
        content::RegisterProjectileTemplates();
        content::RegisterTalentWeaponTemplates();
        MainCamera();
    }

    // The hero in play at the origin, a frame later (its weapons have started).
    GameObject& ArmedHero() {
        GameObject& o = HeroObject();
        GameObject::Create("Tank", {.parent = &o.transform()});
        content::AddTalentArsenal(o);
        Begin(o, table);
        hero = &o;
        rt.Step();
        return o;
    }
    void Take(TalentID id, int times = 1) {
        for (int i = 0; i < times; ++i) GamePlay_Data::AddTalent(id);
    }
    template <typename T>
    T* Part() const {
        return hero->GetComponentInChildren<T>(true);
    }
    // A table of that kind and talent, registered; the test fills it before the hero is made.
    template <typename T>
    T& Table(TalentID id, float timeLoad, float timeLife) {
        auto& t = tables.emplace_back(std::make_unique<T>());
        t->talentID = id;
        t->timeLoad = timeLoad;
        t->timeLife = timeLife;
        AddTalentTable(*t);
        return static_cast<T&>(*t);
    }
    static float Dist(const Vector3& a, const Vector3& b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
    static float Total(const HitRecorder& r) {
        float sum = 0.0f;
        for (const auto& h : r.hits) sum += h.damage;
        return sum;
    }

    GameObject* hero = nullptr;
    std::vector<std::unique_ptr<TalentDatabase>> tables;
};

}  // namespace arsenaltest
