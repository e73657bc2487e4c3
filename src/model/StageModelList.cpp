// The campaign model. Stage positions come from a copy of the packaged "campaign_pos.xml" in the
// writable folder; ids above 99999 create no stage. Every id that reaches a query is bound, never
// pasted into its text. Replies reach only the listener of the last request.
#include "model/StageModelList.h"
#include "model/ClampedInt.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GlobalConfig.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "model/StageModelListDelegate.h"
#include "model/UserData.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace Korvane {

namespace {

// These are the columns keepRow reads, so the two must change together. The trailing space lets
// loadRows and getEliteByChatper append their where clause directly.
constexpr const char* kStageColumns =
    "select id,c_id,name,bg_id,desc,war_score,need_s_id,free_num,reward from stage_list ";
constexpr int kMaxStageId = 99999;
// The command ids are compile-time constants because onHttpPostBack uses them as case labels.
constexpr int kGetEliteStage = commandId(KvCommand::PveGetEliteStage);
constexpr int kBuyElite = commandId(KvCommand::PveBuyElite);
constexpr int kDoGetInvadeRank = commandId(KvCommand::BarbariansDoGetInvadeRank);
constexpr int kGetUserInvade = commandId(KvCommand::BarbariansGetUserInvade);
constexpr int kInvadeRank = commandId(KvCommand::BarbariansInvadeRank);

// The first number of every '|'-group that is not 0.
std::vector<int> rewardIds(const std::string& text) {
    // With '|' between groups, "5,2|0,9|8,1" gives 5 and 8: the middle group starts with 0 and is
    // dropped, and what follows the first number in a group is not kept.
    std::vector<int> ids;
    std::vector<std::string> groups;
    spliteStr(text.c_str(), groups, '|');
    for (const std::string& g : groups) {
        int first = replyToInt(g.c_str());
        if (first != 0) ids.push_back(first);
    }
    return ids;
}

// The 0 set beforehand stands when replyInt writes nothing, so a caller cannot tell a missing
// member from a real 0.
int intOf(const eng::Dictionary* dict, const char* key) {
    int v = 0;
    replyInt(dict, key, v);
    return v;
}

} // namespace

// Built on first use and never deleted, so that first call also pays for the database read and the
// position file.
StageModelList* StageModelList::instance() {
    static StageModelList* s_instance = new StageModelList();
    return s_instance;
}

StageModelList::StageModelList() {
    loadChapters();
    readPositionFile();
    initParam();
    listener = nullptr;
    // Read from the configuration here only; reset() does not read it again.
    m_invadeNum = replyToInt(GlobalConfig::getValueByName("invade_Num").c_str());
}

// A jumpStageId of 0 means that no target is chosen, which is the state in which readElite may
// pick one.
void StageModelList::initParam() {
    returnMode = 0;
    jumpChapterId = 0;
    jumpStageId = 0;
    jumpDifficulty = 0;
}

