// Told which talent of a talent strip was picked.
#pragma once

namespace Korvane {

class IconItem;

class IconListDelegate {
public:
    virtual ~IconListDelegate() = default;
    virtual void onIconListSel(IconItem* item) = 0;
};

} // namespace Korvane
