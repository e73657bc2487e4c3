// The stage tip and reward naming: prestige from the common texts, everything else from its sheet
// by id, every id bound into its query.
#include "model/KvStageTip.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvDatabase.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/InvadeModel.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageCorpShow.h"
#include "model/KvStageDescShow.h"
#include "model/KvStageRes.h"
#include "model/ReplyValue.h"
#include "model/StageModel.h"
#include "model/YangSanModel.h"
#include "ui/KvClipLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvXScrollLayer.h"

#include <string>

namespace Korvane {

namespace {

// The sheet that names a reward type; null for a type with no sheet.
const char* sheetQuery(int type) {
    // Each query takes one placeholder, the id that getAward binds, and selects the same two
    // columns, name and pic, so one reading path serves all three types. A new type needs its case
    // here and the same column names.
    switch (type) {
    case 1:
        return "select name,pic from resource where id=?";
    case 3:
        return "select name,pic from prop_list where id=?";
    case 5:
        return "select name,pic from soldier_soul_prop where id=?";
    default:
        return nullptr;
    }
}

// When the frame lookup gives null, a sprite from createSpriteInit stands in, so init can place
// and add the dots without a null check.
KvSprite* pictureOr(const char* frame) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

bool KvStageTip::getAward(StageAward& award) {
    // Prestige has no sheet, so it is settled before the query and its id is not looked at: an id
    // of 0 passes here but fails for the sheet types below.
    if (award.type == 13) {
        const char* name = commonText("Prestige");
        if (!name || !*name) return false;
        award.name = name;
        award.pic = "ui_prestige.png";
        return true;
    }
    const char* sql = sheetQuery(award.type);
    if (!sql || award.id == 0) return false;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    KvDBReader* reader = db->executeReader(sql, {award.id});
    if (!reader || !reader->next()) return false;
    // The name is held apart until it is known to be non-empty; writing it straight into the award
    // would leave a half-filled entry behind on failure.
    std::string name = reader->getString("name");
    if (name.empty()) return false;
    award.name = name;
    award.pic = reader->getString("pic");
    // A resource names its small and its large picture; the cell shows the large one.
    if (award.type == 1) {
        // Only the part after the first bar is kept: "a.png|b.png" becomes "b.png", and a text
        // without a bar stays whole.
        std::size_t bar = award.pic.find('|');
        if (bar != std::string::npos) award.pic = award.pic.substr(bar + 1);
    }
    return true;
}

// The entry arrives complete and must not go through getAward afterwards: type 13 would have its
// title and picture replaced by those of prestige.
StageAward KvStageTip::gainAward(const char* nameKey, const char* pic, int num, int id) {
    StageAward gain;
    gain.name = commonText(nameKey);
    gain.pic = pic;
    gain.type = 13;
    gain.id = id;
    gain.num = num;
    return gain;
}

bool KvStageTip::pushAward(std::vector<StageAward>& list, int rewardId) {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    KvDBReader* reader = db->executeReader("select info from reward_list where id=?", {rewardId});
    // A failed query and a missing row both end as an empty text, which the check on the number of
    // parts then turns away.
    std::string info = reader && reader->next() ? reader->getString("info") : std::string();
    // The text has been copied out of the reader by now. getAward opens the database again for its
    // own query.
    db->close();
    std::vector<std::string> parts;
    spliteStr(info.c_str(), parts, ':');
    // The count is the fourth number: a shorter text has none to show.
    if (parts.size() < 4) {
        eng::logWarning("KvStageTip", "reward %d has no four-part text ('%s'); not listed", rewardId,
                        info.c_str());
        return false;
    }
    StageAward award;
    // For "3:120:0:5" this gives type 3, id 120 and count 5; the third part is skipped.
    award.type = replyToInt(parts[0].c_str());
    award.id = replyToInt(parts[1].c_str());
    award.num = replyToInt(parts[3].c_str());
    // The id field holds the item's id, so the reward_list id is kept separately to lead back to
    // the row.
    award.source = rewardId;
    if (!getAward(award)) {
        eng::logWarning("KvStageTip", "reward %d names nothing known (type %d, id %d)", rewardId, award.type,
                        award.id);
        return false;
    }
    // Reached only with a named entry, so the list is unchanged whenever false is returned.
    list.push_back(award);
    return true;
}

KvStageTip* KvStageTip::create() {
    auto* tip = new KvStageTip();
    return eng::finishCreate(tip, tip->init());
}

KvStageTip::~KvStageTip() {
    // The tip's own pointer is the key under which init cached the sheet, so the same pointer has
    // to be given here.
    KvRCManager::releaseResources(this, false);
}

bool KvStageTip::init() {
    if (!KvTip::init(eng::Size(kWidth, kHeight), "com_tip_body.png")) return false;
    KvRCManager::cacheResource(this, "stagetip.pvr.ccz", "stagetip.plist", nullptr);
    // With its anchor at the middle of the lower edge, the box spans x 7.5 to 257.5 and y 58 to
    // 228, which leaves room for the title at 238 and the dots at 45.
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(250, 170));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(132.5f, 58));
    addChild(box);
    KvClipLayer* clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    m_descShow = KvStageDescShow::create();
    m_corpShow = KvStageCorpShow::create();
    m_title = KvShadowLabel::create("", "Arial", 10);
    // The parts are checked together before the first of them is used; a single missing one makes
    // create return null.
    if (!clip || !m_pager || !m_descShow || !m_corpShow || !m_title) return false;
    clip->setContentSize(eng::Size(250, 170));
    box->addChild(clip);
    // Two pages of 250 side by side, seen through a clip one page wide. The clip width, the page
    // width and the second page's x of 250 must change together.
    m_pager->setContentSize(eng::Size(500, 170));
    m_pager->m_pageWidth = 250;
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    // Page changes come back to onScrollPageChanged, which recolours the dots.
    m_pager->m_delegate = this;
    clip->addChild(m_pager);
    m_descShow->setPosition(eng::Point(0, 0));
    m_corpShow->setPosition(eng::Point(250, 0));
    m_pager->addChild(m_descShow);
    m_pager->addChild(m_corpShow);
    m_title->setColor(kColorGold);
    m_title->setPosition(eng::Point(132.5f, 238));
    addChild(m_title);
    // The first dot starts lit to match page 0, the page the tip opens on.
    m_dots[0] = pictureOr("ui_point_orange.png");
    m_dots[1] = pictureOr("ui_point_gray.png");
    m_dots[0]->setPosition(eng::Point(kWidth / 2 - 10, 45));
    m_dots[1]->setPosition(eng::Point(kWidth / 2 + 10, 45));
    addChild(m_dots[0]);
    addChild(m_dots[1]);
    return true;
}

