// The zone list.
#include "home/KvZonePanel.h"

#include "frame/KvColors.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvZoneButton.h"
#include "home/KvZoneDelegate.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Lays out a zone picker, asks the web service for the zones and lets the player page through
// them, select one and enter it. init builds the fixed frame and sends the request with the panel
// disabled; onSevListBack enables it again, splits the reply into the zone last used and the
// others, and calls build. The buttons hold pointers into those two lists, so lists and buttons
// must be replaced together. Taps arrive in onButtonClick, page turns in onScrollPageChanged, and
// the selection decides both the role text and the zone handed to the delegate.
eng::Node* place(eng::Node* node, const eng::Point& at, eng::Node* parent) {
    node->setAnchorPoint(eng::Point(0.5f, 0));
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

eng::Node* box(const eng::Size& size, const eng::Point& at, eng::Node* parent) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(size);
    return place(node, at, parent);
}

// The framed boxes: a nine-slice of "com_box.png" (a plain node of that size without the art).
eng::Node* framedBox(const eng::Size& size, const eng::Point& at, eng::Node* parent) {
    return place(KvStretchableImage::boxOfFrame("com_box.png", size), at, parent);
}

// Returns null when the frame is not found, after logging it. The callers just keep the null, so
// the panel works without its title pictures.
KvSprite* title(const char* frame, const eng::Point& at, eng::Node* parent) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    if (!sprite) {
        eng::logWarning("KvZonePanel", "zone list: no title picture \"%s\"", frame);
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

KvZonePanel* KvZonePanel::create(const char* account) {
    auto* panel = new KvZonePanel();
    return eng::finishCreate(panel, panel->init(account));
}

// The panel gave itself as the owner of the cached art and as the receiver of the reply, so both
// ties are undone here before its memory goes.
KvZonePanel::~KvZonePanel() {
    KvRCManager::releaseResources(this, false);
    KvHttpPost1::instance()->destroy(this);
}

bool KvZonePanel::init(const char* account) {
    (void)account;
    eng::Size win = eng::Director::instance()->getWinSize();
    eng::Size size(win.width - 12, 288);
    if (!KvPanelV2::init(commonText("setpanel_role_4"), size)) return false;
    KvRCManager::cacheResource(this, "zone.pvr.ccz", "zone.plist", nullptr);
    eng::Node* parent = m_content ? m_content : this;
    float contentWidth = m_content ? m_content->getContentSize().width : size.width;
    if (contentWidth <= 0) contentWidth = size.width;

    // Boxes are anchored at the middle of their bottom edge: this one, 250 high at y 11, reaches
    // up to 261 in the content.
    m_listBox = framedBox(eng::Size(size.width - 18, 250), eng::Point(contentWidth / 2, 11), parent);
    float boxWidth = m_listBox->getContentSize().width;
    m_lastTitle = title("set_title_2.png", eng::Point(boxWidth / 2, 238), m_listBox);
    m_infoBox = framedBox(eng::Size(boxWidth - 44, 46), eng::Point(boxWidth / 2, 120), m_listBox);
    eng::Size info = m_infoBox->getContentSize();

    m_enterButton = KvButton::getCommonButtonV2(commonText("setpanel_zone_enter"), 65541, "com_click.wav");
    if (!m_enterButton) return false;
    m_enterButton->setPosition(eng::Point(boxWidth / 2, 100));
    m_enterButton->m_delegate = this;
    m_listBox->addChild(m_enterButton);
    m_othersTitle = title("set_title_1.png", eng::Point(boxWidth / 2, 68), m_listBox);

    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(boxWidth - 44, 46));
    m_clip->setAnchorPoint(eng::Point(0.5f, 0));
    // Makes the bottom-middle anchor count for the position, so the clip area lines up with the
    // boxes made by the helpers above.
    m_clip->ignoreAnchorPointForPosition(false);
    m_clip->setPosition(eng::Point(boxWidth / 2, 7));
    m_listBox->addChild(m_clip);

    m_left = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    m_right = KvButton::buttonWithImages("sale_add.png", "sale_add.png", "sale_add.png", "com_click.wav");
    if (!m_left || !m_right) return false;
    m_left->setPosition(eng::Point(10, 27));
    m_right->setPosition(eng::Point(boxWidth - 10, 27));
    // Both arrows use the same picture; a negative scale mirrors this one so that it points the
    // other way.
    m_right->setScaleX(-1);
    for (KvButton* arrow : {m_left, m_right}) {
        arrow->m_delegate = this;
        // The arrows stay hidden until build knows how many pages there are.
        arrow->setVisible(false);
        m_listBox->addChild(arrow);
    }

    m_roleLabel = KvColorLabel::create(commonText("setpanel_zone_0"), kColorGold, "Arial", 12);
    m_officerLabel = KvColorLabel::create(commonText("setpanel_zone_1"), kColorGold, "Arial", 12);
    if (!m_roleLabel || !m_officerLabel) return false;
    // The caption is piece 0 of each label. This empty piece 1 must exist because showSel later
    // writes the role's values into it by that index.
    m_roleLabel->appendString("", kColorPale, 12);
    m_officerLabel->appendString("", kColorPale, 12);
    m_roleLabel->setPosition(eng::Point(info.width / 2, info.height / 2 + 8));
    m_officerLabel->setPosition(eng::Point(info.width / 2, info.height / 2 - 8));
    m_infoBox->addChild(m_roleLabel);
    m_infoBox->addChild(m_officerLabel);
    m_noRoleLabel = eng::LabelTTF::create(commonText("setpanel_zone_2"), "Arial", 10);
    m_noRoleLabel->setColor(kColorGold);
    m_noRoleLabel->setPosition(eng::Point(info.width / 2, info.height / 2));
    m_noRoleLabel->setVisible(false);
    m_infoBox->addChild(m_noRoleLabel);

    KvHttpPost1::instance()->getSevList(this);
    // Blocks input while the list is on its way. The reply handler lifts this first, before any of
    // its early returns, so a failed request does not leave the panel locked.
    setDisabled(true);
    return true;
}

