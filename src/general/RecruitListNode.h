// A grid of recruit offer cards, four to a row at 108 x 84, reporting card and recruit clicks to its
// delegate. Caches the offers' pictures under its own owner key. Main thread only.
#pragma once

#include "general/GeneralRecruitRendererModel.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <memory>
#include <vector>

namespace Korvane {

class RecruitItem;
class RecruitListDelegate;

class RecruitListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kPerRow = 4;
    static constexpr float kColumnPitch = 108;
    static constexpr float kRowPitch = 84;

    static RecruitListNode* create();
    ~RecruitListNode() override;
    bool init() override;
    // The models go to the items that `show` builds.
    void setRes(std::vector<std::unique_ptr<GeneralRecruitRendererModel>> models);
    void show();
    RecruitItem* getItem(int generalId) const;
    void onButtonClick(KvButton* button) override;

    const std::vector<RecruitItem*>& getItems() const { return m_items; }

    RecruitListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<std::unique_ptr<GeneralRecruitRendererModel>> m_models;
    std::vector<RecruitItem*> m_items; // children
};

} // namespace Korvane
