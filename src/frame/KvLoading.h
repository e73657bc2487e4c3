// The loading screen through which scenes change: a full-screen black panel with a background
// picture, one random loading tip and a progress bar that runs by itself. Its delegate (not
// retained) hears the half point exactly once and then the completion exactly once, after which
// the screen removes itself; a bar that jumps straight to the end still reports the half point
// first. The tips are read from "tipsconfig.xml" once per run. Main thread only.
#pragma once

#include "ui/KvDialogPanel.h"
#include "ui/KvUIRateLayerDelegate.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvLoadingDelegate;
class KvUIRateLayer;

class KvLoading : public KvDialogPanel, public KvUIRateLayerDelegate {
public:
    // Autoreleased, or null.
    static KvLoading* creat();
    // First call of a run: copies the packaged tip file to the writable folder and reads the copy.
    static void loadTipXml();
    static const std::vector<std::string>& tips() { return s_tips; }
    // Forgets the tips read, so the next loadTipXml reads the file again (fixtures, between tests).
    static void reset();

    ~KvLoading() override;
    bool init() override;

    // The float is not used. The bar starts at from and runs towards to (steps of 3 every 0.05 s);
    // a run that ends below 100 waits until someone sets the bar to 100 (getRateLayer()->setValue).
    void setAutoLoad(float unused, unsigned char from, unsigned char to);

    void onRateHalf(KvUIRateLayer* layer) override;
    void onRateCompleted(KvUIRateLayer* layer) override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(KvButton* button) override;

    void setDelegate(KvLoadingDelegate* delegate) { m_delegate = delegate; }
    KvLoadingDelegate* getDelegate() const { return m_delegate; }
    KvUIRateLayer* getRateLayer() const { return m_rateLayer; }
    eng::LabelTTF* getTipLabel() const { return m_tipLabel; }
    eng::Node* getContainer() const { return m_container; }

private:
    KvLoading() = default;
    void reportHalf();

    static std::vector<std::string> s_tips;
    static bool s_tipsLoaded;

    eng::LabelTTF* m_tipLabel = nullptr;     // child of the container
    eng::Node* m_container = nullptr;        // child
    KvUIRateLayer* m_rateLayer = nullptr;    // child of the container
    KvLoadingDelegate* m_delegate = nullptr; // not owned
    bool m_halfReported = false;
    bool m_completed = false;
};

} // namespace Korvane