void KvZonePanel::onSevListBack(bool ok, const char* text) {
    setDisabled(false);
    if (!ok) {
        KvDialog* dialog = KvDialog::dialogWithText(text ? text : "", commonText("Ok"), nullptr);
        if (dialog) {
            dialog->addTitle(commonText("zone_1"));
            dialog->show(KvDialog::kMessageBoxZOrder);
        }
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text ? text : "");
    KvString* list = replyMember(reply, "list");
    // The reply is nested text: "list" is a string that itself holds a JSON array, and each entry
    // of that array is again a string, which ZoneInfo reads. Entries of another kind are skipped.
    eng::Array* entries = list ? KvJsonParser::readJsonArray(list->getCString()) : nullptr;
    if (!entries) {
        eng::logWarning("KvZonePanel", "zone list: the reply is not a zone list");
        return;
    }
    // Cleared only after the reply proved readable, so a bad reply leaves the earlier zones and
    // their buttons as they were.
    m_all.clear();
    for (eng::Ref* object : *entries) {
        auto* entry = dynamic_cast<KvString*>(object);
        if (!entry) continue;
        ZoneInfo zone;
        zone.read(entry->getCString());
        m_all.push_back(zone);
    }
    SetFile* settings = SetFile::instance();
    m_lastUsed.clear();
    m_others.clear();
    // Works on a copy of each zone. The stored settings hold one nick and officer, belonging to
    // the zone last entered, so only the zone with that id gets role data; the others are marked
    // as having no role.
    for (ZoneInfo zone : m_all) {
        bool last = zone.id == settings->zoneid;
        zone.roleName = last ? settings->nick : "";
        zone.officer = last ? static_cast<std::uint8_t>(settings->offer) : 0;
        zone.hasRole = last;
        zone.lastUsed = last;
        (last ? m_lastUsed : m_others).push_back(zone);
    }
    build();
}

float KvZonePanel::buttonWidth() const {
    if (!m_otherButtons.empty()) return m_otherButtons.front()->getContentSize().width;
    if (!m_lastButtons.empty()) return m_lastButtons.front()->getContentSize().width;
    return 98;
}

