/*
 * Builds a Snapshot, deriving exists and json before the value is moved away.
 */
#include "platform/db/Snapshot.h"

#include "platform/db/ValueJson.h"

namespace platform::db {

Snapshot Snapshot::Of(Value value) {
    Snapshot s;
    s.exists = !value.IsNull();
    s.json = CanonicalJson(value);
    s.value = std::move(value);
    return s;
}

}  // namespace platform::db
