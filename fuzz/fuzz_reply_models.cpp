// libFuzzer target for the model readers of server replies: the first two bytes pick the command, the
// rest is the reply text. It is handed, as the request channel's dispatch does on success, to every
// model that posts requests, then to the shared update blocks and the home city's block readers.
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/TestKit.h"
#include "frame/KvJsonParser.h"
#include "frame/net/KvReplyEnvelope.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/KvHomeInfo.h"
#include "model/KvReportInfo.h"
#include "model/LeagueGiftInfo.h"
#include "model/PackList.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ready = true;
        eng::TestKit::reset();
    }
    if (size < 2) return 0;
    const int command = (data[0] | data[1] << 8) % 400;
    std::string reply(reinterpret_cast<const char*>(data + 2), size - 2);

    // The models answer only the commands they posted; each is asked as if it had.
    KvHttpPost1Delegate* const models[] = {&KvReportInfo::s_ReportInfo, LeagueGiftInfo::instance(),
                                           ReceiveGiftInfo::instance(), ResourceListModel::instance(),
                                           UserData::instance()};
    for (KvHttpPost1Delegate* model : models) {
        PostInfo* info = PostInfo::create();
        info->cmdId = command;
        info->status = PostInfo::Success;
        info->reply = reply;
        model->onHttpPostBack(info);
    }
    eng::Dictionary* top = KvJsonParser::readJsonObject(reply.c_str());
    int blocks = KvReplyEnvelope::blocksIn(reply);
    if (blocks & KvReplyEnvelope::ErrandBlock) Errand::instance()->updateCurErrandInfo(top);
    if (blocks & KvReplyEnvelope::DepotBlock) ResourceListModel::instance()->updateRes(top);
    if (blocks & KvReplyEnvelope::ItemBlock) PackList::instance()->updateItem(top);
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->readbuildJosn(reply.c_str());
    home->readAllRoad(reply.c_str());
    home->readqueueJosn(reply.c_str());
    home->clearbuild();
    SetFile::clearData();
    eng::AutoreleasePool::instance().drain();
    return 0;
}
