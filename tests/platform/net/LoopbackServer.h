#pragma once
// A one-thread TCP server on 127.0.0.1 with an ephemeral port, answering each connection with a
// scripted behaviour. It stops by itself: accepts are polled, and held connections close when
// the server is destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

class LoopbackServer {
public:
    // `serve` gets each accepted socket and a stop flag; the socket closes when it returns.
    using Serve = std::function<void(int fd, const std::atomic<bool>& stop)>;

    // Bounded: a forgotten server stops after `lifetime`.
    explicit LoopbackServer(Serve serve, std::chrono::seconds lifetime = std::chrono::minutes(1))
        : serve_(std::move(serve)), lifetime_(lifetime) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    int Port() const { return port_; }
    int Accepted() const { return accepted_; }

    // Answers with `text` and closes.
    static Serve Says(std::string text) {
        return [text](int fd, const std::atomic<bool>&) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); };
    }
    // Accepts and holds the connection open, silent, until the server stops.
    static Serve Silent() {
        return [](int, const std::atomic<bool>& stop) {
            while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
    }

private:
    void Loop() {
        auto until = std::chrono::steady_clock::now() + lifetime_;
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            serve_(fd, stop_);
            ::close(fd);
        }
    }

    Serve serve_;
    std::chrono::seconds lifetime_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

}  // namespace platform::testing
