// The bracket half: building the tree and filing its sprites.
#include "union/MatchNode.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "union/MatchDelegate.h"
#include "union/MatchItem.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"

#include <string>

namespace Korvane {

namespace {

// Matches per round over both halves, from the leaves inwards. The numbers end up in the line and
// marker keys, so changing them changes what lookups must ask for.
constexpr int kRounds[4] = {16, 8, 4, 2};
constexpr float kCrestY = 134;
// x of the leaves and of the first three junction levels on the left; mirrored on the right.
constexpr float kLevelX[4] = {50, 112, 148, 184};

// The first match index of junction level (1 round of 32 ... 4 semi-final) in the half.
int firstMatch(int level, int firstSlot) {
    // span is the number of slots that feed one match at this level: 1, 2, 4, 8. A half starting
    // at slot 9 therefore begins with match 9, 5, 3 and 2; one starting at slot 1 begins with
    // match 1 at each level.
    const int span = 1 << (level - 1);
    return (firstSlot - 1) / span + 1;
}

// Here level counts from 0, the level where the line starts, and the key names the match it leads
// to plus the side it comes from. Level 0, index 3 in the half from slot 1 leads to match 2 of
// round 16 on side 1: "l2161".
std::string lineKey(int level, int index, int firstSlot) {
    return "l" + std::to_string(firstMatch(level + 1, firstSlot) + index / 2) +
           std::to_string(kRounds[level]) + std::to_string(index % 2);
}

// Here level counts from 1. Level 2, index 1 in the half from slot 9 is match 6 of round 8: "p68".
std::string markerKey(int level, int index, int firstSlot) {
    return "p" + std::to_string(firstMatch(level, firstSlot) + index) + std::to_string(kRounds[level - 1]);
}

} // namespace

MatchNode::MatchNode() {
    // Cached in the constructor so that the frames are there before init asks for them; the
    // destructor releases them even if init failed.
    KvRCManager::cacheResource(this, "bestItem.png", "bestItem.plist", nullptr);
}

MatchNode::~MatchNode() {
    KvRCManager::releaseResources(this, false);
}

// Creates the sprites of a half without saying which half it is; fileHalf gives them their keys. A
// missing line, marker or name box frame fails the whole node, as the tree would have a hole.
// textTable is read here, when the boxes are made.
bool MatchNode::init() {
    if (!eng::Node::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    const float cx = win.width / 2;

    crestBox = UnionUi::sprite("best_union32_signetbox.png");
    crestBox->setPosition(cx, kCrestY);
    addChild(crestBox, 100);
    kingSprite = UnionUi::sprite("best_user_king.png");
    kingSprite->setPosition(crestBox->getPosition());
    kingSprite->setVisible(false);
    addChild(kingSprite, 101);
    unknownSprite = UnionUi::sprite("best_union32_unknown.png");
    unknownSprite->setPosition(crestBox->getPosition());
    addChild(unknownSprite, 100);

    lineBatch = eng::SpriteBatchNode::create("bestItem.png", 29);
    if (!lineBatch) {
        eng::logWarning("MatchNode", "no \"bestItem.png\": the lines go unbatched");
        lineBatch = eng::Node::create();
    }
    addChild(lineBatch, 1);

    // Points of each level: 16 leaves, then 8, 4, 2 junctions and the crest.
    std::vector<eng::Point> points[5];
    // Leaves 0 to 7 run down the left edge from y 244 to 48, and 8 to 15 do the same on the right.
    // Leaf 10 sits at y 188 on the right.
    for (int leaf = 0; leaf < 16; ++leaf) {
        const bool right = leaf >= 8;
        const float x = right ? win.width - kLevelX[0] : kLevelX[0];
        points[0].push_back(eng::Point(x, 244 - 28.0f * static_cast<float>(leaf % 8)));
    }
    // Each junction lies halfway in height between its two feeders: leaves at 244 and 216 meet at
    // 230. Pairs stay on one side up to level 3, which has one point left and one right; level 4
    // joins these two at the crest.
    for (int level = 1; level <= 4; ++level) {
        for (std::size_t i = 0; i < points[level - 1].size() / 2; ++i) {
            const eng::Point& a = points[level - 1][2 * i];
            const eng::Point& b = points[level - 1][2 * i + 1];
            const bool right = a.x > cx;
            float x = level == 4 ? cx : (right ? win.width - kLevelX[level] : kLevelX[level]);
            float y = level == 4 ? kCrestY : (a.y + b.y) / 2;
            points[level].push_back(eng::Point(x, y));
        }
    }

    m_lines.clear();
    // One line runs from each point to its junction, point i to i / 2. They are stored level by
    // level from the leaves, 16, 8, 4 and 2, and fileHalf counts on that order.
    for (int level = 0; level < 4; ++level) {
        const std::string frame = "best_union32_line1" + std::to_string(level + 1) + ".png";
        for (std::size_t i = 0; i < points[level].size(); ++i) {
            KvSprite* sprite = KvSprite::spriteWithFrameName(frame.c_str());
            if (!sprite) {
                eng::logWarning("MatchNode", "line frame \"%s\" missing", frame.c_str());
                return false;
            }
            const eng::Point& from = points[level][i];
            const eng::Point& to = points[level + 1][i / 2];
            sprite->setPosition((from.x + to.x) / 2, (from.y + to.y) / 2);
            // Unflipped, the picture serves a line going right and down. The right half mirrors
            // it, and a line that rises to its junction, such as leaf 1 from 216 to 230, is turned
            // upside down.
            if (from.x > to.x) sprite->setScaleX(-1);
            if (from.y < to.y) sprite->setScaleY(-1);
            lineBatch->addChild(sprite);
            m_lines.push_back(sprite);
        }
    }

    m_markers.clear();
    // Junctions only, in the order fileHalf walks them: 8, 4, 2 and 1.
    for (int level = 1; level <= 4; ++level) {
        const char* frame = level == 4 ? "best_union32_check1.png" : "best_union32_chect2.png";
        for (std::size_t i = 0; i < points[level].size(); ++i) {
            KvButton* marker = KvButton::buttonWithImages(frame, frame, frame, "com_click.wav");
            if (!marker) {
                eng::logWarning("MatchNode", "marker frame \"%s\" missing", frame);
                return false;
            }
            eng::Point at = points[level][i];
            // The last marker hangs below the crest box, since its junction is the crest itself.
            if (level == 4) at.y = kCrestY - crestBox->getContentSize().height / 2 - 30;
            marker->setPosition(at);
            marker->m_delegate = this;
            addChild(marker, 50);
            m_markers.push_back(marker);
        }
    }

    m_items.clear();
    for (int leaf = 0; leaf < 16; ++leaf) {
        MatchItem* box = MatchItem::create(textTable);
        if (!box) {
            eng::logWarning("MatchNode", "name box frame missing");
            return false;
        }
        box->setPosition(points[0][leaf]);
        addChild(box, 60);
        m_items.push_back(box);
    }
    resetObject();
    return true;
}

// Needs init to have run, because the flag is centred on the content size set there.
void MatchNode::addFlag(const char* frame) {
    eng::Node* flag = UnionUi::sprite(frame);
    flag->setPosition(getContentSize().width / 2, 237);
    addChild(flag, 100);
}

// Assigns the existing sprites to the half that begins at firstSlot, and can be called again to
// switch halves. It drops the old keys, hides the markers and empties the names, so the caller has
// to fill in the new half's state afterwards.
void MatchNode::fileHalf(int firstSlot) {
    itemDict.clear();
    itemButtonDict.clear();
    markerDict.clear();
    lineDict.clear();
    spareDict.clear();
    std::size_t at = 0;
    // Must walk the lines in the order init stored them, or keys would land on the wrong sprites.
    // The test on at stops the walk if fewer were made.
    for (int level = 0; level < 4 && at < m_lines.size(); ++level)
        for (int i = 0; i < (16 >> level) && at < m_lines.size(); ++i)
            lineDict[lineKey(level, i, firstSlot)] = m_lines[at++];
    at = 0;
    for (int level = 1; level <= 4 && at < m_markers.size(); ++level)
        for (int i = 0; i < (16 >> level) && at < m_markers.size(); ++i) {
            KvButton* marker = m_markers[at++];
            marker->setVisible(false);
            markerDict[markerKey(level, i, firstSlot)] = marker;
        }
    for (std::size_t leaf = 0; leaf < m_items.size(); ++leaf) {
        // Two leaves share a slot, and the key uses the same slot × 10 + side code as MatchInfo's
        // pos. Leaf 3 of the half from slot 9 is slot 10, side 1: "item101".
        const int slot = firstSlot + static_cast<int>(leaf) / 2;
        const std::string key = "item" + std::to_string(slot * 10 + static_cast<int>(leaf) % 2);
        MatchItem* box = m_items[leaf];
        box->nameLabel->setString("");
        itemDict[key] = box;
        itemButtonDict[key] = box->nameButton;
    }
}

// Finds the marker by its pointer, since a button does not carry its key; a button that is not a
// filed marker is ignored.
void MatchNode::onButtonClick(KvButton* button) {
    if (!button) return;
    for (const auto& entry : markerDict)
        if (entry.second == button) {
            // onMatchClick takes the key by value and the loop ends right after, so the delegate
            // may file another half during the call.
            if (delegate) delegate->onMatchClick(entry.first);
            return;
        }
}

// Null for a key outside the half filed last: "l10161" is found after fileHalf(9) but not after
// fileHalf(1). The three lookups below follow the same rule.
KvSprite* MatchNode::line(const std::string& key) const {
    auto it = lineDict.find(key);
    return it == lineDict.end() ? nullptr : it->second;
}

KvButton* MatchNode::marker(const std::string& key) const {
    auto it = markerDict.find(key);
    return it == markerDict.end() ? nullptr : it->second;
}

MatchItem* MatchNode::item(const std::string& key) const {
    auto it = itemDict.find(key);
    return it == itemDict.end() ? nullptr : it->second;
}

KvButton* MatchNode::itemButton(const std::string& key) const {
    auto it = itemButtonDict.find(key);
    return it == itemButtonDict.end() ? nullptr : it->second;
}

} // namespace Korvane
