// The top-up packs.
#include "model/TopUp.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvSheetSingleton.h"
#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/KvStageTip.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

#include <cstdlib>

namespace Korvane {

namespace {

// Builds the list of top-up packs and tracks which were claimed. updateInfo starts an empty list,
// adds two built-in packs and then the server's entries, and passes each through complete, which
// fills it from its prop row. updateInfoGet then looks packs up by type and order and marks them.
// The marks live in the list itself, so claim states must be applied after updateInfo, and again
// after each rebuild.
constexpr int kServerPackType = 4;
// The highest index read from an entry is 7, so a shorter entry would be read past its end.
constexpr std::size_t kServerPackFields = 8;

// Empty parts are kept: "1||2" gives three parts and an empty text gives one empty part, since the
// loop also runs when start equals the size.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// One leading '-' is allowed but needs a digit after it. The range is not checked.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// An element that is null or no string gives empty text. The index must be below the list's count,
// which updateInfo checks first.
std::string textAt(eng::Array* list, std::size_t i) {
    auto* text = dynamic_cast<KvString*>(list->objectAtIndex(i));
    return text ? text->getCString() : "";
}

int intAt(eng::Array* list, std::size_t i) {
    return replyToInt(textAt(list, i).c_str());
}

} // namespace

TopUp* TopUp::instance() {
    return KvSheetSingleton<TopUp>::instance();
}

TopUp::TopUp() {
    reloadSheets();
}

void TopUp::reloadSheets() {
    m_newUserPropId = replyToInt(GlobalConfig::getValueByName("new_user_prop_id").c_str());
    // Packs already in the list keep their old prop id until the next updateInfo.
    m_newPayPropId = replyToInt(GlobalConfig::getValueByName("new_pay_prop_id").c_str());
}

bool TopUp::complete(TopUpInfo& pack) {
    using Read = KvDBRowCache<int, PropRow>::Read;
    const int propId = pack.propId;
    const PropRow* prop = m_propRows.get(propId, [propId](PropRow& row) {
        KvDatabase* db = KvDatabase::shareDataBase();
        // A database that does not open is reported apart from a prop without a row, which the
        // cache remembers as absent.
        if (!db->open()) return Read::Unavailable;
        KvDBReader* r = db->executeReader("select name,pic,effect_value from prop_list where id=?",
                                          {KvDatabase::Value(propId)});
        if (!r || !r->next()) {
            eng::logWarning("TopUp", "pack prop %d is not in prop_list", propId);
            return Read::Missing;
        }
        row.name = r->getString("name");
        row.pic = r->getString("pic");
        const std::string effect = r->getString("effect_value");
        for (const std::string& item : split(effect, '|')) {
            std::vector<std::string> numbers = split(item, ':');
            // A reward needs exactly three numbers, type:id:count. In "1:20:3|5:7" the first item
            // is kept and the second is skipped, without losing the rest of the row.
            if (numbers.size() != 3 || !allDigits(numbers[0]) || !allDigits(numbers[1]) ||
                !allDigits(numbers[2]))
                continue;
            StageAward award;
            award.type = std::atoi(numbers[0].c_str());
            award.id = std::atoi(numbers[1].c_str());
            award.num = std::atoi(numbers[2].c_str());
            if (KvStageTip::getAward(award)) row.rewards.push_back(award);
        }
        return Read::Found;
    });
    if (!prop) return false;
    // A name sent by the server wins; the two built-in packs come without one and take the prop's.
    if (pack.name.empty()) pack.name = prop->name;
    pack.pic = prop->pic;
    pack.rewards.insert(pack.rewards.end(), prop->rewards.begin(), prop->rewards.end());
    return true;
}

void TopUp::updateInfo(eng::Dictionary* spree) {
    m_packs.clear();
    TopUpInfo newUser;
    newUser.order = 1;
    newUser.propId = m_newUserPropId;
    // Both built-in packs have order 1, so the type, 1 here and 3 below, is what tells them apart
    // in getTopUpInfo.
    newUser.type = 1;
    newUser.value6 = 1;
    newUser.value = 588;
    TopUpInfo firstPay;
    firstPay.order = 1;
    firstPay.propId = m_newPayPropId;
    firstPay.needTopUp = 1;
    firstPay.value3 = 500;
    firstPay.type = 3;
    firstPay.value6 = 1;
    firstPay.value = 788;
    auto keep = [this](TopUpInfo& pack) {
        if (complete(pack)) m_packs.push_back(pack);
    };
    keep(newUser);
    keep(firstPay);
    KvString* info = spree ? replyMember(spree, "info") : nullptr;
    eng::Array* entries = info ? KvJsonParser::readJsonArray(info) : nullptr;
    // Without a readable list the loop does not run and just the built-in packs remain.
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        eng::Array* entry = KvJsonParser::readJsonArray(dynamic_cast<KvString*>(entries->objectAtIndex(i)));
        if (!entry || entry->count() < kServerPackFields) {
            eng::logWarning("TopUp", "pack entry %zu has fewer than eight values", i);
            continue;
        }
        TopUpInfo pack;
        // The order is the entry's place in the server's array, not in m_packs. If entry 0 is
        // skipped, entry 1 still gets order 1.
        pack.order = static_cast<int>(i);
        pack.type = kServerPackType;
        pack.name = KvRCHelper::serverText(textAt(entry, 0));
        pack.needTopUp = intAt(entry, 1);
        pack.value3 = intAt(entry, 2);
        pack.propId = intAt(entry, 4);
        pack.value6 = intAt(entry, 5);
        pack.generalId = intAt(entry, 6);
        pack.value = intAt(entry, 7);
        keep(pack);
    }
}

void TopUp::updateInfoGet(eng::Dictionary* states) {
    KvString* info = states ? replyMember(states, "info") : nullptr;
    eng::Array* entries = info ? KvJsonParser::readJsonObjectArray(info) : nullptr;
    if (!entries) return;
    for (eng::Ref* object : *entries) {
        auto* entry = dynamic_cast<eng::Dictionary*>(object);
        int useTime = 0, type = 0, pos = 0;
        // A missing use_time, or one below 1, means the pack is not claimed yet.
        if (!entry || !replyInt(entry, "use_time", useTime) || useTime < 1) continue;
        replyInt(entry, "type", type);
        replyInt(entry, "pos", pos);
        if (TopUpInfo* pack = getTopUpInfo(type, pos)) pack->received = true;
    }
}

TopUpInfo* TopUp::getTopUpInfo(int type, int order) {
    // The result points into m_packs, so it must not be held across updateInfo or clearData.
    for (TopUpInfo& pack : m_packs)
        if (pack.type == type && pack.order == order) return &pack;
    return nullptr;
}

} // namespace Korvane
