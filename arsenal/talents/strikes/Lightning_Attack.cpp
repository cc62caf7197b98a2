/*
 * Strikes random visible enemies one after another. The finder supplies the candidates, and the
 * routine draws from them without repeats and sets up a pooled PointerLightning for each draw.
 * Fire searches and hits at once, so packet, layers and radius must be set before it is called.
 */
#include "arsenal/talents/strikes/Lightning_Attack.h"

#include <vector>

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/camera/CameraManager.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/time/Random.h"

void Lightning_FindTarget::Start() { camView = CameraManager::GetCamera("main"); }

engine::Vector2 Lightning_FindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

bool Lightning_FindTarget::AcceptTarget(engine::GameObject* target) {
    return Base_FindTarget::AcceptTarget(target) && IsInScreen(target->transform().position());
}

bool Lightning_FindTarget::IsInScreen(const engine::Vector3& position) const {
    // The view is taken anew at each test, so the result follows the camera.
    return ViewRect::Of(camView.Get()).Inside(position);
}

engine::Vector2 PointerLightning::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void PointerLightning::Fire(const engine::Vector3& point) {
    // The scale is half the radius: a Range of 3 gives a scale of 1.5.
    transform().SetLocalScale(engine::Vector3::one * (Range * 0.5f));
    // Must come before the hit, because posCheck centres the search on this object's own position.
    transform().SetPosition(point);
    AreaHit::Shared(*this, damager);
    AudioManager::PlaySoundStatic("lightning_shoots");
    GameExtension::SetOff(gameObject(), kLinger, 0.0f);
}

void Lightning_Attack::Awake() {
    TalentWeapon::Awake();
    findTarget = GetComponent<Lightning_FindTarget>();
    if (!findTarget) engine::LogError("'{}' has lightning but no Lightning_FindTarget; it strikes nothing", gameObject().name);
}

void Lightning_Attack::OnLevel(int level) {
    SetActivate(true);
    super = level > 5;
    Read(database->countLightnings, level, countAttack);
    Read(database->ranges, level, rangeAttack);
}

void Lightning_Attack::Attack() { StartCoroutine(IEStrikes(this)); }

engine::Routine Lightning_Attack::IEStrikes(Lightning_Attack* self) {
    Lightning_FindTarget* finder = self->findTarget.Get();
    if (!finder) co_return;
    std::vector<engine::GameObject*> found = finder->FindTargets();
    TargetPick::Unique(found);
    // The waits below let frames pass in which a target can disappear; a Ref can be tested for
    // that, a plain pointer cannot.
    std::vector<engine::Ref<engine::GameObject>> targets(found.begin(), found.end());
    // A target that dies during the sequence is still struck where it was last seen.
    std::vector<engine::Vector3> seen;
    seen.reserve(targets.size());
    for (const auto& t : targets) seen.push_back(t->transform().position());
    // Never more strikes than targets, so each draw below has at least one entry left to pick
    // from.
    const int n = std::min(self->countAttack, static_cast<int>(targets.size()));
    // Chosen once, so a whole sequence keeps one look even if the level changes midway; damage and
    // radius are read again for each strike.
    const engine::TemplateRef source = self->super ? self->lightningSourceSuper : self->lightningSourceNormal;
    for (int i = 0; i < n; ++i) {
        // The upper bound has to be exclusive: three targets allow picks 0, 1 and 2.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets.size())));
        const engine::Vector3 at = targets[pick] ? targets[pick]->transform().position() : seen[pick];
        // Removing the target prevents a second draw of it. Both lists lose the same index, so
        // that seen[pick] still belongs to targets[pick].
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
        seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(pick));
        engine::GameObject* o = PoolingManager::GetObjectPooled(source, at);
        if (auto* strike = o ? o->GetComponent<PointerLightning>() : nullptr) {
            strike->damager = self->damager();
            strike->layerTarget = finder->layerTarget;
            strike->Range = self->rangeAttack;
            strike->Fire(at);
        }
        co_await engine::WaitForSeconds(kGap);
    }
}
