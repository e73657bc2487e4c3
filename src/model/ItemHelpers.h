// The name, description and picture of a reward or cost item of any type, and the equipment slot
// of an equipment sub-type. An id without a sheet row gives empty texts. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include <string>

namespace Korvane {

std::string getItemName(const ItemInfo& item);
std::string getItemDesc(const ItemInfo& item);
std::string getItemPic(const ItemInfo& item);
// 1, 6-8 give 1; 2, 9 give 2; 3, 10 give 3; 4, 11-13 give 4; 5, 14 give 5; 15, 16 give 6; else 0.
int getItemEPos(int subType);

} // namespace Korvane
