#pragma once
// The device's vibrator, behind the player's vibration setting.
class Vibration {
public:
    // Nothing when the player switched vibration off, or on a device without a vibrator.
    static void Vibrate(int milliseconds);
};