void StageModelList::loadChapters() {
    // Chapters are read only into an empty list. A database that does not open leaves it empty, so
    // a later call tries again.
    if (!m_chapters.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    if (KvDBReader* r = db->executeReader("select id,difficulty,name,pic,era from chapter_list")) {
        while (r->next()) {
            KvChatperRes c;
            // The narrow types hold chapter ids up to 65535 and difficulties up to 255; a larger
            // sheet value would wrap.
            c.id = static_cast<std::uint16_t>(r->getInt("id"));
            c.difficulty = static_cast<std::uint8_t>(r->getInt("difficulty"));
            c.name = r->getString("name");
            std::vector<std::string> pics;
            spliteStr(r->getString("pic").c_str(), pics, '|');
            // "a|b|c" fills pic0, pic1 and pic2 in that order. Each index is checked first, so a
            // shorter list leaves the remaining pictures at their default.
            if (pics.size() > 1) c.pic1 = pics[1];
            if (!pics.empty()) c.pic0 = pics[0];
            if (pics.size() > 2) c.pic2 = pics[2];
            c.era = r->getInt("era");
            m_chapters.push_back(c);
        }
    }
    db->close();
}

void StageModelList::reset() {
    m_rows.clear();
    // The stages and chapters must be emptied before the two loaders run, because each loader
    // returns at once when its list already has entries. StageModel pointers taken from the old
    // list end here.
    m_stages.clear();
    m_chapters.clear();
    loadChapters();
    readPositionFile();
    initParam();
}

void StageModelList::readPositionFile() {
    // Guards against adding every stage a second time; reset() empties the list first to get past
    // it.
    if (!m_stages.empty()) return;
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string copy = files->getWritablePath() + "campaign_pos.xml";
    std::vector<unsigned char> bytes;
    // The packaged file overwrites the writable copy on each read. When the package yields nothing
    // or the write fails, a copy left by an earlier run is still parsed below.
    if (files->getData("assets/campaign_pos.xml", bytes) && !bytes.empty()) {
        if (!files->writeFile(copy, bytes.data(), bytes.size()))
            eng::logError("StageModelList", "open file = %s failed ", copy.c_str());
    }
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(copy.c_str()) != tinyxml2::XML_SUCCESS) {
        eng::logWarning("StageModelList", "%s cannot be read; no stages", copy.c_str());
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) {
        eng::logWarning("StageModelList", "%s has no root element; no stages", copy.c_str());
        return;
    }
    // Each child of the root is one stage. Its id element has to come before x, y and display,
    // since the stage object exists only once the id is read and fields met earlier are passed
    // over.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::unique_ptr<StageModel> stage;
        bool hasX = false;
        bool hasY = false;
        for (const tinyxml2::XMLElement* f = e->FirstChildElement(); f; f = f->NextSiblingElement()) {
            // GetText gives null for an element without text; the empty string keeps atof and
            // replyToInt from being handed a null pointer.
            const char* text = f->GetText() ? f->GetText() : "";
            const char* name = f->Name();
            if (std::strcmp(name, "id") == 0) {
                int id = replyToInt(text);
                if (id > kMaxStageId) {
                    eng::logWarning("StageModelList", "stage id %d is above %d; no stage", id, kMaxStageId);
                    // Leaves the field loop with no stage made, so the check after the loop drops
                    // the whole entry.
                    break;
                }
                stage = std::make_unique<StageModel>();
                stage->id = id;
            } else if (!stage) {
                continue;
            } else if (std::strcmp(name, "x") == 0) {
                // File coordinates are halved: an x of 300 becomes 150.
                stage->position.x = static_cast<float>(std::atof(text) / 2);
                hasX = true;
            } else if (std::strcmp(name, "y") == 0) {
                // The vertical axis is turned over as well as halved: a y of 464 becomes 0 and a y
                // of 64 becomes 200, so a larger y in the file gives a smaller one here.
                stage->position.y = static_cast<float>((464 - std::atof(text)) / 2);
                hasY = true;
            } else if (std::strcmp(name, "display") == 0) {
                stage->display = static_cast<std::uint8_t>(replyToInt(text));
            }
        }
        if (!stage) continue;
        // A missing coordinate is only logged. The stage is still added, because lookups by id and
        // the row loading depend on it being in the list.
        if (!hasX || !hasY)
            eng::logWarning("StageModelList", "stage %d has no %s; placed at 0 there", stage->id,
                            hasX ? "y" : "x");
        m_stages.push_back(std::move(stage));
    }
}

// The common path of the five requests: it registers this object as the delegate, so the answer
// arrives in onHttpPostBack, and looks up the waiting text under waitKey.
void StageModelList::post(StageModelListDelegate* requester, KvCommand command, const std::string& query,
                          const char* waitKey) {
    listener = requester;
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, commonText(waitKey));
}

void StageModelList::getEliteStage(StageModelListDelegate* requester, int level) {
    // Level 3 gives the query "&lv=3". The text is copied into a std::string for the length of the
    // call, so post does not depend on the KvString's lifetime.
    post(requester, KvCommand::PveGetEliteStage, KvString::format("&lv=%d", level)->getCString(),
         "Post_getEliteStage");
}

void StageModelList::buyElite(StageModelListDelegate* requester, int stageId) {
    post(requester, KvCommand::PveBuyElite, KvString::format("&s_id=%d", stageId)->getCString(),
         "Post_buyElite");
}

void StageModelList::doGetInvadeRank(StageModelListDelegate* requester) {
    post(requester, KvCommand::BarbariansDoGetInvadeRank, "", "Post_doGetInvadeRank");
}

void StageModelList::getUserInvade(StageModelListDelegate* requester) {
    post(requester, KvCommand::BarbariansGetUserInvade, "", "Post_getUserInvade");
}

void StageModelList::invadeRank(StageModelListDelegate* requester) {
    post(requester, KvCommand::BarbariansInvadeRank, "", "Post_invadeRank");
}

