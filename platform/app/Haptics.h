#pragma once
// Vibration. The desktop has none: the request is clamped and recorded, so a test can see it.
namespace platform {

class Haptics {
public:
    // Clamped to 1..5000 ms.
    void Vibrate(int milliseconds);
    int LastMilliseconds() const { return last_; }
    int Count() const { return count_; }

private:
    int last_ = 0;
    int count_ = 0;
};

}  // namespace platform
