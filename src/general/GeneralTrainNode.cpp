/*
 * Runs the training page: two pages of positions, the buttons that train and collect, and their
 * remaining counts. m_records holds the training records and render copies them into the position
 * nodes, so a change goes into the records before the screen. Presses and position events post
 * commands, and onHttpPostBack takes the answers, patches records or counters and often requests
 * the list afresh. m_picking carries a position to the general picker's answer; m_trainType,
 * m_emptying and m_chain carry what a reply needs to know about its request, and a later request
 * of the same kind overwrites them.
 */
#include "general/GeneralTrainNode.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralSelectPanel.h"
#include "general/GeneralTrainHelpPanel.h"
#include "general/GeneralTrianPos.h"
#include "general/GeneralUi.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr int kInfoCmd = commandId(KvCommand::GeneralGetTrainInfo);
constexpr int kOverCmd = commandId(KvCommand::GeneralDoOverTrain);
constexpr int kStartCmd = commandId(KvCommand::GeneralDoStartTrain);
constexpr int kTrainCmd = commandId(KvCommand::GeneralDoTrain);
constexpr int kExpCmd = commandId(KvCommand::GeneralDoGetExp);

// Derives three picture names from base: sale_add gives sale_add.png, sale_add_down.png and
// sale_add_disable.png. The button is already placed and added on return; null means it couldn't
// be made, which init treats as failure.
KvButton* imageButton(eng::Node* parent, const std::string& base, const eng::Point& at,
                      KvButtonDelegate* delegate) {
    const std::string up = base + ".png", down = base + "_down.png", disabled = base + "_disable.png";
    KvButton* b = GeneralUi::imageButton(up.c_str(), down.c_str(), disabled.c_str(), eng::Size(60, 30));
    if (!b) return nullptr;
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, 3);
    return b;
}

// Returns the holder of both background and number, so hiding it hides the two together. The label
// comes back through count and may be null, which showCounters allows for.
eng::Node* badge(eng::Node* parent, eng::LabelTTF*& count, const eng::Point& at) {
    eng::Node* holder = eng::Node::create();
    holder->setPosition(at);
    parent->addChild(holder, 4);
    GeneralUi::sprite(holder, "general_trail_numbg.png", eng::Point(0.5f, 0.5f), eng::Point(0, 0));
    count = eng::LabelTTF::create("", "Verdana-Bold", 10);
    if (count) holder->addChild(count, 1);
    return holder;
}

} // namespace

GeneralTrainNode::GeneralTrainNode() {
    KvRCManager::cacheResource(this, "general_trail.pvr.ccz", "general_trail.plist", nullptr);
}