// Runs in two passes over the command: the first picks the reply member to look for and turns away
// foreign commands, the second stores the data and tells the listener. A failed post is dropped
// without a callback.
void StageModelList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const char* key = nullptr;
    switch (info->cmdId) {
    case kGetEliteStage:
        key = "pve|getelitestage";
        break;
    case kBuyElite:
        key = "pve|buyelite";
        break;
    case kDoGetInvadeRank:
        key = "barbarians|dogetinvaderank";
        break;
    case kGetUserInvade:
        key = "barbarians|getuserinvade";
        break;
    case kInvadeRank:
        key = "barbarians|invaderank";
        break;
    default:
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // The member comes back as text that is JSON itself, which is why it is parsed a second time
    // below.
    KvString* text = replyMember(reply, key);
    if (!text) {
        eng::logWarning("StageModelList", "reply to command %d has no member %s", info->cmdId, key);
        return;
    }
    eng::Dictionary* member = KvJsonParser::readJsonObject(text);
    switch (info->cmdId) {
    case kGetEliteStage:
        // The data is stored before the callback, so a listener that reads the model from inside
        // it sees the new values. The other commands that store data keep the same order.
        readElite(member);
        if (listener) listener->getEliteStageBack();
        break;
    case kBuyElite:
        // Nothing is stored for a purchase: add_num and buy_num change only when an elite stage
        // reply is read. An is_ok other than 1, or a missing one, brings no callback.
        if (intOf(member, "is_ok") == 1 && listener) listener->buyEliteBack();
        break;
    case kDoGetInvadeRank:
        // Both levels are passed on, since the rewards sit in the member while the pack update is
        // given the whole reply.
        readRewards(reply, member);
        if (listener) listener->doGetInvadeRankBack();
        break;
    case kGetUserInvade:
        // Checked before reading, so a malformed answer leaves the previous record and latest list
        // as they were and the listener is not called.
        if (!replyIsObjectText(text)) {
            eng::logWarning("StageModelList", "%s is not an object", key);
            return;
        }
        readUserInvade(member);
        if (listener) listener->getUserInvadeBack();
        break;
    case kInvadeRank:
        m_ranks = readRanks(member, "list", true);
        if (listener) listener->invadeRankBack();
        break;
    }
}

// Copies the server's counters onto elite stages that are already loaded. Entries are matched
// through getEliteStageByID, so the chapter has to be opened with getEliteByChatper before the
// reply arrives, or its entries are passed over.
void StageModelList::readElite(eng::Dictionary* member) {
    int largest = 0;
    int largestChapter = 0;
    if (eng::Array* entries = replyArray(member, "stage")) {
        for (eng::Ref* object : *entries) {
            KvString* text = static_cast<KvString*>(object);
            if (!replyIsObjectText(text)) {
                eng::logWarning("StageModelList", "elite entry '%s' is not an object; skipped",
                                text->getCString());
                continue;
            }
            eng::Dictionary* entry = replyElementObject(object);
            const int id = intOf(entry, "s_id");
            StageModel* stage = getEliteStageByID(id);
            // An unknown id also takes no part in the search for the largest one, so the jump
            // target is always a stage that was found.
            if (!stage) continue;
            stage->war_num = intOf(entry, "war_num");
            stage->add_num = intOf(entry, "add_num");
            stage->buy_num = intOf(entry, "buy_num");
            stage->score = intOf(entry, "score");
            stage->loaded = 1;
            // The reply's order does not matter: ids 12, 15 and 13 end with 15 and the chapter of
            // 15. A stage without its row gives chapter 0.
            if (id > largest) {
                largest = id;
                largestChapter = stage->res ? stage->res->c_id : 0;
            }
        }
    }
    // A target that is already set wins over the one found here. Once filled, it stays through
    // later replies until initParam clears it or other code changes it.
    if (largest > 0 && jumpStageId == 0) {
        jumpStageId = largest;
        jumpChapterId = static_cast<std::uint16_t>(largestChapter);
    }
}