void KvStageTip::setTitle(const std::string& title) {
    m_title->setString(title);
}

// A null stage, or one without its sheet row, clears the title; the pointer is still handed to
// both pages, so they are refilled on each call.
void KvStageTip::setDatas(StageModel* stage) {
    m_pager->setPageIndex(0, false, 0);
    setTitle(stage && stage->res ? stage->res->name : std::string());
    m_descShow->setRes(stage);
    m_corpShow->setRes(stage);
}

void KvStageTip::setDatas(InvadeModel* invade) {
    // Both a null invasion and one with no next stage end as a null stage here, which gives an
    // empty title.
    KvInvadeRes* stage = invade ? invade->next : nullptr;
    m_pager->setPageIndex(0, false, 0);
    setTitle(stage ? stage->name : std::string());
    m_descShow->setRes(stage);
    m_corpShow->setRes(stage);
}

void KvStageTip::setDatas(YangSanModel* stage) {
    m_pager->setPageIndex(0, false, 0);
    // The sheet row is a value inside the team stage, so only the stage pointer needs a check.
    setTitle(stage ? stage->res.name : std::string());
    m_descShow->setRes(stage);
    m_corpShow->setRes(stage);
}

void KvStageTip::onScrollPageChanged(int page) {
    // Any page other than 0 lights the second dot, so a third page would need a dot and a rule of
    // its own.
    m_dots[0]->changImages(page == 0 ? "ui_point_orange.png" : "ui_point_gray.png");
    m_dots[1]->changImages(page == 0 ? "ui_point_gray.png" : "ui_point_orange.png");
}

} // namespace Korvane