GeneralTrainNode::~GeneralTrainNode() {
    // m_model is still null when the base init failed or init was not run.
    if (m_model) m_model->destroy(this);
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool GeneralTrainNode::init() {
    if (!eng::Node::init()) return false;
    m_model = GeneralListModel::instance();
    const float width = eng::Director::instance()->getWinSize().width;
    // Three positions share one page. On a screen 500 wide w is 150, a page is 450 and the two
    // pages together 900; position 1 sits at x = 69.5 and position 4 at 519.5, one page further
    // right.
    const float w = (width - 50) / 3;
    KvClipLayer* clip = KvClipLayer::create();
    if (!clip) return false;
    clip->setContentSize(eng::Size(width - 60, 180));
    clip->setPosition(eng::Point(25, 72));
    addChild(clip, 1);
    m_pager = KvXScrollLayer::create();
    if (!m_pager) return false;
    m_pager->setContentSize(eng::Size(6 * w, 152));
    m_pager->m_pageWidth = static_cast<int>(3 * w);
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_pageCount = 2;
    m_pager->m_delegate = this;
    clip->addChild(m_pager);
    for (int n = 1; n <= kPositions; ++n) {
        auto* p = new GeneralTrianPos();
        if (!p->init()) {
            // A position whose init failed has not reached the autorelease pool, so it is released
            // by hand.
            p->release();
            return false;
        }
        p->autorelease();
        // Until records arrive a position is drawn as not owned, locked and not for sale; render
        // changes that.
        p->setIsOwn(false);
        p->setIsLock(true);
        p->setIsCanBuy(false);
        p->setPos(n);
        p->setScale(0.9f);
        // Two channels lead back here: the position's own events arrive in onTrianPosSel, presses
        // on its select button in onButtonClick.
        p->m_delegate = this;
        p->getSelectButton()->m_delegate = this;
        p->setPosition(eng::Point((n - 1) * w + (w - 123) / 2 + 56, 86));
        m_pager->addChild(p);
        m_positions.push_back(p);
    }
    m_left = imageButton(this, "sale_add", eng::Point(14, 160), this);
    m_right = imageButton(this, "sale_add", eng::Point(width - 14, 160), this);
    if (!m_left || !m_right) return false;
    // Both arrows use the same picture, and the right one is mirrored. The left starts hidden
    // because the pager opens on page 0.
    m_right->setScaleX(-1);
    m_left->setVisible(false);
    GeneralUi::sprite(this, "common_un_line.png", eng::Point(0.5f, 0.5f), eng::Point(width / 2, 73));
    m_coin = imageButton(this, "general_trail_normal", eng::Point(width / 2 - 110, 40), this);
    m_gold = imageButton(this, "general_trail_strong", eng::Point(width / 2, 40), this);
    m_collect = imageButton(this, "general_trail_extake", eng::Point(width / 2 + 110, 40), this);
    m_change = imageButton(this, "general_trail_chgeneral", eng::Point(width - 40, 240), this);
    KvButton* help = KvButton::buttonWithImages("general_trail_help.png", "general_trail_help.png",
                                                "general_trail_help.png", "com_click.wav");
    // If the plain help button can't be made, the three-picture kind takes its place. imageButton
    // positions and adds its own result, so the block below runs just for the first kind.
    m_help = help ? help : imageButton(this, "general_trail_help", eng::Point(22, 240), this);
    if (help) {
        help->setPosition(eng::Point(22, 240));
        help->m_delegate = this;
        addChild(help, 3);
    }
    if (!m_coin || !m_gold || !m_collect || !m_change || !m_help) return false;
    m_change->setVisible(false);
    m_change->setIsEnable(false);
    m_coinBadge = badge(this, m_coinCount, eng::Point(m_coin->getPositionX() + 28, 54));
    m_goldBadge = badge(this, m_goldCount, eng::Point(m_gold->getPositionX() + 28, 54));
    // The page joins the listeners after the last failing return, so a partly built page isn't
    // told of changes.
    m_model->listeners.push_back(this);
    // Needs the buttons and badges made above, as it uses them without a check.
    showCounters();
    requestInfo();
    return true;
}

// Builds the list of generals in training, ordered by position. Records for 15 at position 2 and 7
// at position 1 give g_ids[]=7&g_ids[]=15. With nobody in training the bare key remains. It sorts
// a copy, so the records keep their order.
std::string GeneralTrainNode::generalList(const std::vector<TrainInfo>& records) {
    std::vector<TrainInfo> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TrainInfo& a, const TrainInfo& b) { return a.pos < b.pos; });
    std::string list = "g_ids[]=";
    bool first = true;
    for (const TrainInfo& r : sorted) {
        // Empty positions and numbers outside 1 to kPositions are left out, the same test that
        // occupied makes.
        if (r.g_id == 0 || r.pos < 1 || r.pos > kPositions) continue;
        list += (first ? "" : "&g_ids[]=") + std::to_string(r.g_id);
        first = false;
    }
    return list;
}

// Positions count from 1 and the vector from 0; a number out of range gives null, so callers can
// pass what a reply or m_selected holds.
GeneralTrianPos* GeneralTrainNode::getPosition(int pos) const {
    return pos >= 1 && pos <= static_cast<int>(m_positions.size()) ? m_positions[pos - 1] : nullptr;
}

// Finds the first record for a position, or null. The pointer leads into m_records and dies when
// the vector grows or is replaced, so use it at once.
TrainInfo* GeneralTrainNode::recordAt(int pos) {
    for (TrainInfo& r : m_records)
        if (r.pos == pos) return &r;
    return nullptr;
}

// Counts the generals that generalList would send; the price of a gold training depends on this
// number.
int GeneralTrainNode::occupied() const {
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(), [](const TrainInfo& r) {
        return r.g_id != 0 && r.pos >= 1 && r.pos <= kPositions;
    }));
}

void GeneralTrainNode::requestInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralGetTrainInfo, "", nullptr,
                                       GeneralUi::text("general_112"));
}

