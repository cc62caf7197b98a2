#pragma once
// The order queries use for children: those without the ordering child first, then false, true,
// numbers ascending (integers and doubles compared by value), strings in byte order, containers;
// ties go by key.
#include "platform/db/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

// Negative, zero or positive as a orders before, with or after b.
int CompareForOrder(const Value& a, const Value& b);

// The children of a container node, ascending by their member `child` and then by key. A scalar
// or absent node has no children.
std::vector<std::string> KeysOrderedByChild(const Value& node, std::string_view child);

}  // namespace platform::db
