#include "core/rewards/GiftCell.h"

#include "core/helpers/GameExtension.h"

std::string GiftCell::CountText(int count) {
    return count < 2 ? std::string() : GameExtension::ConvertToShortNumber(count);
}

void GiftCell::SetCount(int count) {
    if (countText) countText = CountText(count);
}