// Draws owned positions from their records, then offers the next one for sale. It is safe to
// repeat, since it reads the records and doesn't change them.
void GeneralTrainNode::render() {
    UserData* user = UserData::instance();
    const VIPInfo vip = user->getVIPInfo(-1);
    for (GeneralTrianPos* p : m_positions)
        p->setVisible(true);
    int owned = 0;
    for (const TrainInfo& r : m_records) {
        GeneralTrianPos* p = getPosition(r.pos);
        // A record whose position has no node is logged and passed over, and it doesn't count
        // towards the price below.
        if (!p) {
            eng::logWarning("GeneralTrainNode", "training record for unknown position %d skipped", r.pos);
            continue;
        }
        ++owned;
        p->setIsOwn(true);
        p->setLv(r.lv);
        // The level cap comes from the user's VIP data, not from the record.
        p->setMax_lv(vip.train_lv);
        p->setG_id(r.g_id);
        p->setTrainInfo(r);
        p->render();
    }
    for (GeneralTrianPos* p : m_positions) {
        // Finds the first position not owned; the break below ends the loop there, so a single
        // position is offered at a time.
        if (p->isOwn()) continue;
        // Past the VIP allowance there is nothing to buy. With train_pos 4, position 4 may be sold
        // but position 5 may not.
        if (p->pos() > vip.train_pos) {
            p->setIsCanBuy(false);
        } else {
            // The price follows from how many positions are owned: with three owned, the fourth is
            // priced by add_train_num(3).
            const int price = Formula::add_train_num(static_cast<unsigned>(owned));
            p->setPrice(price);
            p->setIsCanBuy(true);
            p->setDesc(GeneralUi::format(GeneralUi::text("general_34"), {price}));
        }
        break;
    }
}

// Shows how many coin and gold trainings are left. It reads the user data afresh, so call it after
// changing a counter there.
void GeneralTrainNode::showCounters() {
    UserData* user = UserData::instance();
    const VIPInfo vip = user->getVIPInfo(-1);
    const struct {
        KvButton* button;
        eng::Node* badge;
        eng::LabelTTF* count;
        int used, allowed;
    } rows[] = {{m_coin, m_coinBadge, m_coinCount, user->getCoinTrain(), vip.coin_train},
                {m_gold, m_goldBadge, m_goldCount, user->getGoldTrain(), vip.gold_train}};
    for (const auto& r : rows) {
        // The disabled face still takes presses: the press explains the limit.
        r.button->showDisplayFrameByState(r.used < r.allowed ? 1 : 3);
        r.badge->setVisible(r.used != r.allowed);
        // With 5 allowed and 2 used the badge shows 3. Widening to long long keeps the subtraction
        // from overflowing an int.
        if (r.count) r.count->setString(std::to_string(static_cast<long long>(r.allowed) - r.used));
    }
}

void GeneralTrainNode::onGeneralSel(unsigned char code) {
    if (code == 136) render();
}

void GeneralTrainNode::onGeneralSelect(GeneralModel* general) {
    // m_picking is set before the picker opens; 0 means no position was chosen, so there is
    // nothing to post.
    if (!general || m_picking == 0) return;
    const std::string query = "&g_id=" + std::to_string(general->g_id) + "&pos=" + std::to_string(m_picking);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoStartTrain, query.c_str(), nullptr, "");
}

// Moves the selection to pos, or clears it when pos is 0, which matches no position. Nodes that
// were selected are unselected on the way, so one at most stays marked.
void GeneralTrainNode::select(int pos) {
    for (GeneralTrianPos* p : m_positions) {
        if (p->pos() == pos) {
            p->selected();
        } else if (p->isSelected() || p->pos() == m_selected) {
            p->unselected();
        }
    }
    m_selected = pos;
    m_change->setIsEnable(pos != 0);
}

void GeneralTrainNode::onTrianPosSel(TrianPosInfo info) {
    GeneralTrianPos* p = getPosition(info.pos);
    switch (info.code) {
    case TrianPosInfo::kChoose: {
        GeneralTrianPos* chosen = getPosition(m_selected);
        // The general goes to the selected position, whatever position the event names; without a
        // selection, or on a locked one, no picker opens.
        if (!chosen || chosen->isLock()) return;
        m_picking = chosen->pos();
        auto* panel = new GeneralSelectPanel();
        // The caller is set before init and showing, so that a pick finds somebody to tell.
        panel->m_caller = this;
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
        return;
    }
    case TrianPosInfo::kSendAway: {
        const TrainInfo* r = recordAt(info.pos);
        // Stored zero-based; the reply handler adds 1 to find the record it has to empty.
        m_emptying = info.pos - 1;
        if (!r || r->g_id == 0) return;
        const std::string query = "&g_id=" + std::to_string(r->g_id);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoOverTrain, query.c_str(), nullptr, "");
        return;
    }
    case TrianPosInfo::kBought:
        // A bought position starts as an empty record at level 1. The check prevents a second
        // record for it, which recordAt would never reach.
        if (!recordAt(info.pos)) m_records.push_back(TrainInfo{info.pos, 1, 0, 0, 0, 0});
        render();
        return;
    case TrianPosInfo::kLevelled:
        // The node already has its new level. Without copying it into the record, the render below
        // would set the node back to the old one.
        if (TrainInfo* r = recordAt(info.pos); r && r->pos != 0 && p) r->lv = p->lv();
        render();
        return;
    default:
        return;
    }
}

