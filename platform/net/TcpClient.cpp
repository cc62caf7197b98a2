/*
 * Sends a request over TCP and collects the answer until the peer closes the connection. Run does
 * the whole exchange on the calling thread; Start and ExchangeBlocking each put it on a detached
 * thread, the first posting the reply to the queue, the second waiting for it in a shared slot.
 * For Start, the posted reply and CheckDeadlines compete to answer: the first sets the answered
 * flag and the other then does nothing. The owner therefore has to keep calling CheckDeadlines and
 * draining the queue, both on one thread.
 */
#include "platform/net/TcpClient.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Closes the descriptor on every way out of an attempt, including the continue to the next
// address. Copying is deleted because two owners would close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// The time left until `end`, limited to `cap`. With 40 ms left and a cap of 5000 it gives 40; past
// the end it gives 0, since a negative time-out would make poll wait without limit.
int MillisUntil(Clock::time_point end, std::chrono::milliseconds cap) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left > cap) left = cap;
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

TcpReply Failure(TcpStatus status, std::string detail) { return TcpReply{status, {}, std::move(detail)}; }

}  // namespace

const char* ToText(TcpStatus status) {
    switch (status) {
        case TcpStatus::Ok: return "Ok";
        case TcpStatus::Network: return "Network";
        case TcpStatus::Timeout: return "Timeout";
        case TcpStatus::TooLarge: return "TooLarge";
    }
    return "?";
}

// Tries the resolved addresses in order until one connects. From then on a failure is final: the
// request may already have been sent in part, so no further address is tried.
TcpReply TcpClient::Run(const TcpRequest& request) {
    const auto end = Clock::now() + request.deadline;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string port = std::to_string(request.port);
    if (request.host.empty() || request.port <= 0 || request.port > 65535) {
        return Failure(TcpStatus::Network, "no host or port");
    }
    int gai = ::getaddrinfo(request.host.c_str(), port.c_str(), &hints, &found);
    if (gai != 0) return Failure(TcpStatus::Network, std::string("cannot resolve the host: ") + gai_strerror(gai));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    // getaddrinfo takes no time-out, so the deadline can only be checked once it returns.
    if (Clock::now() >= end) return Failure(TcpStatus::Timeout, "deadline passed while resolving");

    std::string lastError = "no address";
    bool timedOut = false;
    for (addrinfo* a = addresses.get(); a; a = a->ai_next) {
        // Non-blocking, so connect returns at once with EINPROGRESS and the poll below can bound
        // the wait.
        Socket sock(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (sock.get() < 0) {
            lastError = std::strerror(errno);
            continue;
        }
        if (::connect(sock.get(), a->ai_addr, a->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) {
                lastError = std::string("connect: ") + std::strerror(errno);
                continue;
            }
            pollfd p{sock.get(), POLLOUT, 0};
            int ready = ::poll(&p, 1, MillisUntil(end, request.connectTimeout));
            if (ready <= 0) {
                lastError = "connect timed out";
                timedOut = true;
                continue;
            }
            // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded
            // or, for example, was refused.
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(sock.get(), SOL_SOCKET, SO_ERROR, &err, &len);
            if (err != 0) {
                lastError = std::string("connect: ") + std::strerror(err);
                continue;
            }
        }

        std::string_view out = request.send;
        while (!out.empty()) {
            pollfd p{sock.get(), POLLOUT, 0};
            if (::poll(&p, 1, MillisUntil(end, request.readTimeout)) <= 0) {
                return Failure(TcpStatus::Timeout, "send timed out");
            }
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an EPIPE error instead of a SIGPIPE, which by default ends the process.
            ssize_t n = ::send(sock.get(), out.data(), out.size(), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                return Failure(TcpStatus::Network, std::string("send: ") + std::strerror(errno));
            }
            out.remove_prefix(static_cast<std::size_t>(n));
        }

        std::string bytes;
        char buffer[4096];
        for (;;) {
            // Checked on each round because every arrival renews the read time-out: a peer sending
            // one byte now and then would otherwise hold the exchange open past its deadline.
            if (Clock::now() >= end) return Failure(TcpStatus::Timeout, "deadline passed while reading");
            pollfd p{sock.get(), POLLIN, 0};
            int ready = ::poll(&p, 1, MillisUntil(end, request.readTimeout));
            if (ready < 0) {
                if (errno == EINTR) continue;
                return Failure(TcpStatus::Network, std::string("poll: ") + std::strerror(errno));
            }
            if (ready == 0) return Failure(TcpStatus::Timeout, "no data within the read time-out");
            ssize_t n = ::recv(sock.get(), buffer, sizeof buffer, 0);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                return Failure(TcpStatus::Network, std::string("read: ") + std::strerror(errno));
            }
            // The peer's close is the only end mark. A server that answers but keeps the
            // connection open ends in Timeout, and the bytes read so far are dropped.
            if (n == 0) return TcpReply{TcpStatus::Ok, std::move(bytes), {}};
            bytes.append(buffer, static_cast<std::size_t>(n));
            // Tested after appending, so an answer of exactly maxBytes is still Ok, and the string
            // exceeds the limit by at most one buffer.
            if (bytes.size() > request.maxBytes) {
                return Failure(TcpStatus::TooLarge, "answer over " + std::to_string(request.maxBytes) + " bytes");
            }
        }
    }
    // One address that timed out makes the result Timeout even if a later one was refused; the
    // detail is that of the last failure.
    return Failure(timedOut ? TcpStatus::Timeout : TcpStatus::Network, lastError);
}

