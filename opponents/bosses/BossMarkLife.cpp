/*
 * Starts a countdown at each enable and switches the object off when it ends.
 */
#include "opponents/bosses/BossMarkLife.h"

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void BossMarkLife::OnEnable() { StartCoroutine(IEOff()); }

engine::Routine BossMarkLife::IEOff() {
    co_await engine::WaitForSeconds(time);
    gameObject().SetActive(false);
}
