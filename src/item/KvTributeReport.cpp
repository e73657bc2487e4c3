// The robbery list window and its rows.
#include "item/KvTributeReport.h"

#include "engine/Array.h"
#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sequence.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ShipModelList.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFadeIn.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTableView.h"

namespace Korvane {

namespace {

// Builds a window that lists robberies and finished escorts as coloured one-line rows. init points
// the table at the ship model's own list and makes the window its delegate; the table then gets
// the row count, the row height and the rows through the tableView methods. A row is a recycled
// ScrollItem when the table offers one and a new one otherwise, and loadData writes its text
// either way. The list is read in place and not copied, so a row shows what the model holds when
// the row is built.
const eng::Color3B kOrange(240, 167, 40);
const eng::Color3B kPale(243, 234, 160);
const eng::Color3B kRed(255, 0, 0);
constexpr float kRowHeight = 19;

} // namespace

KvTributeReport::ScrollItem* KvTributeReport::ScrollItem::create() {
    auto* item = new ScrollItem();
    return eng::finishCreate(item, item->init());
}

bool KvTributeReport::ScrollItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(380, 10));
    m_marker = eng::LabelTTF::create(">>", "Arial", 11);
    m_marker->setColor(eng::Color3B(0, 255, 78));
    m_marker->setAnchorPoint(eng::Point(0, 0.5f));
    m_marker->setPosition(5, 10);
    addChild(m_marker);
    m_line = KvColorLabel::label();
    if (!m_line) return false;
    m_line->setAnchorPoint(eng::Point(0, 0.5f));
    m_line->setPosition(60, 10);
    addChild(m_line);
    return true;
}

// Also rewrites a row that is used again, so the line is cleared first: appendString adds to what
// is already there. A ship type the model does not know leaves the row with its marker alone.
void KvTributeReport::ScrollItem::loadData(const TributeReport& report) {
    m_marker->setString(">>");
    m_line->clear();
    const KvShipRes* type = ShipModelList::instance()->getShipInfoByID(report.shipTypeId);
    if (!type) return;
    const eng::Color3B typeColour(type->r, type->g, type->b);
    const char* loot = KvString::format("%d%s,%d%s", report.coin, commonText("Coin"), report.prestige,
                                        commonText("Prestige"))
                           ->getCString();
    // Kind 2 is a robbery and names both players; the loot follows only when shown is set,
    // otherwise the line ends with the failure text. Any other kind reads as a successful escort
    // by one player, with the same loot text as its award.
    if (report.kind == 2) {
        m_line->appendString(report.name.c_str(), kOrange, 9);
        m_line->appendString(commonText(report.shown ? "tribute_rbsucces" : "Robber"), kPale, 9);
        m_line->appendString(report.dfdName.c_str(), kOrange, 9);
        m_line->appendString(commonText("tribute_esship"), kPale, 9);
        m_line->appendString(type->name.c_str(), typeColour, 9);
        if (report.shown) {
            m_line->appendString(commonText("tribute_rbget"), kPale, 9);
            m_line->appendString(loot, kRed, 9);
        } else {
            m_line->appendString(commonText("Fail"), kPale, 9);
        }
        return;
    }
    m_line->appendString(report.name.c_str(), kOrange, 9);
    m_line->appendString(commonText("Success"), kPale, 9);
    m_line->appendString(commonText("tribute_esship"), kPale, 9);
    m_line->appendString(type->name.c_str(), typeColour, 9);
    m_line->appendString(commonText("award"), kPale, 9);
    m_line->appendString(loot, kRed, 9);
}

bool KvTributeReport::init() {
    const eng::Size size(400, 230);
    if (!KvPanelV2::init(commonText("Battlefield"), size)) return false;
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(390, 190));
    box->setPosition(5, 10);
    getContent()->addChild(box);
    m_reports = &ShipModelList::instance()->newRobberies();
    m_table = KvTableView::create(eng::Size(380, 185));
    if (!m_table) return false;
    m_table->setPosition(10, 0);
    m_table->m_delegate = this;
    box->addChild(m_table);
    m_arrow = KvSprite::spriteWithFrameName("ui_arrow_one.png");
    if (m_arrow) {
        m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
        m_arrow->setPosition(size.width / 2, 10);
        box->addChild(m_arrow);
    }
    // The list pointer and the delegate have to be in place by now, because the rows are built
    // from them; while m_reports is null the count is 0.
    m_table->dataComplete();
    return true;
}

float KvTributeReport::tableViewRowHeight(KvTableView*) {
    return kRowHeight;
}

int KvTributeReport::tableViewRowCount(KvTableView*) {
    return m_reports ? static_cast<int>(m_reports->size()) : 0;
}

eng::Node* KvTributeReport::tableViewGetRow(KvTableView*, eng::Array* reusable, unsigned row) {
    if (!m_reports || row >= m_reports->size()) return nullptr;
    const TributeReport& report = (*m_reports)[row];
    if (reusable && reusable->count() > 0) {
        if (auto* item = dynamic_cast<ScrollItem*>(reusable->objectAtIndex(0))) {
            item->loadData(report);
            // A recycled row may have left the view during its fade-in, so full opacity is
            // restored.
            KvNodeHelper::nodeSetOpacity(item, 255);
            return item;
        }
    }
    ScrollItem* item = ScrollItem::create();
    if (!item) return nullptr;
    item->loadData(report);
    // Rows of 19 in a table 185 high fill the view with ten, so indexes 0 to 9 appear one after
    // another: row 5 waits 0.3 seconds and then fades in over 0.1. Later rows show at once.
    if (row <= 9) {
        KvNodeHelper::nodeSetOpacity(item, 0);
        item->runAction(eng::Sequence::create({eng::DelayTime::create(0.06f * row), KvFadeIn::create(0.1f)}));
    }
    return item;
}

} // namespace Korvane
