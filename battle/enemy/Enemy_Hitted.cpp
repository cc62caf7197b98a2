/*
 * Tints an enemy on a hit through a per-renderer property block, with two timed calls that end the
 * tint and allow the next one. The activate flag is the gate between hits.
 */
#include "battle/enemy/Enemy_Hitted.h"

#include "battle/damage/Base_TakeDamage.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"

namespace {
const engine::Color kFlash(0.4f, 0.4f, 0.4f, 0.4f);
const engine::Color kBlackNormal(0.0f, 0.0f, 0.0f, 1.0f);
}  // namespace

void Enemy_Hitted::Awake() {
    if (!render) render = gameObject().GetComponentInChildren<engine::Renderer>();
    affect = gameObject().GetComponent<Enemy_Affect>();
    if (auto* intake = gameObject().GetComponent<Base_TakeDamage>()) {
        intake->onHitted.AddListener(*this, [this] { OnHitted(); });
    }
}

void Enemy_Hitted::SetBlack(const engine::Color& black) {
    if (!render) return;
    // Every hit flashes: one block reused keeps its storage, so a flash allocates nothing.
    static thread_local engine::MaterialPropertyBlock block;
    // Reads the current block first so that setting _Black keeps the renderer's other overrides.
    render->GetPropertyBlock(block);
    block.SetColor("_Black", black);
    render->SetPropertyBlock(block);
}

void Enemy_Hitted::OnHitted() {
    if (!activate || !gameObject().activeInHierarchy()) return;
    activate = false;
    if (!Frozen()) SetBlack(kFlash);
    Invoke("unflash", [this] {
        // Checked again because a freeze may have begun during the 0.1 s of the flash.
        if (!Frozen()) SetBlack(kBlackNormal);
    }, 0.1f);
    // After a hit at 0 s, one at 0.15 s shows nothing; one after 0.2 s flashes again.
    Invoke("rearm", [this] { activate = true; }, 0.2f);
}

void Enemy_Hitted::OnObjectInited() { activate = true; }

void Enemy_Hitted::OnObjectDestroyed() {
    // This also drops a pending rearm, which is why OnObjectInited sets activate itself.
    CancelInvoke();
    SetBlack(kBlackNormal);
}