void StageModelList::readRewards(eng::Dictionary* reply, eng::Dictionary* member) {
    // Emptied before the member is looked at, so a reply without rewards leaves an empty list and
    // not the previous one.
    m_invadeRewards.clear();
    if (eng::Array* entries = replyArray(member, "reward")) {
        for (eng::Ref* object : *entries) {
            // Each entry is the text of an array: "[3,12,5]" becomes type 3, id 12, num 5. Fewer
            // than three fields would make the index reads below run past the end, hence the count
            // check; extra fields are ignored.
            eng::Array* fields = KvJsonParser::readJsonArray(static_cast<KvString*>(object));
            if (fields->count() < 3) {
                eng::logWarning("StageModelList", "ranking reward '%s' is not [type, id, num]; skipped",
                                static_cast<KvString*>(object)->getCString());
                continue;
            }
            reward r;
            r.type = replyToInt(static_cast<KvString*>(fields->objectAtIndex(0))->getCString());
            r.id = replyToInt(static_cast<KvString*>(fields->objectAtIndex(1))->getCString());
            r.num = replyToInt(static_cast<KvString*>(fields->objectAtIndex(2))->getCString());
            m_invadeRewards.push_back(r);
        }
    }
    PackList::instance()->updateItem(reply);
    int prestige = 0;
    // Prestige is a gain added to the player's current value, not a new total. Without the member
    // the player's value is not touched.
    if (replyInt(member, "get_prestige", prestige)) {
        UserData* user = UserData::instance();
        // Added in 64 bits because 2147483000 plus 1000 no longer fits an int; clampToInt then
        // brings the sum back into range.
        user->setPrestige(clampToInt(static_cast<long long>(user->getPrestige()) + prestige));
    }
}

void StageModelList::readUserInvade(eng::Dictionary* member) {
    // Without a userInvade object the stored record stays as it was, while the latest list below
    // is replaced either way.
    if (eng::Dictionary* record = replyObject(member, "userInvade")) {
        InvadeModel m;
        m.uid = intOf(record, "uid");
        m.top_num = intOf(record, "top_num");
        m.top_time = intOf(record, "top_time");
        m.use_retry_num = intOf(record, "use_retry_num");
        m.use_retry_time = intOf(record, "use_retry_time");
        m.get_reward_time = intOf(record, "get_reward_time");
        m.is_get = intOf(record, "is_get");
        m.rank = intOf(record, "rank");
        // The next stage is the one whose need_id equals the best number reached: a top_num of 7
        // looks for need_id 7. It is null when there is no such row, and the pointer stays owned
        // by m_invades.
        m.next = getInvadeDB(m.top_num);
        m_invade = m;
    }
    m_latest = readRanks(member, "latest", false);
}

// Builds a new list from the reply, which the caller assigns over its old one; a missing array
// therefore gives an empty ranking.
std::vector<InvadeRank> StageModelList::readRanks(eng::Dictionary* member, const char* key, bool numbered) {
    std::vector<InvadeRank> ranks;
    if (eng::Array* entries = replyArray(member, key)) {
        for (eng::Ref* object : *entries) {
            KvString* text = static_cast<KvString*>(object);
            if (!replyIsObjectText(text)) {
                eng::logWarning("StageModelList", "ranking entry '%s' is not an object; skipped",
                                text->getCString());
                continue;
            }
            eng::Dictionary* entry = replyElementObject(object);
            InvadeRank rank;
            rank.uid = intOf(entry, "uid");
            std::string name;
            replyText(entry, "name", name);
            rank.name = KvRCHelper::utf8ToChinaString(name.c_str());
            rank.top_num = intOf(entry, "top_num");
            rank.top_time = intOf(entry, "top_time");
            // The place is counted from the entries kept, not from the index in the reply: if the
            // second of three is skipped, the other two get 1 and 2. Unnumbered lists keep the
            // default position.
            if (numbered) rank.position = static_cast<int>(ranks.size()) + 1;
            ranks.push_back(rank);
        }
    }
    return ranks;
}

// Returns a copy, so the result outlives a reset. An unknown id gives a default-built chapter and
// not an error, which the caller has to recognise by its fields.
KvChatperRes StageModelList::getChatperInfoByID(int id) const {
    for (const KvChatperRes& c : m_chapters) {
        if (c.id == id) return c;
    }
    return KvChatperRes();
}

// Appends in sheet-reading order and does not clear the list, so a caller who wants only this
// difficulty passes an empty one.
void StageModelList::getChatperByDif(int difficulty, std::vector<KvChatperRes>& list) const {
    for (const KvChatperRes& c : m_chapters) {
        if (c.difficulty == difficulty) list.push_back(c);
    }
}

// Asks the database and not the loaded chapters. On false, for an unknown id or a database that
// does not open, era and difficulty keep the caller's values.
bool StageModelList::getEraAndDiff(int chapterId, int& era, int& difficulty) const {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    bool found = false;
    if (KvDBReader* r = db->executeReader("select difficulty,era from chapter_list where id=?",
                                          {KvDatabase::Value(chapterId)})) {
        if (r->next()) {
            difficulty = r->getInt("difficulty");
            era = r->getInt("era");
            found = true;
        }
    }
    db->close();
    return found;
}

