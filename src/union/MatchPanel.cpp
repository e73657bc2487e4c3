// The contest bracket: pages, paths, markers and supporting.
#include "union/MatchPanel.h"

#include "frame//KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/BestUnionType.h"
#include "model/ReplyValue.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "union/AMatchNode.h"
#include "union/BMatchNode.h"
#include "union/BetRankPanel.h"
#include "union/ContestReply.h"
#include "union/EndMatchNode.h"
#include "union/FightPanel.h"
#include "union/MatchItem.h"
#include "union/SelfMatchPanel.h"
#include "union/UnionUi.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

// The drawing hangs on one number: a position is ten times the slot (1 to 16) plus the side (0 or
// 1), and line keys, marker keys and slot lists are worked out from it. init builds the frame and
// an empty first page; once matchList is filled, render names the boxes, colours the paths and
// shows the markers of the half on screen. Paging discards the page node and fills a new one from
// matchList, so that list and supportUnionId carry the state that outlives a page. Supporting runs
// from a box tap through a dialog and a post to the reply.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Splits "<match><round>" at its known round suffix; false when no round fits or the match index
// lies outside that round.
bool splitMatchKey(const std::string& digits, int& match, int& round) {
    // Match and round run together without a separator, so the round is read from the end: "616"
    // gives match 6 of round 16, "38" gives match 3 of round 8. A match number too large for its
    // round goes on to the next suffix, so "98" is refused in the end.
    for (int r : {16, 8, 4, 2}) {
        const std::string suffix = std::to_string(r);
        // A bare suffix has no match digits in front of it, so "16" alone names no match.
        if (digits.size() <= suffix.size()) continue;
        if (digits.compare(digits.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string head = digits.substr(0, digits.size() - suffix.size());
        if (head.find_first_not_of("0123456789") != std::string::npos) return false;
        const int j = std::atoi(head.c_str());
        if (j < 1 || j > r) continue;
        match = j;
        round = r;
        return true;
    }
    return false;
}

KvButton* imageButton(const char* frame) {
    KvButton* button = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
    if (!button) eng::logWarning("MatchPanel", "button frame \"%s\" missing", frame);
    return button;
}

} // namespace

MatchPanel::MatchPanel(const ContestKind& kind) : m_kind(kind) {}

MatchPanel::~MatchPanel() {
    // onDialogButtonClick hands this panel to the same channel as the receiver of its reply, so
    // the channel has to be told before the object is gone.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Each step up halves the slot number, rounding up, and the last digit tells whether the branch
// enters from the odd (0) or the even (1) match below. Position 61 is slot 6, side 1, and yields
// "6161", "381", "240", "121" and "00". Both entrants of a slot share every key but the first.
std::vector<std::string> MatchPanel::getPath(int pos) {
    const int s = pos / 10;
    const int d = pos % 10;
    auto key = [](int j, int r, int x) { return std::to_string(j) + std::to_string(r) + std::to_string(x); };
    return {key(s, 16, d), key(ceilDiv(s, 2), 8, (s - 1) % 2), key(ceilDiv(s, 4), 4, (ceilDiv(s, 2) - 1) % 2),
            key(ceilDiv(s, 8), 2, (ceilDiv(s, 4) - 1) % 2), "0" + std::to_string((ceilDiv(s, 8) - 1) % 2)};
}

int MatchPanel::getLineNum(const std::string& key) {
    if (key.size() < 4 || key[0] != 'l') return 0;
    const char side = key.back();
    if (side != '0' && side != '1') return 0;
    int match = 0;
    int round = 0;
    // The leading "l" and the side digit are cut off first: "l6161" becomes "616", match 6 of
    // round 16, hence shape 1. The last key of a path, "l00", is too short for the size test above
    // and gives 0.
    if (!splitMatchKey(key.substr(1, key.size() - 2), match, round)) return 0;
    switch (round) {
    case 16:
        return 1;
    case 8:
        return 2;
    case 4:
        return 3;
    default:
        return 4;
    }
}

// Match i of a round is fed by matches 2i-1 and 2i of the round with twice as many, and the
// recursion stops at round 16, where a match is one slot with two sides. Match 3 of round 8 takes
// matches 5 and 6 of round 16, giving 50, 51, 60, 61. The match number is not range-checked here.
std::vector<int> MatchPanel::getPtnData(int match, int round) {
    if (round == 16) return {10 * match, 10 * match + 1};
    if (round != 8 && round != 4 && round != 2) return {};
    std::vector<int> out = getPtnData(2 * match - 1, 2 * round);
    std::vector<int> second = getPtnData(2 * match, 2 * round);
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

std::string MatchPanel::slotsOfMarker(const std::string& key) {
    int match = 0;
    int round = 0;
    if (key.size() < 3 || !splitMatchKey(key.substr(1), match, round)) return std::string();
    std::vector<int> slots;
    for (int pos : getPtnData(match, round)) {
        const int slot = pos / 10;
        // Both sides of a slot divide down to the same number, so without this test each slot
        // would be listed twice. "p38" gives "5|6".
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    std::string out;
    for (int slot : slots)
        out += (out.empty() ? "" : "|") + std::to_string(slot);
    return out;
}

// Each later stage adds the next smaller round to those already shown. A stage not listed, such as
// the KNOCKOUT_END that opens supporting, shows no markers.
std::vector<int> MatchPanel::markerRounds(const std::string& stage) {
    if (stage == BestUnionType::EIGHT || stage == BestUnionType::SIXTEEN_END) return {16};
    if (stage == BestUnionType::FOUR || stage == BestUnionType::EIGHT_END) return {8, 16};
    if (stage == BestUnionType::TWO || stage == BestUnionType::FOUR_END) return {4, 8, 16};
    if (stage == BestUnionType::ONE || stage == BestUnionType::ONE_END || stage == BestUnionType::TWO_END ||
        stage == BestUnionType::REWARD || stage == BestUnionType::JOIN)
        return {2, 4, 8, 16};
    return {};
}

bool MatchPanel::init(int old) {
    isOld = old;
    const eng::Size win = eng::Director::instance()->getWinSize();
    const eng::Size size(win.width - 10, 288);
    if (!KvPanelV2::init(m_kind.text(m_kind.titleText).c_str(), size)) return false;
    eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 17, 249));
    body->setAnchorPoint(eng::Point(0.5f, 0));
    body->setPosition(size.width / 2, 10);
    m_content->addChild(body);
    eng::Node* ground = UnionUi::picture(this, m_background);
    ground->setPosition(size.width / 2, 10 + 249 / 2.0f);
    m_content->addChild(ground);

    rankButton = imageButton("best_union32_pop.png");
    selfButton = imageButton(m_selfFrame);
    leftArrow = imageButton("sale_add.png");
    rightArrow = imageButton("sale_add.png");
    if (!rankButton || !selfButton || !leftArrow || !rightArrow) return false;
    rankButton->setAnchorPoint(eng::Point(1, 0));
    rankButton->setPosition(size.width / 2, 16);
    selfButton->setAnchorPoint(eng::Point(0, 0));
    selfButton->setPosition(size.width / 2, 16);
    leftArrow->setPosition(12, 144);
    rightArrow->setPosition(size.width - 12, 144);
    rightArrow->setScaleX(-1);
    for (KvButton* button : {rankButton, selfButton, leftArrow, rightArrow}) {
        button->m_delegate = this;
        // The arrows and the two lower buttons lie above the page node, which placePage adds at
        // order 0 and which is replaced on every page change.
        m_content->addChild(button, button == leftArrow || button == rightArrow ? 1 : 2);
    }
    if (m_arrowsBob) {
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloatY(leftArrow, 3);
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloatY(rightArrow, 3);
    }
    leftArrow->setVisible(false);
    rankButton->setVisible(isOld == 0);
    selfButton->setVisible(isOld == 0);
    // With the list empty, the render() inside showAMatchNode returns at once. Entries must
    // therefore be put in after init, followed by updateRender().
    matchList.clear();
    page = 1;
    showAMatchNode();
    return true;
}

void MatchPanel::placePage(eng::Node* node) {
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    node->setPosition(m_content->getContentSize().width / 2, m_content->getContentSize().height / 2);
    m_content->addChild(node, 0);
}

// At most one page node is up at a time, and curNode is only a second pointer to aNode or bNode.
// All four are cleared together because the removed node must not be reached through them again.
void MatchPanel::removePageNode() {
    for (eng::Node* node :
         {static_cast<eng::Node*>(aNode), static_cast<eng::Node*>(bNode), static_cast<eng::Node*>(endNode)})
        if (node) node->removeFromParentAndCleanup(true);
    aNode = nullptr;
    bNode = nullptr;
    endNode = nullptr;
    curNode = nullptr;
}

void MatchPanel::showAMatchNode() {
    removePageNode();
    aNode = AMatchNode::create();
    if (!aNode) return;
    curNode = aNode;
    aNode->delegate = this;
    // The boxes report to the panel itself, so their taps arrive in onButtonClick, while the
    // markers go through the node's delegate to onMatchClick.
    for (const auto& entry : aNode->itemButtons())
        entry.second->m_delegate = this;
    placePage(aNode);
    render();
}

void MatchPanel::showBMatchNode() {
    removePageNode();
    bNode = BMatchNode::create();
    if (!bNode) return;
    curNode = bNode;
    bNode->delegate = this;
    for (const auto& entry : bNode->itemButtons())
        entry.second->m_delegate = this;
    placePage(bNode);
    render();
}

// curNode stays null on this page, so render() draws nothing here and renderEnd() does the
// filling. The null curNode also keeps box taps and line colouring out of play.
void MatchPanel::showEMatchNode() {
    removePageNode();
    // The bracket nodes read the union contest's texts in both contests.
    endNode = EndMatchNode::create(ContestKind::unionContest().textTable);
    if (!endNode) return;
    placePage(endNode);
    renderEnd();
}

// The order is 1 upper half, 2 final, 3 lower half, so moving right from the final leads to the
// lower half and leftHandler mirrors it. Calls at the last page change nothing.
void MatchPanel::rightHandler() {
    if (page >= 3) return;
    ++page;
    if (page == 2) {
        showEMatchNode();
    } else {
        showBMatchNode();
    }
    rightArrow->setVisible(page != 3);
    leftArrow->setVisible(true);
}

void MatchPanel::leftHandler() {
    if (page <= 1) return;
    --page;
    if (page == 2) {
        showEMatchNode();
    } else {
        showAMatchNode();
    }
    rightArrow->setVisible(true);
    leftArrow->setVisible(page != 1);
}

bool MatchPanel::inHalfOnScreen(int pos) const {
    // Slots 1 to 8 end at position 81 and slots 9 to 16 start at 90. The extra null test matters
    // on the final page, where curNode and aNode are both null and would compare equal.
    if (curNode == aNode && aNode) return pos <= 81;
    if (curNode == bNode && bNode) return pos >= 90;
    return false;
}

bool MatchPanel::isHanveData(int pos) const {
    return std::any_of(matchList.begin(), matchList.end(),
                       [pos](const MatchInfo& m) { return m.pos == pos; });
}

MatchInfo MatchPanel::getItemInfo(int pos) const {
    for (const MatchInfo& m : matchList)
        if (m.pos == pos) return m;
    return MatchInfo();
}

// The rank is the size of the field the entrant reached, so it tells how many wins to colour: 16
// is one line, 8 two, 4 three, 2 four. Rank 1 asks for five, but the fifth key "l00" has no shape
// and is skipped, leaving the winner's colour 4 as the difference from rank 2. Other ranks colour
// nothing.
void MatchPanel::lineRender(int pos, int, int rank, bool supported) {
    if (!curNode) return;
    int segments = 0;
    switch (rank) {
    case 1:
        segments = 5;
        break;
    case 2:
        segments = 4;
        break;
    case 4:
        segments = 3;
        break;
    case 8:
        segments = 2;
        break;
    case 16:
        segments = 1;
        break;
    default:
        break;
    }
    const int colour = supported ? 3 : rank == 1 ? 4 : 2;
    const std::vector<std::string> path = getPath(pos);
    for (int i = 0; i < segments && i < static_cast<int>(path.size()); ++i) {
        const std::string key = "l" + path[static_cast<std::size_t>(i)];
        KvSprite* line = curNode->line(key);
        const int shape = getLineNum(key);
        if (!line || shape == 0) continue;
        // The file name joins colour and shape: a supported entrant's line in round 8 takes
        // "best_union32_line32.png".
        line->changImages(
            ("best_union32_line" + std::to_string(colour) + std::to_string(shape) + ".png").c_str());
    }
}

void MatchPanel::render() {
    if (matchList.empty()) return;
    canSupport = m_kind.stage() == BestUnionType::KNOCKOUT_END;
    if (!curNode) return;
    // The crest goes back to unknown before the entries are read, and the loop brings the king
    // back only if an entrant of this half has rank 1 or 2. This keeps a repeated render from
    // showing a stale result.
    if (curNode->kingSprite->isVisible()) {
        curNode->kingSprite->setVisible(false);
        curNode->unknownSprite->setVisible(true);
    }
    for (const MatchInfo& entry : matchList) {
        if (!inHalfOnScreen(entry.pos)) continue;
        const std::string key = "item" + std::to_string(entry.pos);
        MatchItem* box = curNode->item(key);
        KvButton* button = curNode->itemButton(key);
        if (!box || !button) continue;
        box->nameLabel->setString(entry.name);
        // Zero in supportUnionId means nobody is supported yet. Once a choice stands, every box on
        // this half closes, and the supported one gets its mark back below while staying disabled.
        const bool open = canSupport && supportUnionId == 0;
        button->setIsEnable(open);
        box->supportMark->setVisible(open);
        const bool supported = entry.id == supportUnionId && isOld == 0 && supportUnionId != 0;
        if (supported) {
            box->nameLabel->setColor(eng::Color3B(240, 167, 40));
            button->setIsEnable(false);
            box->supportMark->setVisible(true);
        } else {
            box->nameLabel->setColor(eng::Color3B(255, 255, 255));
        }
        lineRender(entry.pos, 0, entry.rank, supported);
        if ((entry.rank == 1 || entry.rank == 2) && !curNode->kingSprite->isVisible()) {
            curNode->kingSprite->setVisible(true);
            curNode->unknownSprite->setVisible(false);
        }
    }
    ptnRender();
}

void MatchPanel::ptnRender() {
    for (int round : markerRounds(m_kind.stage()))
        ptnRenderVisible(round);
}

// Two known entrants anywhere under a match are enough to show its marker; for match 1 of round 8
// those are positions 10, 11, 20 and 21. All matches of the round are tried, and those of the
// other half drop out because marker() returns null. Nothing is hidden here.
void MatchPanel::ptnRenderVisible(int round) {
    if (!curNode) return;
    for (int i = 1; i <= round; ++i) {
        int present = 0;
        for (int pos : getPtnData(i, round))
            if (isHanveData(pos)) ++present;
        if (present < 2) continue;
        if (KvButton* marker = curNode->marker("p" + std::to_string(i) + std::to_string(round)))
            marker->setVisible(true);
    }
}

void MatchPanel::renderEnd() {
    if (!endNode) return;
    endNode->leftName->setString("");
    endNode->rightName->setString("");
    endNode->finalMarker->setVisible(false);
    endNode->leftUnknown->setVisible(true);
    endNode->rightUnknown->setVisible(true);
    // Only ranks 1 and 2 appear on this page, each on the side of its bracket half. The marker for
    // the whole contest appears, and gets its delegate, only when a winner is present.
    for (const MatchInfo& entry : matchList) {
        if (entry.rank > 2 || entry.rank < 1) continue;
        const bool left = entry.pos <= 81;
        eng::LabelTTF* name = left ? endNode->leftName : endNode->rightName;
        name->setString(entry.name);
        (left ? endNode->leftUnknown : endNode->rightUnknown)->setVisible(false);
        if (entry.rank == 1) {
            name->setColor(eng::Color3B(255, 255, 0));
            endNode->finalMarker->setVisible(true);
            endNode->finalMarker->m_delegate = this;
        } else {
            name->setColor(eng::Color3B(166, 166, 166));
        }
    }
}

void MatchPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == rankButton) return rankHandler();
    if (button == selfButton) return selfHandler();
    if (button == rightArrow) return rightHandler();
    if (button == leftArrow) return leftHandler();
    if (endNode && button == endNode->finalMarker) return viewHandler();
    if (curNode) {
        for (const auto& entry : curNode->itemButtons()) {
            if (entry.second != button) continue;
            // A tap on a closed box ends here and is not passed on to the base panel. The test on
            // supportUnionId also blocks a second choice while a dialog or a post is pending.
            if (!canSupport || supportUnionId != 0 || !button->isEnable() || !button->isVisible()) return;
            for (const MatchInfo& info : matchList)
                if (inHalfOnScreen(info.pos) && "item" + std::to_string(info.pos) == entry.first)
                    return betClickHandler(info);
            return;
        }
    }
    KvPanelV2::onButtonClick(button);
}

