#include "menu/shell/ScifiNet.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void ScifiNet::OnEnable() { StartCoroutine("IELoop", IELoop()); }

engine::Routine ScifiNet::IELoop() {
    while (true) {
        float p = range.x;
        while (p < range.y) {
            p = engine::Mathf::MoveTowards(p, range.y, speed * engine::Time::unscaledDeltaTime());
            if (auto* image = gameObject().GetComponent<engine::ui::Image>()) image->material().SetFloat("_OY", p);
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSecondsRealtime(engine::Random::Range(timeLoop.x, timeLoop.y));
    }
}
