// The union home for members: a board of picture buttons opening the union's windows
// (information, members, log, signet, effects, mail); no signet button below the officer rank the
// signet asks. The union model opens it in the running scene and records it with the tutorial
// controller; the window leaves that record when it goes. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class UnionPanel : public KvPanelV2, public KvDialogDelegate, public KvHttpPost1Delegate {
public:
    UnionPanel();
    ~UnionPanel() override;

    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override { (void)info; }

    // The lowest officer rank that may contribute to the signet.
    static int signetOfficer();

    KvButton* getInfoButton() const { return m_info; }
    KvButton* getMemberButton() const { return m_member; }
    KvButton* getLogButton() const { return m_log; }
    // Null below the signet's officer rank.
    KvButton* getSignetButton() const { return m_signet; }
    KvButton* getEffectButton() const { return m_effect; }
    KvButton* getMailButton() const { return m_mail; }

private:
    KvButton* entry(const char* picture, const char* caption, int column, int row);

    float m_width = 0;
    KvButton* m_info = nullptr;   // descendant
    KvButton* m_member = nullptr; // descendant
    KvButton* m_log = nullptr;    // descendant
    KvButton* m_signet = nullptr; // descendant, may be absent
    KvButton* m_effect = nullptr; // descendant
    KvButton* m_mail = nullptr;   // descendant
};

} // namespace Korvane
