/*
 * Writes the version once at Start; an object without a text component is left alone.
 */
#include "menu/widgets/VersionDisplay.h"

#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "platform/app/AppInfo.h"

void VersionDisplay::Start() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(engine::Format("Version: {0}", platform::AppInfo::Version()));
}
