// One half page of a contest bracket: a tree of 30 line sprites fanning out from a crest box to 16
// name boxes, with a marker button at each of the 15 match junctions. The sprites are filed under
// the keys the bracket panel computes ("item<pos>", "p<match><round>", "l<line key>"); the halves
// differ only in their flag and in the slots they file. A tapped marker is reported to the delegate
// with its key. Main thread only; owned by the bracket panel.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace Korvane {

class KvSprite;
class MatchDelegate;
class MatchItem;

class MatchNode : public eng::Node, public KvButtonDelegate {
public:
    MatchNode();
    ~MatchNode() override;

    bool init() override;
    virtual void resetObject() {}
    void onButtonClick(KvButton* button) override;

    // The line sprite of a line key with "l" in front, the marker of "p%d%d", the box of "item%d";
    // null when this half has none.
    KvSprite* line(const std::string& key) const;
    KvButton* marker(const std::string& key) const;
    MatchItem* item(const std::string& key) const;
    KvButton* itemButton(const std::string& key) const;
    const std::map<std::string, KvButton*>& markers() const { return markerDict; }
    const std::map<std::string, KvButton*>& itemButtons() const { return itemButtonDict; }

    eng::Node* crestBox = nullptr; // children
    eng::Node* kingSprite = nullptr;
    eng::Node* unknownSprite = nullptr;
    eng::Node* lineBatch = nullptr;
    MatchDelegate* delegate = nullptr; // not owned: the bracket panel
    const char* textTable = "bestUnion_CN.json";

protected:
    // Files every sprite under the keys of the half whose first slot is given (1 or 9), empties the
    // names and hides the markers.
    void fileHalf(int firstSlot);
    void addFlag(const char* frame);

    std::map<std::string, MatchItem*> itemDict;
    std::map<std::string, KvButton*> itemButtonDict;
    std::map<std::string, KvButton*> markerDict;
    std::map<std::string, KvSprite*> lineDict;
    std::map<std::string, eng::Node*> spareDict;

private:
    // In building order: 16 round-of-32 lines, 8, 4 and 2; 8, 4, 2 and 1 markers; 16 boxes.
    std::vector<KvSprite*> m_lines;
    std::vector<KvButton*> m_markers;
    std::vector<MatchItem*> m_items;
};

} // namespace Korvane
