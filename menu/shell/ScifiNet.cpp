/*
 * Enabling starts an endless coroutine that writes one material float per frame.
 */
#include "menu/shell/ScifiNet.h"

#include "core/visual/ImageMaterial.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void ScifiNet::OnEnable() { StartCoroutine("IELoop", IELoop()); }

engine::Routine ScifiNet::IELoop() {
    while (true) {
        float p = range.x;
        while (p < range.y) {
            // MoveTowards stops at its target, so the last write is exactly range.y: 0.99 with a
            // step of 0.02 gives 1, not 1.01.
            p = engine::Mathf::MoveTowards(p, range.y, speed * engine::Time::unscaledDeltaTime());
            if (auto* material = gameObject().GetComponent<ImageMaterial>()) material->SetFloat("_OY", p);
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSecondsRealtime(engine::Random::Range(timeLoop.x, timeLoop.y));
    }
}