void GeneralTrainNode::onScrollPageChanged(int page) {
    m_left->setVisible(page != 0);
    m_right->setVisible(page == 0);
    // A report of the page already shown keeps the selection; a real change clears it, as the
    // selected position has scrolled out of sight.
    if (page == m_page) return;
    m_page = page;
    select(0);
}

// Posts one training for the generals in the records: type 1 is paid in gold, 2 in coin. The type
// is kept because the reply handler reads it to choose which counter to raise.
void GeneralTrainNode::sendTrain(int type) {
    m_trainType = type;
    const std::string query = "&type=" + std::to_string(type) + "&" + generalList(m_records);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoTrain, query.c_str(), nullptr, "");
}

// Collects one position per request, starting at a zero-based index. With generals at positions 1
// and 3, index 0 posts pos=1; its reply calls this with 1, which skips position 2 and posts pos=3;
// that reply calls it with 3, and the search goes on from position 4.
void GeneralTrainNode::collectFrom(int index) {
    for (int i = std::max(index, 0); i < kPositions; ++i) {
        const TrainInfo* r = recordAt(i + 1);
        if (!r || r->g_id == 0) continue;
        m_chain = i;
        const std::string query = "&pos=" + std::to_string(i + 1);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralDoGetExp, query.c_str(), nullptr, "");
        return;
    }
    // The chain has run out, so the list is fetched once at its end. From index 0 nothing was
    // collected and no request is needed.
    if (index > 0) requestInfo();
}

void GeneralTrainNode::onButtonClick(KvButton* button) {
    // Position buttons are tried first and return, so the chain below deals with the page's own
    // buttons.
    for (GeneralTrianPos* p : m_positions) {
        if (button == p->getSelectButton()) {
            select(p->pos());
            return;
        }
    }
    UserData* user = UserData::instance();
    const VIPInfo vip = user->getVIPInfo(-1);
    if (button == m_left || button == m_right) {
        const int page = button == m_left ? 0 : 1;
        m_pager->setPageIndex(page, true, 0.3f);
    } else if (button == m_coin) {
        if (user->getCoinTrain() >= vip.coin_train) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", GeneralUi::text("general_109"));
            return;
        }
        sendTrain(2);
    } else if (button == m_gold) {
        // VIP level 0 has its own message, so it must be tested before the general limit.
        if (user->getVipLv() == 0) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", GeneralUi::text("general_110"));
            return;
        }
        if (user->getGoldTrain() >= vip.gold_train) {
            KvMessageTip::showWithMessage(KvMessageTipFailure, "", GeneralUi::text("general_111"));
            return;
        }
        // Prices the coming training, hence one more than those used, for the generals now in
        // training. The sum is made in long long so that it can't overflow an int.
        const int cost =
            Formula::gold_train_need_gold(static_cast<unsigned>(user->getGoldTrain() + 1LL), occupied());
        // A free training, or the user's setting to skip such questions, goes straight to the
        // request.
        if (cost == 0 || SetFile::instance()->bnobuy) {
            sendTrain(1);
            return;
        }
        const std::string question = GeneralUi::format(GeneralUi::text("general_37"), {cost});
        GeneralUi::askConfirm(question, kGoldTag, this);
    } else if (button == m_collect) {
        collectFrom(0);
    } else if (button == m_help) {
        auto* panel = new GeneralTrainHelpPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
    }
}

void GeneralTrainNode::onDialogButtonClick(KvDialog* dialog, int index) {
    // The tag tells the gold question from other dialogs, and index 0 is the confirming answer.
    if (dialog && dialog->getTag() == kGoldTag && index == 0) sendTrain(1);
}

