// One tab of the rankings window: the frame, the paging bar (first, last, jump and the page field)
// and the arrows, the page label and the player's own place. A kind fetches its page through
// getPage() and hands its reply to showPage(). Owned by the window; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvTextFieldDelegate.h"

#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvTextField;

class RankNode : public eng::Node, public KvButtonDelegate, public KvTextFieldDelegate {
public:
    static constexpr int kPageFieldLimit = 10;

    ~RankNode() override;

    void onButtonClick(KvButton* button) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onLimitCount(KvTextField* field) override;
    void onBlur(KvTextField* field) override;
    virtual void getPage() = 0;
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    void onExit() override;

    void refreshBtn();
    // The jump button.
    void findHandler();

    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    KvButton* getPrevButton() const { return m_prevButton; }
    KvButton* getNextButton() const { return m_nextButton; }
    KvButton* getFirstButton() const { return m_firstButton; }
    KvButton* getLastButton() const { return m_lastButton; }
    KvButton* getJumpButton() const { return m_jumpButton; }
    KvTextField* getPageField() const { return m_pageField; }
    eng::Node* getPagingBar() const { return m_pagingBar; }
    eng::LabelTTF* getOwnPlaceLabel() const { return m_ownPlaceLabel; }
    eng::LabelTTF* getPageLabel() const { return m_pageLabel; }

protected:
    RankNode() = default;
    // The title picture, the own-place caption and the list node, placed as every kind places them.
    void addKindParts(const char* title, const char* caption, eng::Node* list);
    // A reply arrived: its page count, then the own place as text in its colour.
    void showPage(int pageCount, const std::string& ownPlace, const eng::Color3B& color);
    // The command's reply member is missing.
    static void showBadData();

    int m_pageSize = 5;
    int m_currentPage = 1;
    int m_pageCount = 1;
    float m_width = 0;

private:
    KvButton* pageTextButton(const char* key);

    KvButton* m_prevButton = nullptr;         // child
    KvButton* m_nextButton = nullptr;         // child
    KvButton* m_firstButton = nullptr;        // child of the paging bar
    KvButton* m_lastButton = nullptr;         // child of the paging bar
    KvButton* m_jumpButton = nullptr;         // child of the paging bar
    KvTextField* m_pageField = nullptr;       // child of the paging bar
    eng::Node* m_pagingBar = nullptr;         // child
    eng::LabelTTF* m_ownPlaceLabel = nullptr; // child
    eng::LabelTTF* m_pageLabel = nullptr;     // child of the paging bar
    float m_keyboardHeight = 0;
};

} // namespace Korvane
