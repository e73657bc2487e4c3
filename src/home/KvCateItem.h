// One kind in the catalogue's grid: a cell button with the kind's icon (grey while the player's level
// is below the kind's) and its name. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvSprite;
struct KvBuildRes;

class KvCateItem : public eng::Node {
public:
    static KvCateItem* create(KvButtonDelegate* delegate);
    bool init() override;
    // The icon is cached under owner.
    void setRes(KvBuildRes* kind, void* owner);
    // The selection frame is centred on the item, under it, and shown.
    void setSel(eng::Node* frame);

    KvBuildRes* getRes() const { return m_res; }
    KvButton* getButton() const { return m_button; }
    KvSprite* getIcon() const { return m_icon; }
    eng::LabelTTF* getNameLabel() const { return m_name; }

private:
    KvCateItem() = default;

    KvBuildRes* m_res = nullptr; // the home city model's
    KvButtonDelegate* m_delegate = nullptr;
    KvButton* m_button = nullptr; // children
    KvSprite* m_icon = nullptr;
    eng::LabelTTF* m_name = nullptr;
};

} // namespace Korvane
