// One side of the heritage window: the giving (side 0) or receiving (side 1) general with its
// portrait, level and attribute table; the receiver asks the server for the preview of itself after
// the heritage (command 28) whenever its general, the giver or the price changes. The general is
// looked up by id each time, so a roster update never leaves the node on a freed general. Leaves the
// request channel and its cached portrait when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralSelectDelegate.h"
#include "general/HeritageInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralHeritageInfoDelegate;
class GeneralListModel;
class KvColorLabel;
class KvSprite;

class GeneralHeritageInfoNode : public eng::Node,
                                public KvHttpPost1Delegate,
                                public KvButtonDelegate,
                                public GeneralSelectDelegate {
public:
    enum Side { Giver = 0, Receiver = 1 };
    static constexpr int kCells = 9;

    GeneralHeritageInfoNode() = default;
    ~GeneralHeritageInfoNode() override;
    using eng::Node::init;
    bool init(int side);
    void setCurrentID(int generalId);
    void setSourceID(int generalId);
    void setConsumpType(int type);
    void getHeritage();
    void renderHeritage();
    void renderInherit();
    void onGeneralSelect(GeneralModel* general) override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    // The node's general, or null when it has none or the roster no longer holds it.
    GeneralModel* getGeneral() const;
    int getGeneralId() const { return m_generalId; }
    int getSourceId() const { return m_sourceId; }
    int getConsumpType() const { return m_type; }
    const HeritageInfo& getPreview() const { return m_preview; }
    KvButton* getChangeButton() const { return m_change; }
    KvColorLabel* getLevelLabel() const { return m_level; }
    eng::Node* getTable() const { return m_table; }
    // Cells row by row: base, bought, total.
    eng::LabelTTF* getValue(int cell) const { return m_values[cell]; }
    eng::LabelTTF* getDifference(int cell) const { return m_differences[cell]; }
    KvSprite* getArrow(int cell) const { return m_arrows[cell]; }

    GeneralHeritageInfoDelegate* m_delegate = nullptr; // not owned

private:
    void setLevelText(const std::string& text);
    void showTable(const long long (&values)[kCells]);

    int m_side = Giver;
    int m_type = 1;
    int m_sourceId = 0;
    int m_generalId = 0;
    KvSprite* m_portrait = nullptr; // child, may be null
    HeritageInfo m_preview;
    eng::Node* m_frame = nullptr;              // child
    KvButton* m_change = nullptr;              // child
    KvColorLabel* m_level = nullptr;           // child
    eng::Node* m_table = nullptr;              // child
    eng::LabelTTF* m_values[kCells] = {};      // children of the table
    eng::LabelTTF* m_differences[kCells] = {}; // children of the table
    KvSprite* m_arrows[kCells] = {};           // children of the table, may be null
    GeneralListModel* m_model = nullptr;
};

} // namespace Korvane
