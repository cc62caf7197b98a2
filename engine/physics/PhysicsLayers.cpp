/*
 * Stores layer names and a collision matrix with one 32-bit row per layer, and fills both from
 * JSON. FromJson starts with a full matrix, places the names first, then clears the ignored pairs,
 * which it can look up only once the names are in. Text without a usable "layers" array fails as a
 * whole, while a bad entry is skipped and the rest still loads. Layer numbers outside the range
 * are harmless to the accessors: reads give an empty name, false or 0, and writes are dropped.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Name returns a reference, so its answer for a bad layer must outlive the call.
const std::string kNoName;
}

PhysicsLayerTable::PhysicsLayerTable() {
    names_[0] = "Default";
    collides_.fill(0xFFFFFFFFu);
}

const std::string& PhysicsLayerTable::Name(int layer) const {
    return IsValidLayer(layer) ? names_[layer] : kNoName;
}

int PhysicsLayerTable::Find(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

void PhysicsLayerTable::SetName(int layer, std::string name) {
    if (IsValidLayer(layer)) names_[layer] = std::move(name);
}

bool PhysicsLayerTable::Collides(int a, int b) const {
    if (!IsValidLayer(a) || !IsValidLayer(b)) return false;
    return (collides_[a] >> b) & 1u;
}

void PhysicsLayerTable::SetCollides(int a, int b, bool collide) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) return;
    // The matrix is symmetric: a pair either touches or it does not, whichever side asks.
    if (collide) {
        // Both rows are written because Collides reads just the row of its first argument. For
        // layers 2 and 5, bit 5 of row 2 and bit 2 of row 5 change together.
        collides_[a] |= 1u << b;
        collides_[b] |= 1u << a;
    } else {
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
    }
}

std::uint32_t PhysicsLayerTable::CollisionMask(int layer) const {
    return IsValidLayer(layer) ? collides_[layer] : 0u;
}

std::optional<PhysicsLayerTable> PhysicsLayerTable::FromJson(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogError("physics layers '{}': not a JSON object", source);
        return std::nullopt;
    }
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) {
        LogError("physics layers '{}': \"layers\" must be an array of names", source);
        return std::nullopt;
    }

    PhysicsLayerTable table;
    // Removes the constructor's "Default", so that names come from the text alone; the matrix
    // stays full.
    table.names_.fill({});
    if (layers->size() > kLayerCount) {
        LogError("physics layers '{}': {} layers listed, only the first {} are used", source, layers->size(),
                 kLayerCount);
    }
    // The position in the array is the layer number, and skipped or empty entries still use up
    // theirs: ["Default", "", "Enemy"] puts "Enemy" on layer 2.
    for (int i = 0; i < kLayerCount && i < static_cast<int>(layers->size()); ++i) {
        const auto& entry = (*layers)[i];
        if (!entry.is_string()) {
            LogWarning("physics layers '{}': layer {} is not a name, left unnamed", source, i);
            continue;
        }
        std::string name = entry.get<std::string>();
        // Later slots are still empty, so Find sees earlier entries only and the first use of a
        // name wins.
        if (!name.empty() && table.Find(name) >= 0) {
            LogWarning("physics layers '{}': '{}' named twice, layer {} left unnamed", source, name, i);
            continue;
        }
        table.names_[i] = std::move(name);
    }

    const auto ignore = doc.find("ignore");
    if (ignore != doc.end()) {
        if (!ignore->is_array()) {
            LogWarning("physics layers '{}': \"ignore\" must be an array of name pairs; every layer touches", source);
            return table;
        }
        for (const auto& pair : *ignore) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                LogWarning("physics layers '{}': ignore entry {} is not a pair of names, skipped", source,
                           pair.dump());
                continue;
            }
            int a = table.Find(pair[0].get<std::string>());
            int b = table.Find(pair[1].get<std::string>());
            // An empty string in a pair lands here too, as Find gives -1 for it.
            if (a < 0 || b < 0) {
                LogWarning("physics layers '{}': ignore entry {} names an unknown layer, skipped", source,
                           pair.dump());
                continue;
            }
            // Naming the same layer twice is valid and stops that layer's members from touching
            // one another.
            table.SetCollides(a, b, false);
        }
    }
    return table;
}

}  // namespace engine
