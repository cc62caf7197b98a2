/*
 * Orders a container's children by the value of one member. Values are first placed in rank groups
 * by kind, and only numbers and strings are compared further within their group; the sort then
 * falls back on the key, so the result doesn't depend on the container's own order.
 */
#include "platform/db/ValueOrder.h"

#include <algorithm>

namespace platform::db {
namespace {

int Rank(const Value& v) {
    switch (v.Kind()) {
        case ValueKind::Null: return 0;
        // The two booleans have ranks of their own, so they need no comparison within a rank.
        case ValueKind::Bool: return *v.AsBool() ? 2 : 1;
        case ValueKind::Int:
        case ValueKind::Double: return 3;
        case ValueKind::String: return 4;
        case ValueKind::Object:
        case ValueKind::Array: return 5;
    }
    return 5;
}

template <typename T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const Value& a, const Value& b) {
    // Two integers are compared directly, so large neighbours such as 9007199254740992 and
    // 9007199254740993 aren't rounded together.
    if (a.IsInt() && b.IsInt()) return Sign(*a.AsInt(), *b.AsInt());
    // long double holds every int64 exactly, so mixed comparisons are by value.
    auto wide = [](const Value& v) -> long double {
        if (auto i = v.AsInt()) return static_cast<long double>(*i);
        return static_cast<long double>(*v.AsDouble());
    };
    return Sign(wide(a), wide(b));
}

}  // namespace

int CompareForOrder(const Value& a, const Value& b) {
    const int ra = Rank(a);
    const int rb = Rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 3) return CompareNumbers(a, b);
    if (ra == 4) {
        const int c = a.AsString()->compare(*b.AsString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Nulls tie with each other, and so do containers, whatever they hold.
    return 0;
}

std::vector<std::string> KeysOrderedByChild(const Value& node, std::string_view child) {
    std::vector<std::pair<std::string, const Value*>> entries;
    if (auto* o = node.AsObject()) {
        for (const auto& [k, v] : *o) entries.emplace_back(k, &v);
    } else if (auto* a = node.AsArray()) {
        for (std::size_t i = 0; i < a->size(); ++i) entries.emplace_back(std::to_string(i), &(*a)[i]);
    }
    std::stable_sort(entries.begin(), entries.end(), [child](const auto& x, const auto& y) {
        // A scalar child, or one without the member, gives null here and so sorts first.
        const int c = CompareForOrder((*x.second)[child], (*y.second)[child]);
        if (c != 0) return c < 0;
        // Array indexes are compared as text too, so on a tie "10" comes before "2".
        return x.first < y.first;
    });
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (auto& e : entries) keys.push_back(std::move(e.first));
    return keys;
}

}  // namespace platform::db
