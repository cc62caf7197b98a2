/*
 * Keeps the quest counters as integers in SavePrefs, one key for each counter. A getter and its
 * setter must use the same key, and changing a key makes the count fall back to its default.
 * Setters overwrite, so adding means reading first, as QuestData::SetClaimed does for the
 * complete-all counter.
 */
#include "menu/quests/QuestValue.h"

#include "core/state/SavePrefs.h"

// The default of 0 is also the reset value QuestKillEnemiesData passes, so a counter never written
// reads like one just reset.
int QuestValue::countKillEnemies() { return SavePrefs::GetInt("CountKillEnemiesQuest", 0); }
void QuestValue::SetCountKillEnemies(int value) { SavePrefs::SetInt("CountKillEnemiesQuest", value); }
int QuestValue::countStageWin() { return SavePrefs::GetInt("CountStageWinQuest", 0); }
void QuestValue::SetCountStageWin(int value) { SavePrefs::SetInt("CountStageWinQuest", value); }
int QuestValue::countWinContinuousStage() { return SavePrefs::GetInt("CountWinContinuousStageQuest", 0); }
void QuestValue::SetCountWinContinuousStage(int value) { SavePrefs::SetInt("CountWinContinuousStageQuest", value); }
int QuestValue::countEarnNewStar() { return SavePrefs::GetInt("CountEarnNewStarQuest", 0); }
void QuestValue::SetCountEarnNewStar(int value) { SavePrefs::SetInt("CountEarnNewStarQuest", value); }
int QuestValue::countEarnCrystalQuest() { return SavePrefs::GetInt("CountEarnCrystalQuest", 0); }
void QuestValue::SetCountEarnCrystalQuest(int value) { SavePrefs::SetInt("CountEarnCrystalQuest", value); }
int QuestValue::countUseCrystal() { return SavePrefs::GetInt("CountUseCrystalQuest", 0); }
void QuestValue::SetCountUseCrystal(int value) { SavePrefs::SetInt("CountUseCrystalQuest", value); }
int QuestValue::countCompleteAll() { return SavePrefs::GetInt("CountCompleteAllQuest", 0); }
void QuestValue::SetCountCompleteAll(int value) { SavePrefs::SetInt("CountCompleteAllQuest", value); }
// The default has to agree with the reset value in QuestLoginData; with 0 here, a login quest of
// target 1 could not be claimed before its first reset.
int QuestValue::countLogin() { return SavePrefs::GetInt("CountLoginQuest", 1); }
void QuestValue::SetCountLogin(int value) { SavePrefs::SetInt("CountLoginQuest", value); }
int QuestValue::countUseItem() { return SavePrefs::GetInt("CountUseItemQuest", 0); }
void QuestValue::SetCountUseItem(int value) { SavePrefs::SetInt("CountUseItemQuest", value); }
