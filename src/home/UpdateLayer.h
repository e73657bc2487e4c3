// The resource update after a role login: makes sure the writable folder "brovRes" exists, runs the
// engine's asset updater into it with a thin progress bar, and, success or failure alike, lets the
// parent login panel go on (`KvQrLoginPanel::updateResOver`). Owned by the login panel; main thread.
#pragma once

#include "engine/AssetsManager.h"
#include "engine/Layer.h"

#include <string>

namespace eng {
class LabelTTF;
class LayerColor;
} // namespace eng

namespace Korvane {

class UpdateLayer : public eng::Layer, public eng::AssetsManagerDelegate {
public:
    static constexpr unsigned kConnectionTimeout = 60;

    static UpdateLayer* create();
    // The package and version addresses; while empty they are "/res/update.zip" and
    // "/res/version.txt" on the chosen zone's host.
    static void setUpdateUrls(const std::string& packageUrl, const std::string& versionUrl);
    static std::string packageUrl();
    static std::string versionUrl();

    bool init() override;
    void dealOperating(bool enable);
    void createDownloadedDir();
    void startUpdate();

    void onError(eng::AssetsManager::ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

    eng::LayerColor* getProgressBar() const { return m_progress; }
    eng::LabelTTF* getPercentLabel() const { return m_label; }
    const std::string& getPath() const { return m_path; }
    eng::AssetsManager* getUpdater() const { return m_updater; }

private:
    UpdateLayer() = default;
    ~UpdateLayer() override;
    void finish();

    eng::LayerColor* m_progress = nullptr; // child
    eng::LabelTTF* m_label = nullptr;      // child
    std::string m_path;
    eng::AssetsManager* m_updater = nullptr; // one reference owned
    bool m_finished = false;
};

} // namespace Korvane
