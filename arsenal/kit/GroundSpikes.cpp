/*
 * Fire freezes the radius before the wait, while the centre and the packet are read after it, from
 * wherever the object then stands.
 */
#include "arsenal/kit/GroundSpikes.h"

#include "arsenal/kit/AreaHit.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 GroundSpikes::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void GroundSpikes::Fire() {
    cacheRange = Range * 2.0f;
    StartCoroutine(IEHit(this));
}

engine::Routine GroundSpikes::IEHit(GroundSpikes* self) {
    co_await engine::WaitForSeconds(kDelay);
    AreaHit::Shared(*self, self->damager);
}
