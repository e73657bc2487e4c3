// The small window about one corps seen on the world map: its owner's name and prestige level,
// officer rank, union, war score, best medal and the wars it fought of those allowed. It asks the
// server for the corps' details (command 130). Nothing opens it yet. Owned by its parent; main
// thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/CorpsReplies.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

struct CorpsRenderModel;

class CorpsInfoTip : public KvPanelV2, public KvHttpPost1Delegate {
public:
    // The value rows.
    enum Row { Medal = 0, Officer, Union, Score, kRows };

    CorpsInfoTip();
    ~CorpsInfoTip() override;

    using KvPanelV2::init;
    // False when the panel base fails.
    bool init() override;
    // The entry is not owned; it is read here and not kept past the call's request.
    void setRes(const CorpsRenderModel* entry);
    void initGetCorpsInfo();
    virtual void onHttpPostBack(PostInfo* info) override;

    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    eng::LabelTTF* getValue(Row row) const { return m_values[row]; }
    eng::LabelTTF* getWarLabel() const { return m_warLabel; }
    eng::Node* getWarFill() const { return m_warFill; }
    eng::Sprite* getWarBar() const { return m_warBar; }

private:
    int m_id = 0;
    int m_corpsId = 0;
    eng::LabelTTF* m_nameLabel = nullptr; // children of the content
    eng::LabelTTF* m_levelLabel = nullptr;
    eng::LabelTTF* m_values[kRows] = {};
    eng::Sprite* m_warBar = nullptr;
    eng::Node* m_warFill = nullptr;
    eng::LabelTTF* m_warLabel = nullptr;
};

} // namespace Korvane
