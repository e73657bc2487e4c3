// The own union's fortunes in the current contest: its name in the header and one sentence per
// match, built from the contest's table by the stage and the outcome; a red notice when the union
// takes no part. Asks the server once and closes on any touch. Shown in the running scene by the
// bracket panel; clears the union model's listener when it goes. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/UnionDelegate.h"
#include "ui/KvPanelV2.h"
#include "union/ContestKind.h"
#include "union/RspGetSelfUnionMatchResult.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvClipLayer;
class KvColorLabel;
class KvScrollLayer;
class KvUILayer;

class SelfMatchPanel : public KvPanelV2,
                       public KvTouchDelegate,
                       public KvHttpPost1Delegate,
                       public UnionDelegate {
public:
    explicit SelfMatchPanel(const ContestKind& kind = ContestKind::unionContest());
    ~SelfMatchPanel() override;

    bool init() override;
    void onHttpPostBack(PostInfo* info) override;
    void onUnionSel(unsigned char command) override;
    void onTouchDown(eng::Node* sender, KvTouchEvent* event) override;
    virtual void getSelfResultFinish(RspGetSelfUnionMatchResult rsp);
    virtual void renderData(std::vector<SelfMatchInfo> list);
    virtual KvColorLabel* renderDataInfo(SelfMatchInfo entry);

    // The sentence of one match: the stage part, then the outcome part.
    std::string sentence(const SelfMatchInfo& entry) const;

    KvUILayer* touchLayer = nullptr; // descendants
    eng::LabelTTF* unionLabel = nullptr;
    eng::Node* contentNode = nullptr;
    KvClipLayer* clipLayer = nullptr;
    KvScrollLayer* scrollLayer = nullptr;
    std::vector<KvColorLabel*> lines; // in the scroll layer

protected:
    // The results reply's member of a results reply; null (after the message box when the member
    // is missing) for anything else.
    eng::Dictionary* resultMember(PostInfo* info) const;
    void removeLines();
    // What the player contest's window shows differently, set before init.
    std::string m_title;
    bool m_unionHeader = true; // the union caption and name label

    const ContestKind& m_kind;
};

} // namespace Korvane