void MatchPanel::betClickHandler(MatchInfo entry) {
    // The choice is stored before it is confirmed, as the dialog's answer carries only a button
    // index and the post takes the id from here. Cancelling, a failed post and a refusal set it
    // back to 0.
    supportUnionId = entry.id;
    KvDialog* dialog =
        KvDialog::dialogWithText(entry.name.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->addTitle("支持");
    dialog->setTag(kSupportTag);
    dialog->setDelegate(this);
    dialog->showModalDialog();
}

void MatchPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || dialog->getTag() != kSupportTag) return;
    if (index != 0) {
        supportUnionId = 0;
        return;
    }
    KvHttpPost1::instance()->postToUrl(
        this, m_kind.doBet.command,
        ContestReply::fill(m_kind.betQuery, {std::to_string(supportUnionId)}).c_str(), nullptr, nullptr);
}

void MatchPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->cmdId != commandId(m_kind.doBet.command)) return;
    if (info->status != PostInfo::Success) {
        // The refusal was shown by the channel; another entrant may be supported now.
        eng::logInfo("MatchPanel", "support of %d failed: cleared", supportUnionId);
        supportUnionId = 0;
        return;
    }
    eng::Dictionary* member =
        ContestReply::member(KvJsonParser::readJsonObject(info->reply.c_str()), m_kind.member(m_kind.doBet));
    if (!member) {
        eng::logWarning("MatchPanel", "support reply without \"%s\"", m_kind.member(m_kind.doBet).c_str());
        supportUnionId = 0;
        return ContestReply::badData();
    }
    // The boxes are redrawn only after the server accepts; until then the screen still shows the
    // state before the tap.
    if (ContestReply::number(member, "is_ok") != 0) return render();
    supportUnionId = 0;
}

