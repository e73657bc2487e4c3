// The equipment shop's offers: every purchasable row of the equipment sheet in sheet order, six to a
// page in two columns, each with a buy button (command 14). The bought piece reaches the bag through
// the channel's update blocks; the list changes no model itself. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/EquipInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class PackList;
class SellItem;
class SellListDelegate;

class SellListNode : public eng::Node, public KvButtonDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kPerPage = 6;

    static SellListNode* create();
    SellListNode();
    ~SellListNode() override;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void show();

    const std::vector<EquipInfo>& getRows() const { return m_rows; }
    const std::vector<SellItem*>& getItems() const { return m_items; }
    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    void setPage(int page) { m_page = static_cast<unsigned char>(page < 0 ? 0 : page > 255 ? 255 : page); }

    SellListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<EquipInfo> m_rows;
    std::vector<SellItem*> m_items; // children
    unsigned char m_page = 1;
    unsigned char m_pageCount = 1;
    EquipInfo m_bought;
    PackList* m_bag = nullptr;
};

} // namespace Korvane
