#pragma once
// One request-and-answer exchange over TCP, on a short-lived thread, bounded in every step:
// connect, each read, and the whole exchange.
#include "platform/task/MainThreadQueue.h"
#include "platform/task/Task.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct TcpRequest {
    std::string host;
    int port = 0;
    std::string send;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds readTimeout{10000};
    std::chrono::milliseconds deadline{15000};
    std::size_t maxBytes = 64 * 1024;
};

enum class TcpStatus { Ok, Network, Timeout, TooLarge };

struct TcpReply {
    TcpStatus status = TcpStatus::Network;
    std::string bytes;   // what arrived until the peer closed (Ok)
    std::string detail;  // why it failed
};

const char* ToText(TcpStatus status);

class TcpClient {
public:
    using DoneFn = std::function<void(TcpReply)>;

    // Answers are posted to `queue` and run when it is drained.
    explicit TcpClient(MainThreadQueue& queue);
    // Waits briefly for exchanges still running, then leaves them to finish on their own; their
    // answers are dropped.
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // `onDone` runs once, from the queue, never inside this call.
    void Start(TcpRequest request, DoneFn onDone);
    // Completes with the reply when it is Ok, faults with "<status>: <detail>" otherwise.
    Task<TcpReply> Exchange(TcpRequest request);
    // Runs the exchange and waits, at most `wait`, on the calling thread.
    static TcpReply ExchangeBlocking(const TcpRequest& request, std::chrono::milliseconds wait);

    // From the per-frame pump: name resolution can't be interrupted, so an exchange past its
    // deadline is answered Timeout here even while its thread still resolves.
    void CheckDeadlines();

    // Runs the exchange on the calling thread.
    static TcpReply Run(const TcpRequest& request);

private:
    struct Shared;
    struct Pending;
    std::shared_ptr<Shared> shared_;
    std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace platform
