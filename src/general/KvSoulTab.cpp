/*
 * Joins the type buttons, the soul layout from "soul.json" and the soul levels held by the soldier
 * model into one page. init builds the column and the picture, reads the layout, and then asks the
 * model for the levels; the answer arrives in getSoldierSoulBack, which shows type 1. From then on
 * a type button leads through show and findGroup to the picture's setRes, and a jump from a soul's
 * tip is passed on to the first scene.
 */
#include "general/KvSoulTab.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "general/GeneralUi.h"
#include "general/KvSoulShow.h"
#include "home/KvFirstScene.h"
#include "model/ReplyValue.h"
#include "model/SoldierModelList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include <cstdlib>

namespace Korvane {

namespace {

// The text of one element of a "soul.json" list.
std::string textOf(eng::Ref* value) {
    if (auto* s = dynamic_cast<KvString*>(value)) return s->getCString();
    return std::string();
}

} // namespace

KvSoulTab* KvSoulTab::create(eng::Node* dialog) {
    auto* node = new KvSoulTab();
    return eng::finishCreate(node, node->init(dialog));
}

KvSoulTab::~KvSoulTab() {
    // init handed this page to the soldier model as the receiver of its answer, so the model is
    // told when the page goes.
    SoldierModelList::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvSoulTab::init(eng::Node* dialog) {
    if (!eng::Node::init()) return false;
    m_dialog = dialog;
    KvRCManager::cacheResource(this, "soul.png", "soul.plist", nullptr);
    SoldierModelList::instance()->loadSoul();
    const float w = eng::Director::instance()->getWinSize().width - 12;
    setContentSize(eng::Size(w, 245));
    eng::Node* box = GeneralUi::box(this, "com_box.png", eng::Size(80, 220), eng::Point(0, 0.5f),
                                    eng::Point(5, 245 / 2.0f), 1);
    const float ys[3] = {245 / 2.0f + 60, 245 / 2.0f - 15, 245 / 2.0f - 90};
    if (!m_types.build(box, "legion", "legion_select.png", ys, this)) return false;
    m_show = KvSoulShow::create();
    if (!m_show) return false;
    m_show->setAnchorPoint(eng::Point(0.5f, 0));
    m_show->m_tipDelegate = this;
    // Centres the picture in the width to the right of the first 70 units: with w = 468 the x is
    // 398 / 2 + 70 = 269.
    m_show->setPosition(eng::Point((w - 70) / 2 + 70, 3));
    addChild(m_show, 1);
    // The groups and m_show must exist before the request below, because its answer calls show,
    // which uses both.
    readJson();
    SoldierModelList::instance()->getSoldierSoul(this);
    return true;
}

void KvSoulTab::readJson() {
    if (!m_groups.empty()) return;
    eng::Dictionary* root = KvJsonParser::jsonObjectFromFile("soul.json");
    eng::Array* groups = root ? replyArray(root, "soul") : nullptr;
    if (!groups) {
        eng::logWarning("KvSoulTab", "\"soul.json\" is missing or has no \"soul\" list");
        return;
    }
    for (eng::Ref* item : *groups) {
        eng::Dictionary* entry = replyElementObject(item);
        if (!entry) continue;
        SoulGroup group;
        int type = 0;
        replyInt(entry, "type", type);
        group.type = static_cast<unsigned char>(type);
        if (eng::Array* site = replyArray(entry, "site")) {
            SoulPoint point;
            int n = 0;
            for (eng::Ref* value : *site) {
                const std::string number = textOf(value);
                // "site" is a flat list of index, x, y triples: "2", "60", "90" becomes soul 2 at
                // (60, 90). A point is stored only at its third value, so an incomplete triple at
                // the end is dropped. An element that is not a KvString still counts as a value,
                // which keeps the following triples aligned.
                switch (n % 3) {
                case 0:
                    point.index = replyToInt(number.c_str());
                    break;
                case 1:
                    point.x = static_cast<float>(std::strtod(number.c_str(), nullptr));
                    break;
                default:
                    point.y = static_cast<float>(std::strtod(number.c_str(), nullptr));
                    group.points.push_back(point);
                    point = SoulPoint();
                    break;
                }
                ++n;
            }
        }
        m_groups.push_back(group);
    }
}

// Returns a pointer into m_groups, valid while that vector does not grow; readJson adds nothing
// once groups are held. If two groups share a type, the first is found.
SoulGroup* KvSoulTab::findGroup(unsigned char type) {
    for (SoulGroup& group : m_groups)
        if (group.type == type) return &group;
    return nullptr;
}

void KvSoulTab::show(int type) {
    m_type = static_cast<unsigned char>(type);
    // A type without a group still becomes m_type, but the picture keeps what it showed before.
    if (SoulGroup* group = findGroup(m_type)) m_show->setRes(group);
}

void KvSoulTab::onButtonClick(KvButton* button) {
    // A result of 0 selects no type and leaves the page unchanged.
    if (const int type = m_types.press(button)) {
        show(type);
        return;
    }
}

void KvSoulTab::getSoldierSoulBack() {
    // Each answer returns the page to type 1, whichever type was chosen meanwhile.
    show(1);
}

void KvSoulTab::onSoulTipJump(unsigned short chapter, unsigned int stage, unsigned char difficulty) {
    KvFirstScene::GotoWarStage(chapter, stage, difficulty, 1);
}

} // namespace Korvane
