#pragma once
// "The one that is running now" for per-runtime services (clock, lifecycle, scenes, input,
// sequences): the most recently constructed instance is current, and the previous one is current
// again when it goes. Instances nest like scopes (last made, first gone). With none alive, Current()
// gives a resting instance that is never stepped, so statics such as Time and Input stay safe to
// read outside a run.
namespace engine {

template <typename T>
class CurrentInstance {
public:
    static T& Current() {
        if (current_) return *current_;
        static T& resting = MakeResting();
        return resting;
    }
    static bool HasCurrent() { return current_ != nullptr && !IsResting(current_); }

protected:
    CurrentInstance() : previous_(current_) { current_ = static_cast<T*>(this); }
    ~CurrentInstance() {
        if (current_ == static_cast<T*>(this)) current_ = previous_;
    }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

private:
    static T& MakeResting() {
        static T resting;
        // The resting one stands in only while nothing else is current.
        current_ = static_cast<CurrentInstance&>(resting).previous_;
        restingPtr_ = &resting;
        return resting;
    }
    static bool IsResting(const T* p) { return p == restingPtr_; }

    static inline T* current_ = nullptr;
    static inline T* restingPtr_ = nullptr;
    T* previous_;
};

}  // namespace engine
