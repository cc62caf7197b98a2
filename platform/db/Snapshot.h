#pragma once
#include "platform/db/Value.h"

#include <string>

namespace platform::db {

// A node as read: `json` is the canonical text ("null" when absent), identical on every backend,
// so callers and tests can compare it byte for byte.
struct Snapshot {
    bool exists = false;
    Value value;
    std::string json = "null";

    static Snapshot Of(Value value);
};

}  // namespace platform::db
