// The feature-unlocked panel: the features a finished main quest opened (kind 1, each shown by the
// picture "<id>.png" when it exists) or the building kinds a new village level opened (kind 2).
// Tells its delegate (not retained) its kind when it closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class UnLockPanelDelegate;

class UnLockPanel : public KvPanelV2 {
public:
    UnLockPanel() = default;
    ~UnLockPanel() override;
    using KvPanelV2::init;
    bool init(const std::vector<int>& ids, int kind);
    // Into the running scene, popping in.
    void showInScene();
    void onClose() override;

    int getKind() const { return m_kind; }
    const std::vector<int>& getIds() const { return m_ids; }
    // The features that have a picture, in list order.
    std::size_t pictureCount() const { return m_pictures; }

    UnLockPanelDelegate* m_unlockDelegate = nullptr; // not owned

private:
    std::vector<int> m_ids;
    int m_kind = 1;
    std::size_t m_pictures = 0;
};

} // namespace Korvane
