/*
 * Sets up three type buttons in a column with a marker behind the chosen one. build places
 * everything and remembers the positions; press, called from the delegate's click handler, moves
 * the marker and names the type.
 */
#include "general/TypeButtonColumn.h"

#include "general/GeneralUi.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

bool TypeButtonColumn::build(eng::Node* parent, const char* kind, const char* selectionFrame,
                             const float (&ys)[3], KvButtonDelegate* delegate) {
    // The marker starts at the first button and lies beneath the buttons; it may be missing, which
    // press allows for.
    m_selection = GeneralUi::sprite(parent, selectionFrame, eng::Point(0.5f, 0.5f), eng::Point(40, ys[0]), 0);
    for (int k = 0; k < 3; ++k) {
        m_buttons[k] = GeneralUi::typeButton(kind, k + 1);
        if (!m_buttons[k]) return false;
        m_places[k] = eng::Point(40, ys[k]);
        m_buttons[k]->setPosition(m_places[k]);
        m_buttons[k]->m_delegate = delegate;
        parent->addChild(m_buttons[k], 1);
    }
    return true;
}

// Gives 1 to 3 for the column's own buttons, and 0 for null or a foreign button, leaving the
// marker where it was.
int TypeButtonColumn::press(KvButton* button) {
    for (int k = 0; k < 3; ++k) {
        if (!button || button != m_buttons[k]) continue;
        if (m_selection) m_selection->setPosition(m_places[k]);
        return k + 1;
    }
    return 0;
}

} // namespace Korvane
