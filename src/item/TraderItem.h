// One good of the travelling trader: its box button, picture, name, count and price. Pressing a
// good that is not yet bought asks for confirmation and buys it (command 73) with the row itself
// as the request's delegate; the row leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/NowResInfo.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;

class TraderItem : public eng::Node,
                   public KvButtonDelegate,
                   public KvDialogDelegate,
                   public KvHttpPost1Delegate {
public:
    static constexpr int kGoldTag = 1;
    static constexpr int kCoinTag = 2;

    static TraderItem* create();
    ~TraderItem() override;
    bool init() override;
    void setRes(const NowResInfo& good);

    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;
    void buyPress();

    const NowResInfo& getRes() const { return m_good; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getPriceLabel() const { return m_price; }

private:
    void showBought();

    KvButton* m_button = nullptr;       // child
    KvSprite* m_picture = nullptr;      // child, null without the picture
    eng::LabelTTF* m_name = nullptr;    // child
    eng::LabelTTF* m_count = nullptr;   // child
    eng::LabelTTF* m_caption = nullptr; // child
    eng::LabelTTF* m_price = nullptr;   // child
    NowResInfo m_good;
    std::string m_shownName;
};

} // namespace Korvane
