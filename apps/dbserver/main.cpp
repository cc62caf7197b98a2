// dbserver: the hosted-database emulator on loopback, for tests and for several game processes
// sharing one arena. Prints exactly one line on stdout once it listens; logs go to stderr.
#include "Emulator.h"
#include "WriteRules.h"

#include "platform/db/EmbeddedBackend.h"
#include "platform/db/TreeStore.h"
#include "platform/net/Httplib.h"

#include <CLI/CLI.hpp>

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitBindFailed = 3;
constexpr int kExitStoreFailed = 4;
// Loopback only, so other machines can't connect.
constexpr const char* kHost = "127.0.0.1";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loopback hosted-database emulator"};
    int port = 0;
    std::string dataFile, seedFile, rulesFile, requestLog;
    bool testHooks = false;
    bool exitOnStdinEof = false;
    std::size_t maxBody = 16u << 20;
    app.add_option("--port", port, "port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", dataFile, "SQLite tree store (in memory without it)");
    app.add_option("--seed", seedFile, "JSON tree written at the root when the store is empty")->check(CLI::ExistingFile);
    app.add_option("--rules", rulesFile, "operator-only write rules")->check(CLI::ExistingFile);
    app.add_flag("--test-hooks", testHooks, "enable /.test/ hooks");
    app.add_option("--max-body", maxBody, "largest request body in bytes")->check(CLI::Range(std::size_t{1}, std::size_t{1} << 30));
    app.add_option("--request-log", requestLog, "request log as JSON lines");
    app.add_flag("--exit-on-stdin-eof", exitOnStdinEof, "exit when standard input closes");
    // Help is caught first because CLI11 derives it from ParseError; it keeps CLI11's own exit
    // code, while real errors are mapped to 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitBadArguments;
    }

    dbserver::EmulatorOptions options;
    options.testHooks = testHooks;
    options.maxBody = maxBody;
    options.requestLogFile = requestLog;
    if (!rulesFile.empty()) {
        std::string error;
        options.rules = dbserver::WriteRules::Load(rulesFile, error);
        // Fatal, because an emulator without rules refuses no write on their account.
        if (!options.rules) {
            std::cerr << "dbserver: " << error << "\n";
            return kExitBadArguments;
        }
    }

    std::string error;
    auto store = dataFile.empty() ? platform::db::TreeStore::OpenMemory(error)
                                  : platform::db::TreeStore::OpenFile(dataFile, error);
    if (!store) {
        std::cerr << "dbserver: cannot open the store: " << error << "\n";
        return kExitStoreFailed;
    }
    // A store that already holds data keeps it, so a restart with the same --data file doesn't
    // undo earlier writes. The seed goes straight to the store, with no lock, as no other thread
    // runs yet.
    if (!seedFile.empty() && store->Empty()) {
        auto seed = platform::db::LoadSeed(seedFile, error);
        if (!seed) {
            std::cerr << "dbserver: " << error << "\n";
            return kExitStoreFailed;
        }
        auto written = store->Write(platform::db::Path::Root(), *seed);
        if (!written.ok) {
            std::cerr << "dbserver: writing the seed failed: " << written.error << "\n";
            return kExitStoreFailed;
        }
    }

    // Signals are taken by one thread with sigwait, so stopping never runs inside a handler.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the signal mask, so this must come before the server and watcher threads
    // start; otherwise a signal could reach one of them and end the process without a clean stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto emulator = std::make_unique<dbserver::Emulator>(store, std::move(options));
    httplib::Server server;
    // A request held by a barrier, delay or hang keeps its thread, so the pool needs threads to
    // spare for the release that frees it. The server takes ownership of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.set_keep_alive_max_count(1000);
    server.set_tcp_nodelay(true);
    emulator->Install(server);

    // Both ways of binding come down to one number: the real port, or -1 on failure.
    const int bound = port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        std::cerr << "dbserver: cannot bind " << kHost << ":" << port << "\n";
        return kExitBindFailed;
    }
    std::printf("listening http://%s:%d\n", kHost, bound);
    // Standard output into a pipe is buffered, so without the flush a parent waiting for this line
    // would not see it.
    std::fflush(stdout);

    // Whichever of signal and end of input comes first stops the server; the other finds it done.
    static std::once_flag stopOnce;
    auto stop = [&] {
        // Held requests go first: the server waits for its workers to finish, and a hang could
        // keep one for up to 60 seconds.
        std::call_once(stopOnce, [&] {
            emulator->ReleaseAll();
            server.stop();
        });
    };
    std::thread([&, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        stop();
    }).detach();
    if (exitOnStdinEof) {
        std::thread([&] {
            char buffer[256];
            // Ends on end of input or a read error; what is read is thrown away.
            while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
            }
            stop();
        }).detach();
    }
    server.listen_after_bind();
    // Does nothing if a watcher already stopped the server, but call_once waits for a stop still
    // in progress, so the emulator isn't destroyed while ReleaseAll is using it.
    stop();
    // The emulator shares ownership of the store, so it has to go first for the reset below to
    // close it.
    emulator.reset();
    store.reset();  // closes SQLite, checkpointing the WAL
    // _exit doesn't flush stdio buffers.
    std::fflush(stdout);
    // The watcher threads may still sit in sigwait or read; leave without unwinding under them.
    _exit(0);
}
