/*
 * Gives a talent its texts, its shown-before flag and its fields from the file. Texts and flag are
 * both looked up by talentID, so ReadFields must run before they are asked for.
 */
#include "core/tables/TalentDatabase.h"

#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/log/Log.h"

// Level 3 asks for the key ending in "_level_3"; the text comes back with its placeholders
// unfilled.
std::string TalentDatabase::GetTalentDescribe(int level) const {
    return language::LanguageManager::GetText(engine::Format("describe_talent_{0}_level_{1}", ToName(talentID), level));
}

std::string TalentDatabase::talentName() const {
    return language::LanguageManager::GetText(engine::Format("name_talent_{0}", ToName(talentID)));
}

bool TalentDatabase::firstAppear() const { return GameDatas::GetFirstAppear(talentID); }
void TalentDatabase::SetFirstAppear(bool value) { GameDatas::SetFirstAppear(talentID, value); }

void TalentDatabase::ReportShortList(int index, std::size_t size) const {
    // The key holds talent and index, so each short level is logged once; index 2 is level 3.
    engine::LogWarningOnce("talent-list:" + ToName(talentID) + ":" + std::to_string(index),
                           "talent {}: level {} reads entry {} of a list of {}; the text is shown unfilled",
                           ToName(talentID), index + 1, index, size);
}

void TalentDatabase::ReadFields(const TableReader& in) {
    in.Read("talentID", talentID);
    in.Read("heroID", heroID);
    in.Read("icon", icon);
    in.Read("consume", consume);
    in.Read("stageRequire", stageRequire);
    in.Read("timeLoad", timeLoad);
    in.Read("timeLife", timeLife);
}
