// The invasion ranking: the player's rank over a table of the ranked players (place, name, wave and
// how long ago). Rows come from the stage model's ranking list (command 230). Main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvColorLabel;
class KvSprite;
class KvTableView;
struct InvadeRank;

class KvInvadeRank : public KvPanelV2, public KvTableViewDelegate {
public:
    static constexpr float kRowHeight = 18;

    class ScrollItem : public eng::Node {
    public:
        // Autoreleased; null when init fails.
        static ScrollItem* create();
        bool init() override;
        void loadData(const InvadeRank* entry);

        eng::LabelBMFont* getPlace() const { return m_position; }
        eng::LabelTTF* getName() const { return m_name; }
        eng::LabelTTF* getWave() const { return m_wave; }
        eng::LabelTTF* getTime() const { return m_time; }

    private:
        ScrollItem() = default;
        eng::LabelBMFont* m_position = nullptr; // child
        eng::LabelTTF* m_name = nullptr;        // child
        eng::LabelTTF* m_wave = nullptr;        // child
        eng::LabelTTF* m_time = nullptr;        // child
    };

    // Autoreleased; null when init fails.
    static KvInvadeRank* create();

    using KvPanelV2::init;
    bool init() override;
    float tableViewRowHeight(KvTableView* view) override;
    int tableViewRowCount(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;

    KvColorLabel* getRankLabel() const { return m_rankLabel; }
    KvTableView* getTable() const { return m_table; }
    KvSprite* getMoreArrow() const { return m_more; }

private:
    KvInvadeRank() = default;

    KvColorLabel* m_rankLabel = nullptr; // child of the content
    KvTableView* m_table = nullptr;      // child of the content
    KvSprite* m_more = nullptr;          // child of the content
};

} // namespace Korvane
