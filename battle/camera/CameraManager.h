#pragma once
// The cameras by name: "main" is the play camera, "ui" the interface camera. Each manager puts
// its own camera in when it is created and takes it out when it goes.
#include <map>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class CameraManager : public engine::Behaviour {
public:
    struct Def {
        std::string id;
    };
    void Apply(const Def& def) { id = def.id; }

    std::string id;

    // Null, with an error, when the scene registered no camera under the id.
    static engine::Camera* GetCamera(std::string_view id);
    // The play camera ("main"), or null, without the error: what every enemy asks every frame,
    // kept beside the list rather than looked up in it.
    static engine::Camera* Main() { return main_.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, engine::Ref<engine::Camera>, std::less<>> dic;
    // dic's "main" entry.
    static inline engine::Ref<engine::Camera> main_;
    engine::NotCopied<bool> registered_;
};
