#pragma once
// Named calls run after a delay of scaled time (Behaviour::Invoke). Each schedule calls at most
// once; one scheduled in frame N is due in frame N+1 at the earliest; due calls run by due time,
// then in scheduling order. They freeze at time scale 0, survive deactivation and disabling, and
// are dropped when their behaviour or its object is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ObjectRegistry.h"

namespace engine {

class Behaviour;

class DelayedCalls {
public:
    void Schedule(Behaviour& owner, std::string_view name, std::function<void()> fn, float seconds);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    bool IsPending(const Behaviour& owner) const;
    void RunDue();
    std::size_t pendingCount() const;

private:
    struct Call {
        ObjectHandle owner;
        std::string name;
        std::function<void()> fn;
        double due;
        int frame;
        uint64_t seq;
        bool dead;
    };
    std::vector<Call> calls_;
    std::vector<std::size_t> due_;
    uint64_t nextSeq_ = 0;
    int running_ = 0;
};

}  // namespace engine
