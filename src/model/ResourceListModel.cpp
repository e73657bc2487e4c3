// The depot resources. Listeners are called from a copy of the list, so one that removes itself
// while it is told does not disturb the walk.
#include "model/ResourceListModel.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvSheetSingleton.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/DepotResInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvDialog.h"

#include <algorithm>

namespace Korvane {

ResourceListModel* ResourceListModel::instance() {
    return KvSheetSingleton<ResourceListModel>::instance(&ResourceListModel::reset);
}

// clearData() leaves capacity and listeners alone, so both are put back here. No listener is told,
// as the list is emptied first and clearData() does not notify.
void ResourceListModel::reset(ResourceListModel& self) {
    self.listeners.clear();
    self.m_capacity = 0;
    self.clearData();
}

ResourceListModel::ResourceListModel() {
    reloadSheets();
}

// Reads the table into m_resourceInfos and makes one record per row. When the database does not
// open, both lists end up empty: lookups then give null, and the coin and money getters give 0.
void ResourceListModel::reloadSheets() {
    m_resourceInfos.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (db->open()) {
        if (KvDBReader* r = db->executeReader("select * from resource")) {
            while (r->next()) {
                ResourceInfo info;
                info.need_science = r->getString("need_science");
                info.need_res = r->getString("need_res");
                info.pic = r->getString("pic");
                info.id = r->getInt("id");
                info.name = r->getString("name");
                info.type = r->getInt("type");
                info.lv = r->getInt("lv");
                info.price = r->getInt("price");
                info.sell_price = r->getInt("sell_price");
                info.need_lv = r->getInt("need_lv");
                m_resourceInfos.push_back(info);
            }
        }
        db->close();
    }
    rebuildRecords();
    // Orders the records by ascending id for those who walk resources(). The lookups scan the
    // whole list and do not rely on this order.
    std::sort(m_resources.begin(), m_resources.end(),
              [](const ResourceModel* a, const ResourceModel* b) { return a->ID() < b->ID(); });
}

ResourceListModel::~ResourceListModel() {
    for (ResourceModel* r : m_resources)
        delete r;
}

// Frees every record and makes new ones from the rows kept in memory, with amount 0 and hasData
// false. Pointers obtained earlier from getResourceModel() or resources() dangle afterwards, so a
// caller must look its record up again after a clear.
void ResourceListModel::rebuildRecords() {
    for (ResourceModel* r : m_resources)
        delete r;
    m_resources.clear();
    for (const ResourceInfo& info : m_resourceInfos) {
        ResourceModel* r = new ResourceModel();
        r->info = info;
        m_resources.push_back(r);
    }
}

// Returns at once; the answer arrives in onHttpPostBack(), which merges it through updateRes() and
// then tells the listeners.
void ResourceListModel::getDepotResInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotGetDepotResInfo, "", nullptr, "获取资源数据");
}

void ResourceListModel::getResNum(int r_id) {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::DepotGetResNum,
                                       KvString::format("&r_id=%d", r_id)->getCString(), nullptr,
                                       "获取资源数量");
}

// Handles the answers of the four depot commands. A good reply is merged into the records and ends
// in updateFinish(); a server or transport error, or a reply without the expected member, ends in
// updateFailed().
void ResourceListModel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    // Pairs each command with the reply member its answer must carry. A command that is not listed
    // here is ignored further down, before its status is even looked at.
    static const struct {
        int cmd;
        const char* member;
    } kMembers[] = {{commandId(KvCommand::DepotGetDepotInfo), "depot|getdepotinfo"},
                    {commandId(KvCommand::DepotGetDepotResInfo), "depot|getdepotresinfo"},
                    {commandId(KvCommand::DepotGetDepotUpResInfo), "depot|getdepotupresinfo"},
                    {commandId(KvCommand::DepotGetResNum), "depot|getresnum"}};
    const char* member = nullptr;
    for (const auto& m : kMembers) {
        if (m.cmd == info->cmdId) member = m.member;
    }
    if (!member) return;
    if (info->status != PostInfo::Success) {
        // The channel has shown its error; a listener waiting for the depot must not wait for ever.
        if (info->status == PostInfo::ServerError || info->status == PostInfo::TransportError)
            updateFailed(info->cmdId);
        return;
    }
    KvHttpPost1::instance()->destroy(this);
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // The post succeeded but its text lacks the member, so nothing was shown yet: the box is
    // raised here, before the listeners are told to stop waiting.
    if (!reply->containsKey(member)) {
        KvTextManage* texts = KvTextManage::instance();
        KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                                 texts->get("common_CN.json", "tip"), nullptr);
        updateFailed(info->cmdId);
        return;
    }
    // Three of the commands bring a list of entries, which updateRes() reads. The amount query
    // brings one entry and is handled below.
    if (info->cmdId != commandId(KvCommand::DepotGetResNum)) {
        updateRes(reply);
        return;
    }
    DepotResInfo entry;
    // Here "info" is a single object, not an array, so it is decoded directly. m_loaded stays as
    // it was, because one amount does not make the whole depot known.
    entry.decode(replyObject(replyObject(reply, member), "info"));
    if (ResourceModel* r = getResourceModel(entry.r_id)) {
        r->num = entry.num;
        r->hasData = true;
    } else {
        eng::logWarning("ResourceListModel", "amount of unknown resource %d skipped", entry.r_id);
    }
    // Told even when the resource was unknown, so a listener that waits for this answer is
    // released either way.
    updateFinish();
}

