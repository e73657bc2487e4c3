/*
 * Shows recruit offers grouped by the prestige they need and sends recruit requests. init asks the
 * server for the offers; replies to that request and to recruiting both pass through
 * onHttpPostBack, which merges the offers into m_offers and then updates the roster and the count.
 * renderList rebuilds the whole scroll area from m_offers, both after such a reply and when the
 * resource model reports an update. Taken offers stay in m_offers and are left out only while
 * drawing. A press on an item comes back through onRecruitListSel.
 */
#include "general/GeneralRecruitNode.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralRecruitTip.h"
#include "general/GeneralUi.h"
#include "general/RecruitItem.h"
#include "general/RecruitListNode.h"
#include "general/RecruitTagNode.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>
#include <memory>

namespace Korvane {

namespace {

constexpr int kRecruitCmd = commandId(KvCommand::GeneralDoRecruit);
constexpr int kGuideGeneral = 2;

// Rounds up to whole rows: one offer more than kPerRow takes two rows, and a count of 0 takes no
// height.
float gridHeight(std::size_t count) {
    return static_cast<float>((count + RecruitListNode::kPerRow - 1) / RecruitListNode::kPerRow) *
           RecruitListNode::kRowPitch;
}

} // namespace

// Withdraws from the post queue and the resource model, both of which hold a pointer to this node
// as their listener. m_resources is null if the base init failed.
GeneralRecruitNode::~GeneralRecruitNode() {
    KvHttpPost1::instance()->destroy(this);
    if (m_resources) m_resources->destroy(this);
}

bool GeneralRecruitNode::init() {
    if (!eng::Node::init()) return false;
    m_resources = ResourceListModel::instance();
    m_generals = GeneralListModel::instance();
    const float w = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(w - 30, 224));
    const eng::Size frame(w - 30, 230);
    const eng::Point frameAt((w - 12) / 2, 23);
    GeneralUi::box(this, "com_box.png", frame, eng::Point(0.5f, 0), frameAt);
    if (eng::Node* line =
            GeneralUi::sprite(this, "vip_line.png", eng::Point(0.5f, 0.5f), eng::Point(14, 138)))
        line->setScaleY(0.9f);

    UserData* user = UserData::instance();
    const int prestige = user->getPrestige();
    // The prestige is raised to at least 0 before the cast, since -1 would turn into a huge
    // unsigned number.
    const int level = user->getPrestigeLevel(static_cast<unsigned>(std::max(prestige, 0)));
    // The label is right-aligned 12 inside the frame's right edge. With a window 480 wide that is
    // 234 + 225 - 12 = 447.
    m_prestige = GeneralUi::label(
        this, GeneralUi::format(GeneralUi::text("general_70"), {prestige, user->getPrestige(level), level}),
        10, GeneralUi::kCaption, eng::Point(1, 0.5f),
        eng::Point(frameAt.x + frame.width / 2 - 12, frameAt.y + frame.height), 2);
    GeneralUi::label(this, GeneralUi::text("general_82"), 10, GeneralUi::kGreen, eng::Point(0, 0.5f),
                     eng::Point(16, 12));
    m_count = GeneralUi::label(this, "", 10, GeneralUi::kGreen, eng::Point(0, 0.5f), eng::Point(252, 12));
    if (!m_prestige || !m_count) return false;
    renderCount();

    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(eng::Point(6, 27));
    addChild(m_clip, 1);

    // Listening starts before the request, and the clip layer that renderList draws into already
    // exists by then.
    m_resources->listeners.push_back(this);
    if (!m_resources->isLoaded()) m_resources->getDepotResInfo();
    initGetCanHaveList();
    return true;
}

void GeneralRecruitNode::renderCount() {
    // The limit is the one of the player's own village level.
    const VillageLvInfo village = UserData::instance()->getVillageLvInfo(UserData::instance()->getLv(), -1);
    m_count->setString(
        GeneralUi::format(GeneralUi::text("general_71"),
                          {static_cast<int>(m_generals->getGeneralList().size()), village.max_g_num}));
}

