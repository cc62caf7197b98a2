#pragma once
// Simulated devices sharing one database inside one test process. Each device is a client object
// of its own (a FirebaseDatabaseManager not named as the game's) with its own player id,
// reachability, busy overlay and OnlineContext; the world owns the engine runtime, the clock and
// the database side: the embedded store (one client that every device shares) or dbserver (one
// REST client per device, so their requests really overlap).
//
// Frames pump the devices' clients in an order drawn from a seeded generator, then step the
// engine, so which device's answer is seen first varies from seed to seed but repeats for one.
#include "platform/db/DbTestSupport.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlineContext.h"
#include "platform/db/DbClient.h"
#include "platform/db/ValueJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

namespace pdb = platform::db;
namespace pdbt = platform::db::testing;

enum class Backend { Embedded, Rest };

inline const char* Name(Backend b) { return b == Backend::Embedded ? "embedded" : "rest"; }

// A player id of the generated shape, numbered.
inline std::string PlayerId(int n) {
    char text[33];
    std::snprintf(text, sizeof text, "%032x", n);
    return text;
}

struct Device {
    std::string id;
    bool online = true;
    bool overlay = false;
    std::unique_ptr<pdb::DbClient> ownClient;  // REST only
    pdb::DbClient* client = nullptr;
    FirebaseDatabaseManager* manager = nullptr;
    OnlineContext ctx;
};

// One dbserver with the test hooks for every online suite of the binary.
inline pdbt::SuiteServer& SharedServer() {
    static pdbt::SuiteServer server("dbserver-online");
    if (!server.Running()) server.Start();
    return server;
}

class OnlineWorld {
public:
    explicit OnlineWorld(Backend backend, unsigned seed = 1) : backend_(backend), random_(seed) {
        engine::SceneRegistry::Register("OnlineWorld", [](engine::Scene&) {});
        rt.LoadSceneNow("OnlineWorld");
        if (backend_ == Backend::Embedded) {
            pdb::DbConfig c;
            c.backend = "embedded";
            c.dataFolder = folder_.Path();
            shared_ = pdb::DbClient::Create(c);
        } else {
            restConfig_ = SharedServer().ClientConfig();
            hooks = pdbt::FreshHooks(SharedServer());
        }
    }
    // On a server of the test's own (started with its own seed or rules), as it stands.
    explicit OnlineWorld(const pdbt::DbServerProcess& server) : backend_(Backend::Rest), random_(1) {
        engine::SceneRegistry::Register("OnlineWorld", [](engine::Scene&) {});
        rt.LoadSceneNow("OnlineWorld");
        restConfig_.backend = "rest";
        restConfig_.url = server.Url();
        hooks = std::make_unique<pdbt::Hooks>(server.Port());
    }
    ~OnlineWorld() {
        devices_.clear();
        engine::SceneRegistry::Clear();
    }

    bool Rest() const { return backend_ == Backend::Rest; }

    Device& AddDevice(std::string id) {
        auto d = std::make_unique<Device>();
        d->id = std::move(id);
        if (Rest()) {
            d->ownClient = pdb::DbClient::Create(restConfig_);
            d->client = d->ownClient.get();
        } else {
            d->client = shared_.get();
        }
        auto& object = engine::GameObject::Create("Device" + std::to_string(devices_.size() + 1));
        d->manager = &object.AddComponent<FirebaseDatabaseManager>();
        d->manager->firebaseDatabase = d->client;
        Device* self = d.get();
        d->manager->reachable = [self] { return self->online; };
        d->ctx.database = [self] { return self->manager; };
        d->ctx.isOnline = [self] { return self->online; };
        d->ctx.playerId = [self] { return self->id; };
        // Each device's clock a second apart, so what two devices write is never the same by chance.
        d->ctx.utcNow = [this, offset = static_cast<double>(devices_.size())] { return now.AddSeconds(offset); };
        d->ctx.showProcess = [self](bool show) { self->overlay = show; };
        devices_.push_back(std::move(d));
        return *devices_.back();
    }
    std::vector<std::unique_ptr<Device>>& Devices() { return devices_; }

    // One frame: every client pumped once, in a seeded order, then the engine steps.
    void Frame() {
        std::vector<pdb::DbClient*> clients;
        for (auto& d : devices_)
            if (std::find(clients.begin(), clients.end(), d->client) == clients.end()) clients.push_back(d->client);
        if (shared_ && std::find(clients.begin(), clients.end(), shared_.get()) == clients.end())
            clients.push_back(shared_.get());
        std::shuffle(clients.begin(), clients.end(), random_);
        for (auto* c : clients) c->Pump();
        rt.Step();
        if (Rest()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames until `done` holds; false after a cap only a hang reaches.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = pdbt::kFrameCap) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Frames until every client is idle.
    void Settle() {
        RunUntil([this] {
            for (auto& d : devices_)
                if (!d->client->Idle()) return false;
            return !shared_ || shared_->Idle();
        });
        Frame();
    }

    void Seed(const std::string& json) {
        if (Rest()) {
            hooks->Seed(json);
            return;
        }
        auto r = pdbt::Await(*shared_, shared_->WriteJsonTask(pdb::Path::Root(), json));
        ASSERT_EQ(r.status, pdb::DbStatus::Ok) << r.detail;
    }
    // The whole tree as canonical JSON.
    std::string Dump() {
        if (Rest()) return hooks->Dump();
        auto r = pdbt::Await(*shared_, shared_->ReadTask(pdb::Path::Root()));
        return r.snapshot.json;
    }
    pdb::Value Tree() { return pdb::ParseJson(Dump()).value.value_or(pdb::Value()); }

    engine::Runtime rt;
    engine::DateTime now{2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    std::unique_ptr<pdbt::Hooks> hooks;  // REST only

private:
    Backend backend_;
    pdb::DbConfig restConfig_;
    std::mt19937 random_;
    pdbt::TempFolder folder_;
    std::unique_ptr<pdb::DbClient> shared_;
    std::vector<std::unique_ptr<Device>> devices_;
};

}  // namespace onlinetest
