/*
 * Implements the parts of a component that reach its object or the Lifecycle, and fills the tables
 * that ComponentCast reads. A released handle takes a layout hold on the object, and the
 * destructor gives it back.
 */
#include "engine/object/Component.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

Component::~Component() {
    if (holdsLayout_ && gameObject_) gameObject_->ReleaseLayoutHold();
}

void Component::OnHandleReleased() {
    // The flag limits a component to one hold however often this runs, which keeps the object's
    // count balanced with the destructor.
    if (holdsLayout_ || !gameObject_) return;
    holdsLayout_ = true;
    gameObject_->HoldLayout();
}

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool on) {
    if (isTransform_ || enabled_ == on) return;
    // Stored before the notification, so that code run by EnabledChanged already reads the new
    // value.
    enabled_ = on;
    if (gameObject_) Lifecycle::Current().EnabledChanged(*this);
}

namespace detail {

uint32_t NextComponentTypeId() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void RememberCast(CastTable& table, const Component& c, const ComponentType& type, const void* result) {
    // A record that does not name the object's own type would give its table row to the wrong
    // objects; such a component is simply never remembered.
    if (!type.info || type.id == UINT32_MAX || typeid(c) != *type.info) return;
    int32_t offset = kCastFails;
    if (result) {
        const auto delta = static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(result) -
                                                      reinterpret_cast<std::uintptr_t>(&c));
        // The two lowest values are the unknown and fails marks, so a distance that meets them or
        // overflows 32 bits is left to dynamic_cast.
        if (delta <= kCastFails || delta > INT32_MAX) return;
        offset = static_cast<int32_t>(delta);
    }
    if (type.id >= table.size) {
        // Id 40 on an empty table grows 16, 32, 64.
        uint32_t size = table.size ? table.size : 16;
        while (size <= type.id) size *= 2;
        auto* grown = static_cast<int32_t*>(std::realloc(table.offsets, size * sizeof(int32_t)));
        // A failed realloc leaves the old block and size valid; only this answer goes
        // unremembered.
        if (!grown) return;
        for (uint32_t i = table.size; i < size; ++i) grown[i] = kCastUnknown;
        table.offsets = grown;
        table.size = size;
    }
    table.offsets[type.id] = offset;
}

}  // namespace detail

}  // namespace engine