void KvZonePanel::build() {
    // The lists own the zones the buttons point at: no button outlives a rebuild of the lists.
    if (m_lastRow) m_lastRow->removeFromParent();
    if (m_pager) m_pager->removeFromParent();
    // These vectors do not own the buttons, which went with their rows above. They and the
    // selection are emptied so that nothing here points at a removed node.
    m_lastButtons.clear();
    m_otherButtons.clear();
    m_selected = nullptr;
    float boxWidth = m_listBox->getContentSize().width;
    eng::Size rowSize(boxWidth - 44, 46);
    m_lastRow = box(rowSize, eng::Point(boxWidth / 2, 176), m_listBox);
    for (std::size_t i = 0; i < m_lastUsed.size(); ++i) {
        KvZoneButton* button = KvZoneButton::create(this);
        if (!button) continue;
        // Points into the vector's own storage: adding to or clearing the list while this button
        // lives would leave it with a dangling zone.
        button->setInfo(&m_lastUsed[i]);
        float width = button->getContentSize().width;
        // Four buttons share the row with three gaps between them. In a row 406 wide, buttons of
        // 98 leave 14, so each gap is about 4.7 and the second button starts near 102.7.
        float gap = (rowSize.width - 4 * width) / 3;
        button->setPosition(eng::Point((gap + width) * static_cast<float>(i), 0));
        m_lastRow->addChild(button);
        m_lastButtons.push_back(button);
    }

    eng::Size clipSize = m_clip->getContentSize();
    std::size_t n = m_others.size();
    // Rounds up: 8 zones give 2 pages, 9 give 3, and none give 0, in which case the loop below
    // adds nothing.
    m_pages = static_cast<int>(n / kZonesPerPage + (n % kZonesPerPage ? 1 : 0));
    m_pager = KvXScrollLayer::create();
    m_pager->setContentSize(eng::Size(clipSize.width * static_cast<float>(m_pages), clipSize.height));
    m_pager->setPosition(eng::Point(0, 0));
    // One page is exactly as wide as the clip area, and the pages are placed at the same spacing,
    // so a settled pager shows one whole page.
    m_pager->m_pageWidth = static_cast<int>(clipSize.width);
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_pageCount = m_pages;
    m_pager->m_delegate = this;
    m_clip->addChild(m_pager);
    for (int page = 0; page < m_pages; ++page) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(clipSize);
        node->setPosition(eng::Point(clipSize.width * static_cast<float>(page), 0));
        m_pager->addChild(node);
        for (std::size_t i = static_cast<std::size_t>(page) * kZonesPerPage;
             i < n && i < static_cast<std::size_t>(page + 1) * kZonesPerPage; ++i) {
            KvZoneButton* button = KvZoneButton::create(this);
            if (!button) continue;
            button->setInfo(&m_others[i]);
            float width = button->getContentSize().width;
            float gap = (clipSize.width - 4 * width) / 3;
            // The index runs over the whole list, so the remainder gives the place on the page:
            // zone 5 sits on page 1 in the second place.
            button->setPosition(eng::Point((gap + width) * static_cast<float>(i % kZonesPerPage), 0));
            node->addChild(button);
            m_otherButtons.push_back(button);
        }
    }
    m_left->setVisible(false);
    m_right->setVisible(m_pages > 1);
    // Without a zone last used nothing is selected, and the enter button has no zone to hand over
    // until the player taps one.
    if (!m_lastButtons.empty()) select(m_lastButtons.front());
}

void KvZonePanel::select(KvZoneButton* button) {
    // A second tap on the selected button changes nothing; otherwise the old button gets its
    // normal face back before the new one is marked.
    if (!button || button == m_selected) return;
    if (m_selected) m_selected->setSel(false);
    m_selected = button;
    button->setSel(true);
    showSel();
}

// Shows either the two role lines or the "no role" line, never both. The role texts are written
// only when they will be seen, so old ones may remain in the hidden labels.
void KvZonePanel::showSel() {
    ZoneInfo* zone = m_selected ? m_selected->getZone() : nullptr;
    bool role = zone && zone->hasRole;
    if (role) {
        m_roleLabel->setString(1, zone->roleName.c_str());
        m_officerLabel->setString(1, UserData::instance()->getOfficerInfo(zone->officer).name.c_str());
    }
    m_roleLabel->setVisible(role);
    m_officerLabel->setVisible(role);
    m_noRoleLabel->setVisible(!role);
}

void KvZonePanel::onButtonClick(KvButton* button) {
    if (button == m_left) {
        int page = m_pager ? m_pager->getPageIndex() : 0;
        if (page >= 1) m_pager->setPageIndex(page - 1, true, 0.3f);
    } else if (button == m_right) {
        int page = m_pager ? m_pager->getPageIndex() : 0;
        // The last page has index m_pages - 1, so with 3 pages a tap on page 2 goes nowhere.
        if (page < m_pages - 1) m_pager->setPageIndex(page + 1, true, 0.3f);
    } else if (button == m_enterButton) {
        if (m_selected && m_selected->getZone()) {
            if (m_zoneDelegate) m_zoneDelegate->onZoneSel(m_selected->getZone());
            // The extra reference lasts until the autorelease pool drains, so the panel outlives
            // this call even if closing it drops the last other one.
            retain();
            autorelease();
            // Closes by passing the close button to the base class, as if the player had tapped
            // it.
            if (m_closeButton) KvPanelV2::onButtonClick(m_closeButton);
            return;
        }
    } else {
        for (const std::vector<KvZoneButton*>* list : {&m_lastButtons, &m_otherButtons})
            for (KvZoneButton* zone : *list)
                if (zone->getButton() == button) select(zone);
    }
    KvPanelV2::onButtonClick(button);
}

void KvZonePanel::onScrollPageChanged(int page) {
    // Tested first so that a single page hides both arrows. With 3 pages, page 0 shows only the
    // right arrow, page 1 both and page 2 only the left.
    if (page <= 0) {
        m_left->setVisible(false);
        m_right->setVisible(m_pages >= 2);
    } else if (page >= m_pages - 1) {
        m_right->setVisible(false);
        m_left->setVisible(true);
    } else {
        m_left->setVisible(true);
        m_right->setVisible(true);
    }
}

} // namespace Korvane
