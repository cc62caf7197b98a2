#pragma once
// This frame's input state, filled once per frame from the input queue.
namespace engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    static InputSystem& Current();
    void BeginFrame(int frame);

private:
    InputSystem* previous_ = nullptr;
};

}  // namespace engine
