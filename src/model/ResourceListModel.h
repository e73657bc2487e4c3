// Every resource type and the player's amount of each, merged from the depot members that replies
// carry. A singleton owning its records; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvListenerList.h"
#include "model/ResourceInfo.h"
#include "model/ResourceModel.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

template <class T> class KvSheetSingleton;

class ResourceListDelegate;

class ResourceListModel : public KvHttpPost1Delegate {
public:
    static constexpr unsigned char kUpdateCode = 136;
    static constexpr int kCoin = 5001;
    static constexpr int kMoney = 5002;

    static ResourceListModel* instance();
    // The player's state and listeners back to a new instance's, for the test kit's reset between
    // tests (the configuration is read again at the next use); the app never calls it.
    static void reset(ResourceListModel& self);

    // Command 47: every depot resource.
    void getDepotResInfo();
    // Command 48: one resource's amount.
    void getResNum(int r_id);
    void getMoneyFromSev() { getResNum(kMoney); }
    // Applies the depot member of a parsed reply, if it carries one.
    void updateRes(eng::Dictionary* reply);
    void onHttpPostBack(PostInfo* info) override;

    ResourceModel* getResourceModel(int id) const;
    ResourceInfo getResourceInfoByID(int id) const;
    int getCoin() const;
    int getMoney() const;
    void addMoney(int n);
    int num() const;
    std::vector<ResourceModel*> resources() const { return m_resources; }
    // Takes the records of list in place of its own (freeing the ones list does not hold), unless
    // list holds the same records in the same order.
    void setResources(const std::vector<ResourceModel*>& list);
    int getCapacity() const { return m_capacity; }
    bool isLoaded() const { return m_loaded; }

    void updateFinish();
    // Tells every listener that a depot request failed.
    void updateFailed(int cmdId);
    // Removes the first occurrence; null does nothing.
    void destroy(ResourceListDelegate* listener);
    // Back to not loaded with every amount 0; capacity and listeners stay.
    void clearData();

    KvListenerList<ResourceListDelegate> listeners;

private:
    friend class KvSheetSingleton<ResourceListModel>;
    ResourceListModel();
    ~ResourceListModel() override;
    void rebuildRecords();
    void reloadSheets();

    std::vector<ResourceModel*> m_resources;
    std::vector<ResourceInfo> m_resourceInfos;
    int m_capacity = 0;
    bool m_loaded = false;
};

} // namespace Korvane
