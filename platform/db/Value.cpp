/*
 * Looks inside a value without inserting anything: a wrong kind gives an empty optional and a
 * missing member a null value, so lookups can be chained through absent nodes.
 */
#include "platform/db/Value.h"

#include <charconv>

namespace platform::db {

std::optional<bool> Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Value::AsInt() const {
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    return std::nullopt;
}

std::optional<double> Value::AsDouble() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return std::nullopt;
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the reference handed back on a miss stays valid after the call.
    static const Value null;
    if (auto* o = AsObject()) {
        auto it = o->find(key);
        return it == o->end() ? null : it->second;
    }
    if (auto* a = AsArray()) {
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be the number: "1x" stops early and gives null, while "01" finds
        // element 1.
        if (ec == std::errc{} && end == key.data() + key.size() && index < a->size()) return (*a)[index];
    }
    return null;
}

}  // namespace platform::db
