// What a row of the team page reports: its selection and its leader buttons.
#pragma once

namespace Korvane {

class KvYangSanFlatNodeDelegate {
public:
    virtual ~KvYangSanFlatNodeDelegate() = default;
    virtual void onYangSanFlatSel(int row) { (void)row; }
    virtual void onYangSanFlatRemove() {}
    virtual void onYangSanFlatUp() {}
    virtual void onYangSanFlatDown() {}
};

} // namespace Korvane