// Merges a depot member into the existing records: a resource that the reply does not list keeps
// its amount. A reply without a depot member, or whose member has no "info", changes no amount and
// tells no listener.
void ResourceListModel::updateRes(eng::Dictionary* reply) {
    eng::Dictionary* member = nullptr;
    // The member names are tried in turn and the first one present wins. These two are the ones
    // from which the capacity is read; the names tried further down leave m_capacity unchanged.
    for (const char* key : {"depot|getdepotinfo", "Depot|getDepotInfo"}) {
        member = replyObject(reply, key);
        if (member) {
            replyInt(member, "max_depot", m_capacity);
            break;
        }
    }
    if (!member) {
        for (const char* key :
             {"depot|getdepotresinfo", "depot|getdepotupresinfo", "Depot|getDepotUpResInfo"}) {
            member = replyObject(reply, key);
            if (member) break;
        }
    }
    if (!member) return;
    KvString* info = replyMember(member, "info");
    if (!info) return;
    eng::Array* entries = KvJsonParser::readJsonObjectArray(KvString::stringWithCString(info->getCString()));
    for (eng::Ref* object : *entries) {
        DepotResInfo entry;
        entry.decode(static_cast<eng::Dictionary*>(object));
        // Entries are matched by id against the configured types. An id without a row is logged
        // and skipped, and no record is made for it.
        if (ResourceModel* r = getResourceModel(entry.r_id)) {
            r->num = entry.num;
            r->hasData = true;
        } else {
            eng::logWarning("ResourceListModel", "depot entry of unknown resource %d skipped", entry.r_id);
        }
    }
    // Set once the list has been walked, so an empty depot counts as loaded too.
    m_loaded = true;
    updateFinish();
}

// The pointer stays owned by the model and is valid until the records are rebuilt or replaced.
// Null when no row has this id.
ResourceModel* ResourceListModel::getResourceModel(int id) const {
    for (ResourceModel* r : m_resources) {
        if (r->ID() == id) return r;
    }
    return nullptr;
}

// Gives a copy, so the result outlives a rebuild of the records; an unknown id gives an empty row
// with id 0.
ResourceInfo ResourceListModel::getResourceInfoByID(int id) const {
    ResourceModel* r = getResourceModel(id);
    return r ? r->info : ResourceInfo();
}

// 0 can mean no coins, no answer yet or no coin row; hasData of the record tells the first two
// apart.
int ResourceListModel::getCoin() const {
    ResourceModel* r = getResourceModel(kCoin);
    return r ? r->num : 0;
}

int ResourceListModel::getMoney() const {
    ResourceModel* r = getResourceModel(kMoney);
    return r ? r->num : 0;
}

void ResourceListModel::addMoney(int n) {
    // The sum is taken in 64 bits before it is clamped: 2147483000 plus 1000 would overflow an
    // int, but is held at 2147483647. A negative n takes money away.
    if (ResourceModel* r = getResourceModel(kMoney)) r->num = clampToInt(static_cast<long long>(r->num) + n);
    updateFinish();
}

// The model becomes the owner of the passed records. They must come from new and stand in the list
// once each, since the destructor deletes every entry.
void ResourceListModel::setResources(const std::vector<ResourceModel*>& list) {
    if (list == m_resources) return;
    for (ResourceModel* r : m_resources) {
        // A record present in both lists must survive, so just the ones missing from the new list
        // are freed.
        if (std::find(list.begin(), list.end(), r) == list.end()) delete r;
    }
    m_resources = list;
}

// Adds up the amounts of all types, coin and money included, in 64 bits, so that several large
// amounts cannot overflow on the way.
int ResourceListModel::num() const {
    long long sum = 0;
    for (const ResourceModel* r : m_resources)
        sum += r->num;
    return clampToInt(sum);
}

void ResourceListModel::updateFinish() {
    listeners.notify([](ResourceListDelegate* listener) { listener->onResourceListSel(kUpdateCode); });
}

void ResourceListModel::updateFailed(int cmdId) {
    eng::logWarning("ResourceListModel", "command %d brought no depot", cmdId);
    // The walk runs over a copy, because a listener may remove itself or another while it is told.
    const std::vector<ResourceListDelegate*> snapshot = listeners;
    for (ResourceListDelegate* listener : snapshot) {
        if (!listener) continue;
        // A listener removed by an earlier one in this round may already be deleted, so it is
        // looked up in the live list before it is called.
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) continue;
        listener->onResourceListFailed(cmdId);
    }
}

void ResourceListModel::destroy(ResourceListDelegate* listener) {
    listeners.removeOne(listener);
}

// Needs no database: the records are remade from the rows kept since the last reloadSheets().
void ResourceListModel::clearData() {
    m_loaded = false;
    rebuildRecords();
}

} // namespace Korvane
