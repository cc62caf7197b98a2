#pragma once
// The REST protocol of hosted JSON-tree databases: GET/PUT/DELETE on path.json, entity-tag
// conditional writes for transactions, orderBy/limitToLast queries. Plain http only to a loopback
// literal (the emulator); https with certificate checks everywhere else.
#include "platform/db/DbBackend.h"
#include "platform/db/DbConfig.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace platform::db {

class RestBackend : public DbBackend {
public:
    // None, with `why` set, when db.url is not an allowed base address.
    static std::unique_ptr<RestBackend> Create(const DbConfig& config, std::string& why);
    ~RestBackend() override;

    ReadResult Read(const Path& path) override;
    ReadResult Query(const Path& path, const QueryOptions& options) override;
    WriteResult Write(const Path& path, const Value& value) override;
    TxnResult Transact(const Path& path, const TxnFunction& function) override;
    void Interrupt() override;

    struct Exchange;

private:
    using Clock = std::chrono::steady_clock;
    RestBackend(const DbConfig& config, std::string origin, std::string basePath);

    Exchange Send(const std::string& method, const std::string& target, const std::string* body,
                  bool wantEtag, const std::string& ifMatch, Clock::time_point deadline);
    ReadResult Get(const Path& path, const std::string& query);
    std::string Target(const Path& path, const std::string& query) const;
    std::string LogTarget(const Path& path, const std::string& query) const;

    DbConfig config_;
    std::string origin_;    // scheme://host:port
    std::string basePath_;  // path prefix of db.url, no trailing '/'
    std::unique_ptr<httplib::Client> client_;
    std::atomic<bool> interrupted_{false};
};

}  // namespace platform::db
