// The home city's building windows on the real layer: the city entered as "solo" against the demo
// world, helpers to find a window in the running scene and to read its texts.
#pragma once

#include "HomeCityFixture.h"

#include "home/KvBuildReport.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvShadowLabel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace Korvane {

class BuildPanelFixture : public HomeCityFixture {
protected:
    // The own city loaded with the session held; the channel at rest.
    KvHomeLayer* enterOwnCity() {
        logIn();
        KvHomeLayer* layer = enterHome();
        if (layer) world.game().clearRequests();
        return layer;
    }

    // The first node of the class anywhere under the running scene.
    template <typename T> static T* find(eng::Node* root = nullptr) {
        if (!root) root = eng::Director::instance()->getRunningScene();
        if (!root) return nullptr;
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
        for (eng::Node* child : root->getChildren())
            if (T* hit = find<T>(child)) return hit;
        return nullptr;
    }

    static std::string title(const KvButton* button) {
        return button && button->getTitleLabel() ? button->getTitleLabel()->getString() : std::string();
    }

    // A button title as the button shows it (two characters get a space between).
    static std::string shown(const char* key) {
        std::string text = commonText(key);
        KvButton* probe = KvButton::buttonWithTitle(text.c_str(), nullptr);
        return title(probe);
    }

    static std::string tipText() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }

    static devserver::GameReply collected() {
        return devserver::GameReply::json("{\"state\":\"1\",\"process|getbuildout\":{\"is_ok\":1}}");
    }
};

} // namespace Korvane
