#include "core/tables/TalentDatabase.h"

#include "core/state/GameDatas.h"

bool TalentDatabase::firstAppear() const { return GameDatas::GetFirstAppear(talentID); }
void TalentDatabase::SetFirstAppear(bool value) { GameDatas::SetFirstAppear(talentID, value); }