void GeneralRecruitNode::initGetCanHaveList() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralGetCanHaveList, "", nullptr,
                                       GeneralUi::text("general_117"));
}

// Failed posts are dropped and leave the list as it was. A recruit reply must also carry its own
// member, or none of it is applied.
void GeneralRecruitNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == kRecruitCmd) {
        if (!replyMember(reply, "general|dorecruit")) {
            GeneralUi::showBadData("GeneralRecruitNode", "general|dorecruit");
            return;
        }
        // Finished before upRecruitList, because renderList looks at the guide again and may
        // register and finish a step of its own.
        if (Errand::instance()->isGeneralGuide()) Errand::instance()->guideStepFinish();
    }
    upRecruitList(reply);
    // The roster is updated before renderCount, which reads its size; the other way round the
    // label would lag by one recruit.
    m_generals->updateGenerals(reply);
    renderCount();
}

// A nonzero is_new replaces the stored offers; otherwise the entries are merged by g_id. With 5
// and 8 stored, a merge of 8 and 9 overwrites 8 in place and appends 9. If the block is missing,
// the stored offers and the drawn list stay untouched.
bool GeneralRecruitNode::upRecruitList(eng::Dictionary* reply) {
    if (!replyMember(reply, "General|upRecruitList")) {
        GeneralUi::showBadData("GeneralRecruitNode", "General|upRecruitList");
        return false;
    }
    eng::Dictionary* block = replyObject(reply, "General|upRecruitList");
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) m_offers.clear();
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* entry : *entries) {
            if (!replyIsObjectText(entry)) continue;
            GeneralRecruitData offer = GeneralRecruitData::decode(replyElementObject(entry));
            // An info record with id 0 means the general is not known. Such an offer is kept out
            // of m_offers, so renderList can look up the info of each stored offer.
            if (m_generals->getGeneralInfoById(offer.g_id).id == 0) {
                eng::logWarning("GeneralRecruitNode", "offer of unknown general %d skipped", offer.g_id);
                continue;
            }
            auto same = std::find_if(m_offers.begin(), m_offers.end(),
                                     [&offer](const GeneralRecruitData& o) { return o.g_id == offer.g_id; });
            if (same != m_offers.end())
                *same = offer;
            else
                m_offers.push_back(offer);
        }
    }
    renderList();
    return true;
}

// Redraws from the stored offers, without asking the server again.
void GeneralRecruitNode::onResourceListSel(unsigned char code) {
    if (code == ResourceListModel::kUpdateCode) renderList();
}

