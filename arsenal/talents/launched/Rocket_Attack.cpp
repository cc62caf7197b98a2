/*
 * Attack starts a coroutine that takes rockets from the pool, loads each one and fires it. Fire
 * starts the rocket's own coroutine, which waits, sends the rocket off and then waits out its
 * life. Arrival and end of life both call Explosive, and exploded_ lets only the first call of a
 * flight through. Damage comes in two ways: by touch through the trigger, and by the area hit at
 * the end.
 */
#include "arsenal/talents/launched/Rocket_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/Quaternion2D.h"
#include "core/pools/PoolingManager.h"

void Rocket::Awake() { pointerMovement = GetComponent<PointerMovement>(); }

engine::Vector2 Rocket::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void Rocket::Fire(const engine::Vector3& direction) {
    *exploded_ = false;
    transform().SetRotation(Quaternion2D::FromToRotation(engine::Vector2::right, {direction.x, direction.y}));
    // Placed after the turn and from the rocket's position, so the offset is 0.25 right and 0.25
    // down whatever the heading.
    if (shadow) shadow->transform().SetPosition(transform().position() + engine::Vector3(0.25f, -0.25f, 0.0f));
    StartCoroutine(IEFly(this, direction));
}

engine::Routine Rocket::IEFly(Rocket* self, engine::Vector3 direction) {
    co_await engine::WaitForSeconds(kSit);
    if (PointerMovement* mover = self->pointerMovement.Get()) {
        mover->SetDestination(self->transform().position() + direction * kFlight, [self] { self->Explosive(); });
    }
    // Life is counted from take-off: with a timeLife of 3 the rocket blows up 4 seconds after
    // Fire, unless it arrives sooner.
    co_await engine::WaitForSeconds(self->timeLife);
    self->Explosive();
}

void Rocket::Explosive() {
    // Turns away the later of the two calls, and any call on a rocket that is already switched
    // off.
    if (*exploded_ || !gameObject().activeInHierarchy()) return;
    *exploded_ = true;
    AreaHit::Shared(*this, damager);
    // Ends the movement when life runs out before the whole distance is flown.
    if (pointerMovement) pointerMovement->Stop();
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        blast->transform().SetLocalScale(engine::Vector3::one * kBlast);
    }
    gameObject().SetActive(false);
}

void Rocket::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!*exploded_) ProjectileHit::Hit(other, layerTarget, damager);
}

void Rocket_Attack::OnLevel(int level) {
    SetActivate(true);
    super = level > 5;
    Read(database->countRockets, level, countRocket);
    Read(database->sizes, level, size);
    Read(database->ratioDamages, level, ratioDamage);
    ResetAttack();
}

void Rocket_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine Rocket_Attack::IEVolley(Rocket_Attack* self) {
    // The template is copied once, so a volley begun with normal rockets keeps them even if level
    // 6 arrives midway; count, size and damage are read again for each rocket.
    const engine::TemplateRef source = self->super ? self->rocketSourceSuper : self->rocketSourceNormal;
    for (int i = 0; i < self->countRocket; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(source, self->transform().position());
        Rocket* rocket = o ? o->GetComponent<Rocket>() : nullptr;
        if (!rocket) {
            engine::LogError("the rocket template has no Rocket; the volley stops");
            co_return;
        }
        o->transform().SetLocalScale(engine::Vector3::one * self->size);
        rocket->damager = self->damager();
        rocket->timeLife = self->timeLife();
        rocket->Fire(VolleyAngles::Direction(static_cast<float>(VolleyAngles::RandomDegree())));
        co_await engine::WaitForSeconds(kGap);
    }
}
