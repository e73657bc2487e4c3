// One cell of a material grid: the material's picture and "held/needed", green when enough is held;
// a resource without a record counts as 0 held. Main thread only.
#pragma once

#include "item/NeedInfo.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvStrokeLabel;

class NeedItem : public eng::Node {
public:
    static constexpr float kCell = 60;

    static NeedItem* create();
    bool init() override;
    void setRes(const NeedInfo& material);
    void renderCurrentNeedCount();
    void renderCurNeedCount(int held);

    const NeedInfo& getInfo() const { return m_info; }
    KvButton* getButton() const { return m_button; }
    KvStrokeLabel* getCount() const { return m_count; }
    eng::Node* getPicture() const { return m_picture; }

    int m_index = 0;

private:
    NeedInfo m_info;
    KvButton* m_button = nullptr;     // child
    eng::Node* m_picture = nullptr;   // child, or null
    KvStrokeLabel* m_count = nullptr; // child, or null
};

} // namespace Korvane
