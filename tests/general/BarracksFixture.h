// Shared set-up of the barracks tests: the generals fixture with the legion, soldier and skill models
// cleared, the corps id the login chain would bring, the portrait frames, and helpers that open the
// barracks dialog, press buttons and read labels.
#pragma once

#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvLegionFlatNode.h"
#include "general/KvLegionPanel.h"
#include "general/KvLegionShow.h"
#include "general/KvLegionTab.h"
#include "model/CropModel.h"
#include "model/CropModelList.h"
#include "model/TroopsDataModel.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"

#include <algorithm>
#include <optional>
#include <string>

namespace KvGeneralTest {

class BarracksFixture : public GeneralTestFixture {
protected:
    void SetUp() override {
        GeneralTestFixture::SetUp();
        Korvane::CropModelList::instance()->clearData();
        // The corps id arrives with the login chain, which these tests skip.
        devserver::GameRequest corps{"POST", "corps/getCorpsList", "", "sess_id=S-1"};
        std::optional<devserver::GameReply> reply = world.answer(corps);
        ASSERT_TRUE(reply.has_value());
        ASSERT_TRUE(Korvane::CropModelList::instance()->upCorpsList(
            Korvane::KvJsonParser::readJsonObject(reply->body.c_str())));
        for (const char* name :
             {"op_box3.png", "barrack_empty_bg.png", "profession_1.png", "profession_3.png"})
            addFrame(name, 40, 40);
    }
    void TearDown() override {
        drain();
        Korvane::CropModelList::instance()->clearData();
        Korvane::TroopsDataModel::instance()->delegate = nullptr;
        GeneralTestFixture::TearDown();
    }

    Korvane::KvLegionPanel* open(int tab = 0) {
        auto* panel = new Korvane::KvLegionPanel();
        EXPECT_TRUE(panel->init(tab));
        panel->autorelease();
        panel->showInScene(false);
        EXPECT_TRUE(drain());
        return panel;
    }
    template <class Window> Window* inScene() {
        for (eng::Node* child : m_scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) return w;
        return nullptr;
    }
    // Taps and lets the reply, if any, arrive.
    void press(eng::Node* node) {
        tapOn(node);
        ASSERT_TRUE(drain());
        eng::TestKit::step(30);
    }
    static std::string text(eng::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // A button title: the button style spaces out two-character titles.
    static std::string title(Korvane::KvButton* button) {
        std::string t = button && button->getTitleLabel() ? button->getTitleLabel()->getString() : "<none>";
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    }
    static Korvane::KvLegionTab* tabOf(Korvane::KvLegionPanel* panel) { return panel->getLegionTab(); }
    static Korvane::CropModel* legion(int pos) { return Korvane::CropModelList::instance()->getSlot(pos); }
    static eng::Point at(eng::Node* n) { return n ? n->getPosition() : eng::Point(-1, -1); }
};

} // namespace KvGeneralTest
