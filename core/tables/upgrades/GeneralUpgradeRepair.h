#pragma once
// Once per installation: older versions stored a special upgrade's level as the level of the
// step after the one bought. The flag is set before the levels are touched, so a repair cut
// short is never run a second time over levels it already changed.
class GeneralUpgradeRepair {
public:
    static void Repair();
};
