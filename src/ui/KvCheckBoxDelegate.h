// What a check box tells its owner after each click or setCheck. Not retained by the box.
#pragma once

namespace Korvane {

class KvCheckBox;

class KvCheckBoxDelegate {
public:
    virtual ~KvCheckBoxDelegate() = default;

    virtual void onCheckChange(KvCheckBox* checkBox) { (void)checkBox; }
};

} // namespace Korvane
