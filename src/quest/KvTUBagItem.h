// One tier of the top-up strip: the box button with the gift's picture, its ordinal title, its
// name, and its state: claimed, claimable (the claim button) or still needing recharge. It keeps
// a copy of its tier, so a rebuilt tier list never leaves it pointing at a gone one. Main thread only.
#pragma once

#include "model/TopUpInfo.h"

#include "engine/Node.h"

#include <optional>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;

class KvTUBagItem : public eng::Node {
public:
    static KvTUBagItem* create(int n);
    ~KvTUBagItem() override;
    using eng::Node::init;
    bool init(int n);

    void setRes(const TopUpInfo* tier);
    void setSel(eng::Node* glow);

    // The tier shown, or null until one was set.
    const TopUpInfo* getInfo() const { return m_info ? &*m_info : nullptr; }
    KvButton* getBoxButton() const { return m_box; }
    KvButton* getClaimButton() const { return m_claimButton; }
    eng::LabelTTF* getTitle() const { return m_title; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getStateLabel() const { return m_state; }

private:
    KvTUBagItem() = default;

    std::optional<TopUpInfo> m_info;
    KvButton* m_box = nullptr;
    KvSprite* m_giftFrame = nullptr;
    KvSprite* m_giftPicture = nullptr; // child of the gift frame, may be null
    eng::LabelTTF* m_title = nullptr;
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_state = nullptr;
    KvButton* m_claimButton = nullptr;
};

} // namespace Korvane
