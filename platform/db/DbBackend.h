#pragma once
// What a DbClient's worker runs requests against. Calls come from that one worker thread, one at a
// time and in start order; paths, query options and written values have been checked before.
#include "platform/db/DbTypes.h"
#include "platform/db/Path.h"

#include <string>

namespace platform::db {

class DbBackend {
public:
    virtual ~DbBackend() = default;

    virtual ReadResult Read(const Path& path) = 0;
    virtual ReadResult Query(const Path& path, const QueryOptions& options) = 0;
    // A value that normalises to null removes the node.
    virtual WriteResult Write(const Path& path, const Value& value) = 0;
    virtual TxnResult Transact(const Path& path, const TxnFunction& function) = 0;

    // Whether the pump may wait for answers so each lands exactly one frame after its request.
    virtual bool Deterministic() const { return false; }
    // From any thread, while the client shuts down: end the request in progress soon.
    virtual void Interrupt() {}
};

// Runs a transaction function as both backends must: an exception or an invalid result writes
// nothing and gives InvalidValue; the result says whether anything would change.
struct TxnStep {
    enum class Kind { Write, NoChange, Failed } kind = Kind::NoChange;
    Value next;
    std::string detail;
};
TxnStep RunTxnFunction(const TxnFunction& function, const Value& current);

}  // namespace platform::db
