// The batch window: collects from (command 6) or starts production in (command 7) a list of
// buildings, strictly one request at a time and 0.2 s after the previous reply, listing each outcome
// as a line. Its close button stays disabled until the batch is over; a lost session stops the batch.
// Owned by its parent once shown; it withdraws its queued requests when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "home/BuildReport.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTableViewDelegate.h"

#include <string>
#include <vector>

namespace Korvane {

class KvBuild;
class KvBuildId;
class KvColorLabel;
class KvSprite;
class KvTableView;

class KvBuildReport : public KvPanelV2, public KvTableViewDelegate, public KvHttpPost1Delegate {
public:
    static constexpr float kStepDelay = 0.2f;
    static constexpr float kRowHeight = 19;

    // One table row.
    class ScrollItem : public eng::Node {
    public:
        static ScrollItem* create();
        bool init() override;
        void loadData(const BuildReport& line);
        KvColorLabel* getLabel() const { return m_label; }

    private:
        ScrollItem() = default;
        KvColorLabel* m_label = nullptr; // child
    };

    // Autoreleased; the batch starts 0.2 s after. collect: command 6, else command 7.
    static KvBuildReport* create(const std::vector<KvBuild*>& list, bool collect);
    KvBuildReport() = default;
    ~KvBuildReport() override;
    using KvPanelV2::init;
    bool init(const std::vector<KvBuild*>& list, bool collect);

    void sendGain(KvBuildId* building);
    void sendProduct(KvBuildId* building);
    void sendGainFormList();
    void sendProductFormList();
    // The first pending node when it holds this building, taken off the list (one reference passes to
    // the caller); otherwise null.
    KvBuild* getBuildByID(const KvBuildId* building);
    // What command 7 asks for: the planned amount of a processing building, else capacity x build_out.
    static int productAmount(const KvBuildId* building);

    void onHttpPostBack(PostInfo* info) override;
    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;

    const std::vector<BuildReport>& getLines() const { return m_lines; }
    const std::vector<KvBuild*>& getPending() const { return m_pending; }
    int getSentCount() const { return m_sent; }
    int getTotal() const { return m_total; }
    bool isCollect() const { return m_collect; }
    KvTableView* getTableView() const { return m_tableView; }

private:
    void scheduleNext();
    void sendNext();
    void addLine(bool success, int amount, const std::string& message);
    void onSuccess(KvBuild* node, PostInfo* info);

    std::vector<BuildReport> m_lines;
    KvTableView* m_tableView = nullptr; // child of the frame
    eng::Node* m_frame9 = nullptr;      // child of the content node
    KvSprite* m_arrow = nullptr;        // child of the content node
    bool m_collect = true;
    std::vector<KvBuild*> m_pending; // one reference each, in batch order
    int m_sent = 0;
    int m_total = 0;
    int m_lastAmount = 0;
    // The kind of the request in flight, kept for its line.
    std::string m_sentName;
};

} // namespace Korvane