// What a running exchange shares with its owner: the queue to answer through, as long as the
// owner lives.
struct TcpClient::Shared {
    // Guards both `queue` and `running`, which the exchange threads and the destructor use.
    std::mutex mutex;
    MainThreadQueue* queue = nullptr;
    std::condition_variable finished;
    int running = 0;
};

// `answered` has no lock: the posted reply and CheckDeadlines both read and set it, so they must
// run on the same thread.
struct TcpClient::Pending {
    Clock::time_point deadline;
    DoneFn onDone;
    bool answered = false;
};

TcpClient::TcpClient(MainThreadQueue& queue) : shared_(std::make_shared<Shared>()) { shared_->queue = &queue; }

TcpClient::~TcpClient() {
    std::unique_lock lock(shared_->mutex);
    shared_->finished.wait_for(lock, std::chrono::milliseconds(500), [&] { return shared_->running == 0; });
    // Cleared under the mutex, so a thread that finishes later finds null and drops its reply. The
    // threads hold Shared by shared_ptr, so it outlives this object for them.
    shared_->queue = nullptr;
}

void TcpClient::Start(TcpRequest request, DoneFn onDone) {
    auto pending = std::make_shared<Pending>();
    pending->deadline = Clock::now() + request.deadline;
    pending->onDone = std::move(onDone);
    pending_.push_back(pending);
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->running;
    }
    std::thread([shared = shared_, pending, request = std::move(request)]() mutable {
        TcpReply reply = Run(request);
        // Held across the Post: the destructor needs the same mutex to clear the pointer, so it
        // cannot finish between the test and the call.
        std::lock_guard lock(shared->mutex);
        if (shared->queue) {
            shared->queue->Post([pending, reply = std::move(reply)]() mutable {
                if (pending->answered) return;
                pending->answered = true;
                pending->onDone(std::move(reply));
            });
        }
        --shared->running;
        shared->finished.notify_all();
    }).detach();
}

Task<TcpReply> TcpClient::Exchange(TcpRequest request) {
    TaskSource<TcpReply> source;
    Task<TcpReply> task = source.GetTask();
    Start(std::move(request), [source](TcpReply reply) mutable {
        if (reply.status == TcpStatus::Ok) {
            source.Complete(std::move(reply));
        } else {
            source.Fault(std::string(ToText(reply.status)) + ": " + reply.detail);
        }
    });
    return task;
}

void TcpClient::CheckDeadlines() {
    auto now = Clock::now();
    // Copy: an answer may start another exchange.
    auto pending = pending_;
    for (auto& p : pending) {
        if (!p->answered && now >= p->deadline) {
            // Set before the callback, so a nested CheckDeadlines call cannot answer the same
            // exchange twice.
            p->answered = true;
            p->onDone(Failure(TcpStatus::Timeout, "deadline passed"));
        }
    }
    // Also removes the exchanges that the queue has answered; nothing else shrinks this list.
    std::erase_if(pending_, [](const auto& p) { return p->answered; });
}

TcpReply TcpClient::ExchangeBlocking(const TcpRequest& request, std::chrono::milliseconds wait) {
    struct Slot {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<TcpReply> reply;
    };
    // Shared with the thread, and the request is copied into it, because the thread may still be
    // running after the wait has given up and this call has returned.
    auto slot = std::make_shared<Slot>();
    std::thread([slot, request] {
        TcpReply reply = Run(request);
        std::lock_guard lock(slot->mutex);
        slot->reply = std::move(reply);
        slot->ready.notify_all();
    }).detach();
    std::unique_lock lock(slot->mutex);
    if (!slot->ready.wait_for(lock, wait, [&] { return slot->reply.has_value(); })) {
        return Failure(TcpStatus::Timeout, "no answer within " + std::to_string(wait.count()) + " ms");
    }
    return std::move(*slot->reply);
}

}  // namespace platform
