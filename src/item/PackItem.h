// One row of the bag list: the slot's picture over the icon frame, the name, the item text cut to
// 17 characters, the coin value and the count. It keeps the slot's position, not the item, and
// reads the item from the bag when filled, so a bag that was emptied meanwhile leaves it blank.
// Also the bag's rules of what an item shows and allows. Main thread only.
#pragma once

#include "engine/Node.h"

#include <cstddef>
#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class IPackItem;
class KvButton;
struct PackGrid;

class PackItem : public eng::Node {
public:
    static constexpr float kHeight = 43;
    static constexpr std::size_t kTextChars = 17;

    static PackItem* create();
    bool init() override;
    // Shows the slot's item; a slot without one leaves the row blank.
    void setRes(const PackGrid* slot);

    int getPos() const { return m_pos; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getTextLabel() const { return m_text; }
    eng::LabelTTF* getValueLabel() const { return m_value; }
    // Null while the count is 1 or less.
    eng::LabelTTF* getCountLabel() const { return m_count; }

    // The prop's sheet type, 0 for anything but a prop.
    static int propType(const IPackItem* item);
    // desc of a prop, intro of an equipment piece.
    static std::string itemText(const IPackItem* item);
    // price of a prop, sell_price of an equipment piece.
    static int coinValue(const IPackItem* item);
    // The action table: props of type 2, 4 and 5 are used; those of types 1 to 5 and pieces sold.
    static bool canUse(const IPackItem* item);
    static bool canSell(const IPackItem* item);
    // The first chars UTF-8 characters followed by "..." when the text is longer, else the text.
    static std::string cutText(const std::string& text, std::size_t chars);

private:
    PackItem() = default;

    int m_pos = 0;
    KvButton* m_button = nullptr;     // child
    eng::Node* m_icon = nullptr;      // child, the item's picture
    eng::Node* m_iconFrame = nullptr; // child
    eng::LabelTTF* m_name = nullptr;  // child
    eng::LabelTTF* m_text = nullptr;  // child
    eng::LabelTTF* m_value = nullptr; // child
    eng::LabelTTF* m_count = nullptr; // child of the icon frame
};

} // namespace Korvane
