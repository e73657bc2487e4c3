// One officer quest of the officer rank window: a link with the quest's name and state (ready to
// claim, open, or no longer listed by the server and greyed out). Owned by its parent; main thread only.
#pragma once

#include "model/MainErrandInfo.h"

#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvButton;

class OfficerTaskItem : public eng::Node {
public:
    // Autoreleased; null when init fails.
    static OfficerTaskItem* create();
    OfficerTaskItem() = default;
    bool init() override;
    void setRes(const MainErrandInfo& row);

    const MainErrandInfo& getRow() const { return m_row; }
    KvButton* getLink() const { return m_link; }
    bool isDone() const { return m_done; }
    // The link's text as shown.
    const std::string& getText() const { return m_text; }

private:
    MainErrandInfo m_row;
    KvButton* m_link = nullptr; // child
    bool m_done = false;
    std::string m_text;
};

} // namespace Korvane