void MatchPanel::onMatchClick(std::string key) {
    const std::string slots = slotsOfMarker(key);
    if (slots.empty()) {
        eng::logWarning("MatchPanel", "marker \"%s\" names no match", key.c_str());
        return;
    }
    openFightBox(slots);
}

// The final's marker covers the whole contest, so the list runs from "1|2" up to slot 16 instead
// of being derived from a key.
void MatchPanel::viewHandler() {
    std::string all;
    for (int slot = 1; slot <= 16; ++slot)
        all += (slot == 1 ? "" : "|") + std::to_string(slot);
    openFightBox(all);
}

// The new panel starts with one reference held here: a failed init gives it back with release(),
// while success leaves it to autorelease() and the parent. Doing both would release it twice.
void MatchPanel::openFightBox(std::string pos) {
    auto* panel = new FightPanel(m_kind);
    if (!panel->init(pos, isOld)) {
        eng::logWarning("MatchPanel", "the fight list could not be built");
        panel->release();
        return;
    }
    panel->autorelease();
    panel->showInParent(this, true);
    panel->fightPanelDelegate = this;
}

// The panel is the fight list's delegate and has one of the same type itself; the chosen fight is
// passed up, or dropped when none is set.
void MatchPanel::onFightPanelSel(WarInfo fight) {
    if (fightPanelDelegate) fightPanelDelegate->onFightPanelSel(fight);
}

void MatchPanel::rankHandler() {
    auto* panel = new BetRankPanel(m_kind);
    if (!eng::finishCreate(panel, panel->init())) return;
    panel->showInScene(true);
}

void MatchPanel::selfHandler() {
    auto* panel = new SelfMatchPanel(m_kind);
    if (!eng::finishCreate(panel, panel->init())) return;
    panel->showInScene(true);
}

} // namespace Korvane
