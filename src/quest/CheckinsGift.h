// One day row of the sign-in window, 450 x 35: the day picture, the officer wage in coin and gold,
// the day's coin and up to two items, and either the sign-in button or the received stamp. Main
// thread only.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CGiftInfo;
class KvButton;
class KvSprite;

class CheckinsGift : public eng::Node {
public:
    // The tag of a cell's count label and of the day picture; a cell's item picture is tagged 8.
    static constexpr int kLabelTag = 10;
    static constexpr int kItemTag = 8;
    static constexpr int kDisabled = 0;
    static constexpr int kOpen = 1;
    static constexpr int kReceived = 2;

    static CheckinsGift* create();
    bool init() override;

    void setDay(const char* picture);
    // 0 disabled button, 1 enabled button, 2 the received stamp.
    void isCanGet(int state);
    void setGift(CGiftInfo* info);

    // The day coin of a coefficient: the officer's formula value times it, in single precision.
    static int dayCoin(float coefficient);
    // Shows the item "id:type:count" in a reward cell; false (cell left as it was) for a ragged item.
    static bool showItem(eng::Node* cell, const std::string& item);
    // A "mail_Icon_Panel.png" cell with the picture (none for null) and its count label (tag 10).
    static eng::Node* makeCell(const char* picture, int count);

    KvButton* getButton() const { return m_button; }
    KvSprite* getStamp() const { return m_stamp; }
    eng::Node* getDayHolder() const { return m_dayHolder; }
    eng::Node* getWageCell(int i) const { return m_wageCells[i]; }
    eng::Node* getRewardCell(int i) const { return m_rewardCells[i]; }
    const std::vector<std::string>& getItems() const { return m_items; }
    int getState() const { return m_state; }

private:
    CheckinsGift() = default;

    eng::Node* m_dayHolder = nullptr;               // child
    eng::Node* m_wageCells[2] = {nullptr, nullptr}; // children
    eng::Node* m_rewardCells[3] = {nullptr, nullptr, nullptr};
    KvSprite* m_stamp = nullptr;  // child
    KvButton* m_button = nullptr; // child
    std::vector<std::string> m_items;
    int m_state = kDisabled;
};

} // namespace Korvane
