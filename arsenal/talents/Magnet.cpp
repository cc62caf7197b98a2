/*
 * Keeps one circle collider's radius in step with the magnet talent and passes this object's
 * transform to each pickup that enters it. Awake finds the collider and table, Start subscribes
 * and sets the base radius, and later talent changes go through the same SetRange.
 */
#include "arsenal/talents/Magnet.h"

#include "battle/damage/IPick.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/talents/MagnetDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Magnet::Awake() {
    col = GetComponent<engine::CircleCollider2D>();
    if (!col) engine::LogError("magnet '{}' has no circle collider; it collects nothing", gameObject().name);
    database = dynamic_cast<const MagnetDatabase*>(ResourcesData::GetTalentDatabase(TalentID::magnet));
}

void Magnet::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnTalentChanged(argument); });
    SetRange(kBaseRange);
}

// range_ is stored even with no collider, so Range() reports the wanted radius.
void Magnet::SetRange(float value) {
    range_ = value;
    if (col) col->SetRadius(value);
}

void Magnet::OnTalentChanged(const std::any& argument) {
    const auto* id = std::any_cast<TalentID>(&argument);
    if (!id || *id != TalentID::magnet) return;
    if (!database) {
        engine::LogError("the magnet talent has no MagnetDatabase table; the pickup radius stays {}", range_);
        return;
    }
    const int level = GamePlay_Data::GetLevelTalent(TalentID::magnet);
    const int index = level - 1;
    // Level 1 reads ranges[0]; level 0 gives index -1 and, like a level past the table's end,
    // keeps the current radius.
    if (index < 0 || static_cast<std::size_t>(index) >= database->ranges.size()) {
        engine::LogError("the magnet table has no range for level {}", level);
        return;
    }
    SetRange(database->ranges[static_cast<std::size_t>(index)]);
}

void Magnet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* pick = other.gameObject().GetComponent<IPick>()) pick->Pick(transform());
}
