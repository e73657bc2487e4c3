// One war-prop grid: its button, the prop's picture (grey once used), the empty-grid marker and the
// selection marker. Owned by the column's list; main thread only.
#pragma once

#include "world/PropData.h"
#include "world/WorldConfigRows.h"

#include "engine/Color.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
}

namespace Korvane {

class KvButton;

class PropItem : public eng::Node {
public:
    static PropItem* create();
    ~PropItem() override;
    bool init() override;

    void setRes(const PropData& data);
    void setUsed(bool used);
    bool used() const { return m_used; }
    void setSelected(bool selected);
    void setLocked(bool locked);
    CountryPropInfo propInfo() const;

    const PropData& getData() const { return m_data; }
    KvButton* getButton() const { return m_button; }
    eng::Sprite* getPicture() const { return m_picture; }
    eng::Sprite* getSelectionMarker() const { return m_selection; }
    eng::Sprite* getEmptyMarker() const { return m_empty; }
    bool isSelected() const;
    bool isLocked() const;

    int index = 0;

private:
    PropItem() = default;

    PropData m_data;
    KvButton* m_button = nullptr; // children
    eng::Sprite* m_selection = nullptr;
    eng::Sprite* m_empty = nullptr;
    eng::Sprite* m_picture = nullptr;
    eng::Color3B m_pictureColor = eng::Color3B(255, 255, 255);
    bool m_used = false;
};

} // namespace Korvane
