// The on-map view of one placed object of the home city model: its sprite and animations in the
// map's building sheet, its level plate, timer bar, production stage and output bubble in the overlay
// sheet, and the one-second timer step that finishes constructions and counts production. A
// reference-counted object, not a node; the map layer holds one reference. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

namespace eng {
class Node;
}

namespace Korvane {

class KvBuildDelegate;
class KvBuildId;
class KvCartoonEx;
class KvSprite;

class KvBuild : public eng::Ref {
public:
    static const eng::Color3B kIdle;
    static const eng::Color3B kBuilding;
    static const eng::Color3B kUpgrading;
    static const eng::Color3B kSelected;

    // Autoreleased node of the object showing the picture; null when the picture is no known frame.
    static KvBuild* create(KvBuildId* buildId, const char* picture);
    ~KvBuild() override;

    void setID(KvBuildId* buildId) { m_buildId = buildId; }
    KvBuildId* getBuildId() const { return m_buildId; }
    void addChild(eng::Node* buildSheet, eng::Node* overlaySheet);
    void setPosition();
    // Takes every picture off the map and drops the node's reference.
    void remove();
    void setSpriteColor(const eng::Color3B& color);
    void reorderChild(bool selected);
    void slowFloat();
    void setGuideShow(bool show);
    void setLV(int level);
    void setValue(int amount);
    void updateTime();
    void startCreate(int endTime);
    void startUpdate(int endTime);
    void startProduct();
    void overCreate();
    void overUpdate();
    void gain();
    bool cangain() const;
    void reFresh();
    void reJoin();
    void countStime();
    void countOut(int elapsed);
    void showProduct(int stage);
    void showGainPic(bool show);
    void showGainAni();

    KvSprite* getSprite() const { return m_sprite; }
    KvSprite* getFrame() const { return m_frame; }
    KvSprite* getProgress() const { return m_progress; }
    KvSprite* getProgressGround() const { return m_progressGround; }
    KvSprite* getOutputIcon() const { return m_outputIcon; }
    KvSprite* getOpSprite() const { return m_opSprite; }
    KvSprite* getRoadMark() const { return m_roadMark; }
    KvSprite* getNamePlate() const { return m_namePlate; }
    KvSprite* getStageSprite() const { return m_stageSprite; }
    const std::vector<KvSprite*>& getLevelDigits() const { return m_levelDigits; }
    const std::vector<KvSprite*>& getAmountDigits() const { return m_amountDigits; }
    const std::vector<KvCartoonEx*>& getAnimations() const { return m_animations; }
    // The level and amount shown, as digits of visible sprites.
    int shownLevel() const;
    int shownAmount() const;

    eng::Node* m_topNode = nullptr;        // not owned: the layer's node for gain animations
    KvBuildDelegate* m_delegate = nullptr; // not owned
    bool m_selectable = true;

private:
    KvBuild() = default;
    // Whether the bubble of collectable output may show: a functional building needs its road.
    bool bubbleMayShow() const;
    // Adds a hidden overlay picture; null when the frame is not known.
    KvSprite* overlay(const char* frame, const eng::Point& anchor, int z);
    void digits(std::vector<KvSprite*>& list, const char* format, int value, bool level);
    bool isProduction() const;
    bool isPlain() const;
    int frameWidth() const;
    float plateRow() const;

    KvSprite* m_sprite = nullptr; // retained, child of the building sheet
    KvSprite* m_frame = nullptr;  // the other pictures: children of the overlay sheet, not retained
    KvSprite* m_progress = nullptr;
    KvSprite* m_progressGround = nullptr;
    KvSprite* m_outputIcon = nullptr;
    KvSprite* m_opSprite = nullptr;
    KvSprite* m_roadMark = nullptr;
    KvBuildId* m_buildId = nullptr; // not owned
    std::vector<KvSprite*> m_levelDigits;
    KvSprite* m_namePlate = nullptr;
    std::vector<KvSprite*> m_amountDigits;
    KvSprite* m_stageSprite = nullptr;
    std::vector<KvCartoonEx*> m_animations;
    eng::Node* m_buildSheet = nullptr;   // not owned
    eng::Node* m_overlaySheet = nullptr; // not owned
};

} // namespace Korvane