// An empty result means either no such stage or a database that does not open. The query has no
// type filter, so elite stages are found too.
std::string StageModelList::getStageName(int stageId) const {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return std::string();
    std::string names;
    if (KvDBReader* r =
            db->executeReader("select name from stage_list where id=?", {KvDatabase::Value(stageId)})) {
        while (r->next())
            names += r->getString("name");
    }
    db->close();
    return names;
}

bool StageModelList::getNameAndCid(int stageId, std::string& name, int& chapterId) const {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    bool found = false;
    if (KvDBReader* r =
            db->executeReader("select name,c_id from stage_list where id=?", {KvDatabase::Value(stageId)})) {
        // Only the first row is used. Both outputs are written together or not at all, so on false
        // the caller's values stand.
        if (r->next()) {
            name = r->getString("name");
            chapterId = r->getInt("c_id");
            found = true;
        }
    }
    db->close();
    return found;
}

// Searches the stages of the position file only; elite stages live in their own list and are found
// through getEliteStageByID.
StageModel* StageModelList::getStage(int stageId) const {
    for (const std::unique_ptr<StageModel>& s : m_stages) {
        if (s->id == stageId) return s.get();
    }
    return nullptr;
}

// Copies the reader's current row into an owned record, so it must be called after a successful
// next() and before the database is closed. The record is held by unique_ptr, so the returned
// pointer stays valid while m_rows grows, until the rows are cleared.
KvStageRes* StageModelList::keepRow(KvDBReader* r) {
    auto row = std::make_unique<KvStageRes>();
    row->id = r->getInt("id");
    row->c_id = r->getInt("c_id");
    row->name = r->getString("name");
    row->bg_id = r->getInt("bg_id");
    row->desc = r->getString("desc");
    row->war_score = r->getInt("war_score");
    row->need_s_id = r->getInt("need_s_id");
    row->free_num = r->getInt("free_num");
    const std::string reward = r->getString("reward");
    // The sheet may hold the word NULL as plain text; it means no rewards and is not parsed.
    if (reward != "NULL") row->rewards = rewardIds(reward);
    m_rows.push_back(std::move(row));
    return m_rows.back().get();
}

// Runs the stage query with one bound value and attaches each row to its stage. The where text is
// joined to the SQL as it is, so it must stay a constant of this code, with the changing part in
// value.
std::vector<StageModel*> StageModelList::loadRows(const char* where, int value) {
    std::vector<StageModel*> stages;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return stages;
    const std::string sql = std::string(kStageColumns) + where;
    if (KvDBReader* r = db->executeReader(sql.c_str(), {KvDatabase::Value(value)})) {
        while (r->next()) {
            StageModel* stage = getStage(r->getInt("id"));
            // A row whose id has no stage on the map is still pushed, as null, so callers have to
            // check the entries.
            stages.push_back(stage);
            // A row already attached is kept, so KvStageRes pointers held elsewhere stay good and
            // m_rows gains no duplicate.
            if (stage && !stage->res) stage->res = keepRow(r);
        }
    }
    db->close();
    return stages;
}

// Detaches the rows from the map stages before freeing them, so no stage is left pointing at a
// deleted row. Elite stages are removed altogether, counters included, and pointers to them end
// here. Clearing the two chapter sets makes the next request for a chapter query the sheet again.
void StageModelList::unloadRows() {
    for (std::unique_ptr<StageModel>& stage : m_stages)
        stage->res = nullptr;
    m_elites.clear();
    m_normalChapters.clear();
    m_eliteChapters.clear();
    m_rows.clear();
}

// Loads the row on first request. Null means the id is not on the map; a stage whose row could not
// be read is still returned, with res null, so callers check both.
StageModel* StageModelList::getStageByID(int stageId) {
    StageModel* stage = getStage(stageId);
    if (stage && !stage->res) loadRows("where id=?", stageId);
    return stage;
}

StageModel* StageModelList::getStageByNeedID(int stageId) {
    // Runs the query on each call, even when the rows are already attached. If several normal
    // stages need the same one, the last row returned decides.
    std::vector<StageModel*> stages = loadRows("where need_s_id=? and type=0", stageId);
    return stages.empty() ? nullptr : stages.back();
}

