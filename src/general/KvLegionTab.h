// The legions page of the barracks: the three legions as rows on the left and the chosen one's picture
// on the right; picks, adds and removes generals through the legion model. Lives inside the barracks
// dialog; main thread only.
#pragma once

#include "general/KvSelGeneralDelegate.h"
#include "model/CropModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class CropModel;
class KvColorLabel;
class KvLegionFlatNode;
class KvLegionShow;

class KvLegionTab : public eng::Node,
                    public KvButtonDelegate,
                    public KvSelGeneralDelegate,
                    public CropModelListDelegate {
public:
    static KvLegionTab* create();
    ~KvLegionTab() override;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onSelGeneralSel(GeneralModel* general) override;
    void onCropGetDataBack() override;
    void addGeneralBack() override;
    void outGeneralBack() override;
    void guide();

    const std::vector<KvLegionFlatNode*>& getRows() const { return m_rows; }
    int getCurrent() const { return m_current; }
    KvLegionShow* getShow() const { return m_show; }
    KvColorLabel* getEmptyLabel() const { return m_emptyLabel; }
    eng::Node* getSelection() const { return m_selection; }

    // Set by the dialog once its opening animation has ended.
    bool m_dialogShown = false;

private:
    void makeCurrent(int row);
    void nameEmptyLegion(const CropModel* legion);

    std::vector<KvLegionFlatNode*> m_rows; // children
    int m_current = 0;
    eng::Node* m_selection = nullptr;     // in the current row, may be null
    KvLegionShow* m_show = nullptr;       // child
    KvColorLabel* m_emptyLabel = nullptr; // child
    // The legion whose general the pending remove command takes out.
    CropModel* m_removing = nullptr;
};

} // namespace Korvane
