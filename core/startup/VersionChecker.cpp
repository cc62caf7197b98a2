/*
 * Compares the app's version with the required one and offers the store page when the app is
 * older. Start sends the question and OnVersion handles the answer, whenever the callback delivers
 * it. An unknown version on either side ends the check without a notice.
 */
#include "core/startup/VersionChecker.h"

#include "core/device/Link.h"
#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/ui/GameNotice.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "platform/app/AppInfo.h"

void VersionChecker::Start() {
    if (!getVersion) {
        engine::LogInfo("VersionChecker: no version record to ask; no update check");
        return;
    }
    // The answer may come after this object is gone; the ref then yields null and the answer is
    // dropped, where a captured `this` would dangle.
    engine::Ref<VersionChecker> self(this);
    getVersion([self](std::optional<Version> required) {
        if (VersionChecker* checker = self.Get()) checker->OnVersion(required);
    });
}

void VersionChecker::OnVersion(const std::optional<Version>& required) {
    if (!required) return;
    const std::optional<Version> own = Version::Parse(platform::AppInfo::Version());
    if (!own) {
        engine::LogWarning("VersionChecker: the app's version \"{}\" does not read; no update check",
                           platform::AppInfo::Version());
        return;
    }
    // Equal versions pass. An app at 1.4 is older than a required 1.4.0, because its missing build
    // counts as -1.
    if (*own >= *required) return;
    const std::string version = GameExtension::ToColor(required->ToString(), engine::Color(1, 0, 0, 1));
    const std::string text = engine::Format(language::LanguageManager::GetText("notice_update_game"), version);
    GameNotice::PushConfirm(text, [] { Link::Open(Link::linkGame()); }, nullptr);
}