void StageModelList::getStageByChatper(int chapterId, std::vector<StageModel*>& list) {
    // insert reports true only the first time a chapter is asked for. That call queries the sheet;
    // later ones gather the chapter from memory, in position file order and not in query order.
    if (m_normalChapters.insert(chapterId).second) {
        for (StageModel* stage : loadRows("where c_id=? and type=0", chapterId)) {
            // Rows without a place on the map come back as null from loadRows and are left out
            // here.
            if (stage) list.push_back(stage);
        }
        return;
    }
    for (const std::unique_ptr<StageModel>& stage : m_stages) {
        if (stage->res && stage->res->c_id == chapterId) list.push_back(stage.get());
    }
}

void StageModelList::getEliteByChatper(int chapterId, std::vector<StageModel*>& list) {
    // Elite stages are created from their rows and not looked up in the position file, so querying
    // a chapter twice would add every one of them twice; the set prevents that.
    if (m_eliteChapters.insert(chapterId).second) {
        KvDatabase* db = KvDatabase::shareDataBase();
        if (!db->open()) return;
        const std::string sql = std::string(kStageColumns) + "where c_id=? and type=1";
        if (KvDBReader* r = db->executeReader(sql.c_str(), {KvDatabase::Value(chapterId)})) {
            while (r->next()) {
                auto stage = std::make_unique<StageModel>();
                stage->id = r->getInt("id");
                stage->res = keepRow(r);
                // The plain pointer is taken before the move, which leaves stage empty. The object
                // itself does not move, so the caller's pointer and m_elites refer to the same
                // stage.
                list.push_back(stage.get());
                m_elites.push_back(std::move(stage));
            }
        }
        db->close();
        return;
    }
    // A later call hands out the same objects, so counters filled in by readElite are still on
    // them.
    for (const std::unique_ptr<StageModel>& stage : m_elites) {
        if (stage->res && stage->res->c_id == chapterId) list.push_back(stage.get());
    }
}

// Finds only elites of chapters already opened since the last unloadRows; for others it gives
// null, though the sheet may know the id.
StageModel* StageModelList::getEliteStageByID(int stageId) const {
    for (const std::unique_ptr<StageModel>& s : m_elites) {
        if (s->id == stageId) return s.get();
    }
    return nullptr;
}

// Looks through the rows read so far before asking the database. The rows stay owned by m_invades,
// so the caller must not delete the result. An id without a row is not remembered and is queried
// again each time.
KvInvadeRes* StageModelList::getInvadeDB(int needId) {
    for (const std::unique_ptr<KvInvadeRes>& row : m_invades) {
        if (row->need_id == needId) return row.get();
    }
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return nullptr;
    KvInvadeRes* last = nullptr;
    if (KvDBReader* r =
            db->executeReader("select id,name,war_score,exp,reward,need_id from invade_stage_list "
                              "where need_id =?",
                              {KvDatabase::Value(needId)})) {
        while (r->next()) {
            auto row = std::make_unique<KvInvadeRes>();
            row->id = r->getInt("id");
            row->name = r->getString("name");
            row->war_score = r->getInt("war_score");
            row->exp = r->getInt("exp");
            const std::string reward = r->getString("reward");
            if (!reward.empty()) row->rewards = rewardIds(reward);
            row->need_id = r->getInt("need_id");
            // Taken before the move below, after which row is null; the record keeps its address
            // inside m_invades.
            last = row.get();
            m_invades.push_back(std::move(row));
        }
    }
    db->close();
    return last;
}

// Replaces the talk lines with those of one stage, in the order of the sort column. The old lines
// go first, so they do not show up under another stage when the database cannot be opened. False
// also covers a stage that has no talk.
bool StageModelList::LoadTellDB(int stageId) {
    m_tells.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    if (KvDBReader* r =
            db->executeReader("select talker,pic,content,pos from stage_talk where s_id=? order by sort",
                              {KvDatabase::Value(stageId)})) {
        while (r->next()) {
            KvTellRes line;
            line.talker = r->getString("talker");
            line.pic = r->getString("pic");
            line.content = r->getString("content");
            line.pos = static_cast<std::uint8_t>(r->getInt("pos"));
            m_tells.push_back(line);
        }
    }
    db->close();
    return !m_tells.empty();
}

// Zeroes the player's counters but keeps the elite stages and their rows, which come from the
// sheet, so pointers held by screens stay valid and the next elite reply fills the same objects
// again.
void StageModelList::clearData() {
    for (std::unique_ptr<StageModel>& stage : m_elites) {
        stage->war_num = 0;
        stage->add_num = 0;
        stage->buy_num = 0;
        stage->score = 0;
        stage->loaded = 0;
    }
}

} // namespace Korvane
