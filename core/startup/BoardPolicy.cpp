/*
 * Handles the privacy board's two buttons. Continue stores the acceptance flag that ConfigLoader's
 * coroutine waits for, whether or not a board host exists.
 */
#include "core/startup/BoardPolicy.h"

#include "core/device/Link.h"
#include "core/state/GameDatas.h"
#include "core/ui/Board_UIs.h"

void BoardPolicy::OnClickPrivacyPolicy() { Link::Open(Link::linkPrivacy()); }

void BoardPolicy::OnClickContinue() {
    GameDatas::SetIsPrivacyPolicy(true);
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->CloseBoard("BoardPolicy");
}
