#pragma once
// The flag pictures of the profile panel, the leaderboard rows, the arena rows and the country
// list, and the country list itself.
#include <string>

#include "core/rewards/ElementStruct.h"
#include "core/state/CountryCode.h"
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Sprite;
}

// A flag with a loading mark. A second Setup before the first answer leaves both running; the
// answer that comes last stays shown.
class NationalFlag : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> loadingObj;

    void Setup(CountryCode national);
};

// An avatar picture that shows the country's flag over its own default picture.
class ProfileAvatar : public engine::Behaviour {
public:
    // Optional.
    engine::Ref<engine::GameObject> loading;
    std::string defaultIcon;
    // The image on the avatar's own object.
    engine::Ref<engine::ui::Image> image;

    void Awake() override;
    void SetNational(CountryCode country);
};

// One entry of the country list.
class NationalItem : public engine::Behaviour {
public:
    engine::Ref<NationalFlag> flag;
    CountryCode countryCode = CountryCode::none;

    void Awake() override;
    void Setup(CountryCode national);
    // The entry's button: the player's country becomes this one.
    void Select();
};

// The country list: every country, none first, one entry a frame.
class NationalPopup : public engine::Behaviour, public IPopup {
public:
    ElementStruct itemStruct;

    void InitPopup() override {}
    void Start() override;

private:
    engine::Routine IEGenerate();
};
