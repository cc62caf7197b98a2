#include "arsenal/heroes/andor/Andor_TakeDamage.h"

#include "arsenal/heroes/andor/Andor_Skill.h"
#include "engine/object/GameObject.h"

void Andor_TakeDamage::Awake() {
    Hero_TakeDamage::Awake();
    skill = GetComponent<Andor_Skill>();
}

void Andor_TakeDamage::TakeDamage(Damager* damager) {
    // Looked up again here: the skill may be added to the hero after its intake.
    if (!skill) skill = GetComponent<Andor_Skill>();
    if (skill && skill->IsSkilling()) return;
    Hero_TakeDamage::TakeDamage(damager);
}