// Works in three steps: collect and sort the open offers, cut the locked ones down to one tier,
// then stack tags and lists from the top down. The old scroll node is thrown away each time, so
// the view returns to the top.
void GeneralRecruitNode::renderList() {
    std::vector<std::unique_ptr<GeneralRecruitRendererModel>> offers;
    for (const GeneralRecruitData& offer : m_offers) {
        if (offer.is_use) continue;
        offers.push_back(std::make_unique<GeneralRecruitRendererModel>(
            GeneralRecruitRendererModel{offer, m_generals->getGeneralInfoById(offer.g_id)}));
    }
    // Highest need first puts all locked offers ahead of the unlocked ones, which the loops below
    // rely on. The sort is stable, so offers of one tier keep their order from m_offers.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return a->info.need_prestige > b->info.need_prestige;
    });
    const int prestige = UserData::instance()->getPrestige();
    // Only the lowest locked tier is shown: the higher ones are dropped.
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
        // The search runs from the lowest need upwards. With prestige 100 and needs 300, 200, 200,
        // 100, 50 it passes 50 and 100 and stops at 200; the erase then removes only the 300. The
        // break has to follow at once, as the erase invalidates the iterator.
        if ((*it)->info.need_prestige <= prestige) continue;
        const int tier = (*it)->info.need_prestige;
        auto first = std::find_if(offers.begin(), offers.end(),
                                  [tier](const auto& o) { return o->info.need_prestige == tier; });
        offers.erase(offers.begin(), first);
        break;
    }

    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    // The tags and lists were children of the removed scroll node, so the old pointers must not be
    // kept.
    m_tags.clear();
    m_lists.clear();
    m_scroll = GeneralUi::listScroll(m_clip, getContentSize(), this, GeneralUi::ListInner::Still);
    if (!m_scroll) return;
    eng::Node* container = eng::Node::create();
    container->setPosition(eng::Point(0, 0));

    // Height used so far. The container's origin is the top edge and y falls below it, so the next
    // element goes at -n.
    float n = 0;
    auto addList = [this, container](std::vector<std::unique_ptr<GeneralRecruitRendererModel>> group,
                                     float y) {
        RecruitListNode* list = RecruitListNode::create();
        if (!list) return;
        list->setAnchorPoint(eng::Point(0, 1));
        list->setPosition(eng::Point(26, y));
        list->m_delegate = this;
        list->setRes(std::move(group));
        list->show();
        container->addChild(list);
        m_lists.push_back(list);
    };
    auto addTag = [this, container](const char* key, const eng::Color3B& color, bool lock, float y) {
        RecruitTagNode* tag = RecruitTagNode::create();
        if (!tag) return 0.0f;
        tag->setIsShowLock(lock);
        tag->setText(GeneralUi::text(key), color);
        tag->setPosition(eng::Point(8, y));
        container->addChild(tag);
        m_tags.push_back(tag);
        // The height tells the caller where the next element starts; a tag that could not be
        // created takes no space.
        return tag->getContentSize().height;
    };

    std::vector<std::unique_ptr<GeneralRecruitRendererModel>> locked;
    std::size_t i = 0;
    while (i < offers.size() && offers[i]->info.need_prestige > prestige)
        locked.push_back(std::move(offers[i++]));
    if (!locked.empty()) {
        const float h = addTag("general_68", GeneralUi::kRed, true, 0);
        // Counted before the move, which empties the vector. The same holds for each group below.
        const std::size_t count = locked.size();
        addList(std::move(locked), -h);
        // With a tag 20 high and one row of pitch 60, n becomes 80, so the next heading is placed
        // at -80 and the list under it at -100.
        n = h + gridHeight(count);
    }
    bool headed = false;
    while (i < offers.size()) {
        // One heading serves all unlocked tiers; later tiers follow as separate lists without a
        // tag.
        if (!headed) {
            n += addTag("general_69", GeneralUi::kYellow, false, -n);
            headed = true;
        }
        const int tier = offers[i]->info.need_prestige;
        std::vector<std::unique_ptr<GeneralRecruitRendererModel>> group;
        while (i < offers.size() && offers[i]->info.need_prestige == tier)
            group.push_back(std::move(offers[i++]));
        const std::size_t count = group.size();
        addList(std::move(group), -n);
        n += gridHeight(count);
    }
    m_scroll->addChild(container);
    // The height is known only now, and scrollToTop depends on it, so it comes afterwards.
    m_scroll->setContentSize(eng::Size(getContentSize().width, n));
    m_scroll->scrollToTop();

    Errand* errand = Errand::instance();
    if (errand->isGeneralGuide() && !m_lists.empty()) {
        // The last list holds the tier with the lowest need. The button is registered before the
        // step is finished, so the guide already has its target.
        if (RecruitItem* item = m_lists.back()->getItem(kGuideGeneral)) {
            errand->registerGuideData(113012, 12, item->m_recruit);
            m_scroll->scrollTo(eng::Point(0, 0), false, nullptr);
            errand->guideStepFinish();
        }
    }
}

// A press on the card opens the details; any other press sends the recruit request. Nothing
// changes locally until the reply arrives in onHttpPostBack.
void GeneralRecruitNode::onRecruitListSel(RecruitItem* item, bool card) {
    if (!item || !item->getModel()) return;
    if (card) {
        auto* tip = new GeneralRecruitTip();
        if (!tip->init(item->getModel())) {
            // Autorelease has not been called yet at this point, so a failed tip is released
            // directly; doing both would release it twice.
            tip->release();
            return;
        }
        tip->autorelease();
        tip->showInScene(true);
        return;
    }
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoRecruit,
                                       ("&g_id=" + std::to_string(item->getModel()->data.g_id)).c_str(),
                                       nullptr, "");
}

} // namespace Korvane
