// One kind of building in the management list: icon, name, count and, for production and processing
// kinds, the produced amount against the capacity with a "Gain" button while anything is produced.
// Holds its building nodes without owning them. Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBuild;
class KvButton;
class KvButtonDelegate;
struct KvBuildRes;

class KvManaItem : public eng::Node {
public:
    static constexpr float kHeight = 50;

    // Autoreleased; its buttons report to the delegate.
    static KvManaItem* create(KvButtonDelegate* delegate);
    ~KvManaItem() override;
    bool init() override;
    void setRes(KvBuildRes* kind, const std::vector<KvBuild*>& nodes);
    void updateTime();
    void setSel(eng::Node* marker);
    void getbuildList(std::vector<KvBuild*>& list) const;

    KvBuildRes* getRes() const { return m_res; }
    long long getProducedSum() const { return m_produced; }
    long long getCapacitySum() const { return m_capacity; }
    KvButton* getRowButton() const { return m_rowButton; }
    KvButton* getGainButton() const { return m_gainButton; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getCountLabel() const { return m_count; }
    eng::LabelTTF* getOutputLabel() const { return m_output; }

private:
    KvManaItem() = default;

    KvBuildRes* m_res = nullptr;   // the home city model's
    std::vector<KvBuild*> m_nodes; // not owned: the map layer's
    long long m_produced = 0;
    long long m_capacity = 0;
    KvButtonDelegate* m_delegate = nullptr;
    KvButton* m_rowButton = nullptr; // children
    eng::Node* m_icon = nullptr;
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_count = nullptr;
    eng::LabelTTF* m_output = nullptr;
    KvButton* m_gainButton = nullptr;
};

} // namespace Korvane
