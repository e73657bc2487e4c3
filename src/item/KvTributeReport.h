// The newest robberies on the tribute sea, one line each in a recycling table: who robbed whose ship
// of which type and what was taken, or that the robbery failed. Reads the ship model's list when
// it is built (not owned). Opened over the running scene by the sea panel; main thread only.
#pragma once

#include "model/TributeReport.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTableViewDelegate.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class KvSprite;
class KvTableView;

class KvTributeReport : public KvPanelV2, public KvTableViewDelegate {
public:
    class ScrollItem : public eng::Node {
    public:
        static ScrollItem* create();
        bool init() override;
        void loadData(const TributeReport& report);
        eng::LabelTTF* getMarker() const { return m_marker; }
        KvColorLabel* getLine() const { return m_line; }

    private:
        eng::LabelTTF* m_marker = nullptr;
        KvColorLabel* m_line = nullptr;
    };

    using KvPanelV2::init;
    bool init() override;

    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;

    KvTableView* getTable() const { return m_table; }

private:
    KvTableView* m_table = nullptr;
    KvSprite* m_arrow = nullptr;
    const std::vector<TributeReport>* m_reports = nullptr;
};

} // namespace Korvane
