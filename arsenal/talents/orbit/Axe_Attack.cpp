/*
 * The axes come in through Def and are reused for every attack. OnLevel decides how many are
 * active and gives them packet and scale. Attack sets angle and radius back to zero and shows the
 * parent for timeLife, while Update places the axes each frame from those two numbers.
 */
#include "arsenal/talents/orbit/Axe_Attack.h"

#include <cmath>

#include "arsenal/kit/ContactHit.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "engine/time/Time.h"

void Axe::OnTriggerEnter2D(engine::Collider2D& other) {
    ContactHit::Strike(other, damager,
                       {.layerTarget = layerTarget, .hitSource = hitSource, .sound = "saw_hit",
                        .from = TargetPick::HeroPosition(transform()), .force = kPush});
}

// Overridden so that the parent object is shown or hidden together with the flag.
void Axe_Attack::SetActivate(bool value) {
    activate = value;
    if (axeParent) axeParent->SetActive(value);
}

void Axe_Attack::SetCountAxe(int count) {
    countAxe = count;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // A count of 3 leaves indexes 0 to 2 on and switches the rest off.
        if (axes[i]) axes[i]->gameObject().SetActive(static_cast<int>(i) < countAxe);
    }
}

void Axe_Attack::OnLevel(int level) {
    SetActivate(true);
    int count = countAxe;
    Read(database->countAxes, level, count);
    Read(database->sizeAxes, level, size);
    SetCountAxe(count);
    for (const engine::Ref<Axe>& axe : axes) {
        if (!axe) continue;
        axe->damager = damager();
        axe->transform().SetLocalScale(engine::Vector3::one * size);
    }
    ResetAttack();
}

void Axe_Attack::Attack() {
    delta = 0.0f;
    range = 0.0f;
    if (axeParent) axeParent->SetActive(true);
    // Drops a hide still pending from the previous attack, which would otherwise cut this one
    // short.
    CancelInvoke("DeactiveAxe");
    Invoke("DeactiveAxe", [this] { if (axeParent) axeParent->SetActive(false); }, timeLife());
}

void Axe_Attack::Update() {
    const float dt = engine::Time::deltaTime();
    // One speed drives both angle and radius: at 10, half a second gives 5 radians and 5 units.
    delta += speedRotate * dt;
    range += speedRotate * dt;
    for (int i = 0; i < countAxe && i < static_cast<int>(axes.size()); ++i) {
        Axe* axe = axes[static_cast<std::size_t>(i)].Get();
        if (!axe) continue;
        // The ring offset is in degrees and delta in radians, so the offset is converted before
        // the two are added.
        const float angle = delta + VolleyAngles::Radians(static_cast<float>(VolleyAngles::Ring(i, countAxe)));
        axe->transform().SetLocalPosition(engine::Vector3(range * std::cos(angle), range * std::sin(angle), 0.0f));
    }
}
