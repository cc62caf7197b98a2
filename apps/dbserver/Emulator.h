#pragma once
// The loopback hosted-database emulator: the REST protocol the client speaks, served from the same
// TreeStore as the embedded backend, plus test hooks for faults, barriers and a request log.
#include "WriteRules.h"

#include "platform/db/TreeStore.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace dbserver {

struct EmulatorOptions {
    bool testHooks = false;
    std::size_t maxBody = 16u << 20;
    std::optional<WriteRules> rules;
    std::string requestLogFile;  // empty: in memory only
};

class Emulator {
public:
    Emulator(std::shared_ptr<platform::db::TreeStore> store, EmulatorOptions options);
    ~Emulator();

    void Install(httplib::Server& server);
    // Lets every held request go (barriers, hangs), e.g. before the server stops.
    void ReleaseAll();

private:
    struct Fault {
        std::string method, path, prefix, action;
        int count = 1;
        int status = 500;
        int delayMs = 0;
    };
    struct Barrier {
        std::string method, path;
        int parties = 2;
        int arrived = 0;
        bool released = false;
        std::chrono::steady_clock::time_point expires;
        int nextTurn = 0;
    };
    struct LogEntry {
        std::uint64_t seq;
        std::string method, path, query, ifMatch;
        int status;
        long long ms;
        platform::db::Value Json() const;
    };
    struct Target;

    void Handle(const httplib::Request& req, httplib::Response& res);
    void HandleHook(const httplib::Request& req, httplib::Response& res, const std::string& hook);
    void HandleData(const httplib::Request& req, httplib::Response& res, const Target& target,
                    const std::optional<Fault>& fault);
    std::optional<Fault> TakeFault(const std::string& method, const std::string& node);
    // Holds the request at a matching barrier; returns its place in the release order.
    std::shared_ptr<Barrier> WaitAtBarrier(const std::string& method, const std::string& node, int& turn);
    // Lets a barrier's requests go (hookMutex_ held); they take the lock before any later request.
    void LetGo(const std::shared_ptr<Barrier>& barrier);
    void Hang();
    void Record(LogEntry entry);

    std::shared_ptr<platform::db::TreeStore> store_;
    EmulatorOptions options_;

    std::mutex dataMutex_;  // one request at a time touches the tree

    std::mutex hookMutex_;
    std::condition_variable hookWake_;
    std::vector<Fault> faults_;
    std::vector<std::shared_ptr<Barrier>> barriers_;
    // Released barrier requests that haven't taken the data lock yet. Until they all have, no
    // other request may: a client whose held read was answered first could otherwise slip its
    // next request in ahead of the others' reads, and they would no longer see the same tree.
    int releasedAhead_ = 0;
    std::uint64_t releaseGeneration_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::vector<LogEntry> log_;
    std::ofstream logFile_;
};

}  // namespace dbserver
