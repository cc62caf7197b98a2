#pragma once
// The pictures, star animations and cell templates of the talent boards.
namespace content::play {

inline constexpr const char* kTalentSummaryCell = "TalentSummaryElement";
inline constexpr const char* kTalentDetailCell = "TalentDetailItem";
inline constexpr const char* kTalentStarPoc = "TalentStarPoc";

// Once per process is enough; templates are registered again after a test clears them.
void RegisterTalentAssets();

}  // namespace content::play