// Floats a message with the general's name in his quality colour and the experience gained. An
// unknown id gives an empty name and the first colour. drop moves it down from the middle of the
// screen.
void GeneralTrainNode::showExp(int gId, int exp, float drop) {
    GeneralModel* g = m_model->getGeneralModel(gId);
    // The clamp keeps the index inside the colour table.
    const int quality = g ? std::clamp(g->quality(), 0, GeneralInfo::QUALITY_COUNT - 1) : 0;
    const int rgb = GeneralInfo::QUALITY_COLOR[quality];
    // The colour is packed as red, green, blue from the high byte down: 0xff8000 splits into 255,
    // 128 and 0.
    const auto c = colorToC(eng::Color3B((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
    m_lastMessage = "<c=" + c[0] + "," + c[1] + "," + c[2] + ">" + (g ? g->name() : std::string()) +
                    "</c> + " + std::to_string(exp) + commonText("experience");
    m_lastDrop = drop;
    const eng::Size size = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageColorEx(eng::Point(size.width / 2, size.height / 2 - drop),
                                            m_lastMessage.c_str(), 14, GeneralUi::kYellow);
}

void GeneralTrainNode::onHttpPostBack(PostInfo* info) {
    // A failed request ends here. Counters stay as they were, and a collecting chain stops at that
    // position.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const int cmd = info->cmdId;
    const char* member = cmd == kInfoCmd    ? "general|gettraininfo"
                         : cmd == kOverCmd  ? "general|doovertrain"
                         : cmd == kStartCmd ? "general|dostarttrain"
                         : cmd == kTrainCmd ? "general|dotrain"
                         : cmd == kExpCmd   ? "general|dogetexp"
                                            : nullptr;
    // Without the member named after its command the reply is reported and dropped before records,
    // counters or the generals model are touched.
    if (member && !replyMember(reply, member)) {
        GeneralUi::showBadData("GeneralTrainNode", member);
        return;
    }
    eng::Dictionary* body = member ? replyObject(reply, member) : nullptr;
    int gId = 0, exp = 0, pos = 0;
    if (cmd == kInfoCmd) {
        eng::Array* list = replyArray(body, "pos_info");
        if (!list) {
            GeneralUi::showBadData("GeneralTrainNode", "pos_info");
            return;
        }
        // Records are gathered in a new vector and moved in at the end. A reply without the list
        // leaves the old ones in place, while a single bad element is skipped and the rest kept.
        std::vector<TrainInfo> records;
        for (eng::Ref* e : *list) {
            TrainInfo r;
            if (!replyIsObjectText(e) || !r.decode(replyElementObject(e))) {
                eng::logWarning("GeneralTrainNode", "skipping a training record that is not an object");
                continue;
            }
            records.push_back(r);
        }
        m_records = std::move(records);
        render();
    } else if (cmd == kOverCmd || cmd == kStartCmd) {
        if (!replyInt(body, "g_id", gId) || !replyInt(body, "get_exp", exp)) {
            GeneralUi::showBadData("GeneralTrainNode", member);
            return;
        }
        if (cmd == kOverCmd) {
            showExp(gId, exp, 15.0f * m_chain);
            // Empties the position but keeps its number and level, because the position is still
            // owned.
            if (TrainInfo* r = recordAt(m_emptying + 1)) *r = TrainInfo{r->pos, r->lv, 0, 0, 0, 0};
        } else if (exp > 0 && gId != 0) {
            showExp(gId, exp, 0);
        }
        requestInfo();
    } else if (cmd == kTrainCmd) {
        UserData* user = UserData::instance();
        // The reply is counted locally against the type that sendTrain stored, then the badges are
        // redrawn from the raised counter.
        if (m_trainType == 1)
            user->setGoldTrain(clampToInt(user->getGoldTrain() + 1LL));
        else
            user->setCoinTrain(clampToInt(user->getCoinTrain() + 1LL));
        showCounters();
        requestInfo();
    } else if (cmd == kExpCmd) {
        if (!replyInt(body, "pos", pos) || !replyInt(body, "get_exp", exp)) {
            GeneralUi::showBadData("GeneralTrainNode", member);
            return;
        }
        TrainInfo* r = recordAt(pos);
        // Works out which link of the chain was answered. A reply for position 3 gives 2, so its
        // message sits 30 lower than one for position 1. For a position without a record the index
        // of the last request is used, so the chain still moves on.
        const int answered = r ? pos - 1 : m_chain;
        showExp(r ? r->g_id : 0, exp, 15.0f * answered);
        // The general stays in place with his level; the gained amount returns to 0 and the time
        // restarts from the server's clock.
        if (r) *r = TrainInfo{r->pos, r->lv, r->g_id, 0, UserData::instance()->getServerTime(), 0};
        collectFrom(answered + 1);
    }
    // Comes last, so that a redraw set off by the roster finds the records already patched.
    m_model->updateGenerals(reply);
}

} // namespace Korvane
