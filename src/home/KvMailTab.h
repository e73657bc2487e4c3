// One tab of the mailbox: the current page's five mail headers with page turning on the left, the
// open mail's sender, subject, text and attachments on the right, and the take, delete and
// delete-all buttons. It becomes the mail model's outcome listener just before each request it
// sends and leaves it when it goes. A child of the mail window; main thread only.
#pragma once

#include "home/ReadMailDelegate.h"
#include "model/CallbackMailDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <cstdint>
#include <string>

namespace eng {
class Array;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvButton;
class KvClipLayer;
class KvColorLabel;
class KvScrollLayer;
class KvSprite;
class MailModel;

class KvMailTab : public eng::Node,
                  public KvButtonDelegate,
                  public CallbackMailDelegate,
                  public KvScrollYDelegate,
                  public KvDialogDelegate {
public:
    static constexpr int kRows = 5;
    // Row children by tag.
    static constexpr int kIconTag = 1;
    static constexpr int kSenderTag = 2;
    static constexpr int kSubjectTag = 3;
    static constexpr int kTimeTag = 4;
    static constexpr int kMarkTag = 10;
    // Children of the row icon.
    static constexpr int kReadIconTag = 1;
    static constexpr int kUnreadIconTag = 2;
    static constexpr int kGiftIconTag = 3;
    // Dialog tags.
    static constexpr int kDeleteDialog = 1;
    static constexpr int kDeleteAllDialog = 2;
    // The reading clip's height and the text heights above which the text scrolls.
    static constexpr float kClipHeight = 140;
    // At most this many attachment icons fit the block.
    static constexpr int kMaxAffixIcons = 10;

    // Autoreleased; `list` holds MailModel headers (may be null or empty).
    static KvMailTab* create(eng::Array* list, mailoperate type);
    KvMailTab() = default;
    ~KvMailTab() override;

    void onButtonClick(KvButton* button) override;
    void onCallbackfunction(mailoperate operation, bool ok) override;
    void onScrollY(float offset) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;

    using eng::Node::init;
    bool init(eng::Array* list, mailoperate type);
    void initWithMailInfo(eng::Array* list);
    void setPageLabel();
    void pageturn();
    void readMail(bool open);
    void addGiftNode();
    void setGiftNodePosition();
    void clearClipLayer();
    void noMail();
    std::string getSendName() const { return m_replyName; }

    ReadMailDelegate* listener = nullptr; // not owned; the window

    mailoperate getType() const { return m_type; }
    std::int32_t getPage() const { return m_page; }
    std::int32_t getSelectedMail() const { return m_selected; }
    KvButton* getRow(int i) const { return i >= 0 && i < kRows ? m_rows[i] : nullptr; }
    eng::Node* getRowHolder() const { return m_rowHolder; }
    KvButton* getDeleteAllButton() const { return m_deleteAll; }
    KvButton* getDeleteButton() const { return m_delete; }
    KvButton* getTakeButton() const { return m_take; }
    KvButton* getPreviousButton() const { return m_previous; }
    KvButton* getNextButton() const { return m_next; }
    KvColorLabel* getPageLabel() const { return m_pageLabel; }
    KvColorLabel* getSenderCaption() const { return m_senderCaption; }
    KvColorLabel* getSubjectCaption() const { return m_subjectCaption; }
    KvColorLabel* getSenderLabel() const { return m_senderLabel; }
    eng::LabelTTF* getSubjectLabel() const { return m_subjectLabel; }
    KvClipLayer* getClip() const { return m_clip; }
    KvScrollLayer* getScroller() const { return m_scroller; }
    KvColorLabel* getTextLabel() const { return m_textLabel; }
    eng::Node* getGiftBlock() const { return m_giftBlock; }
    eng::Node* getMoreArrow() const { return m_moreArrow; }
    eng::Node* getGiftMark() const { return m_giftMark; }
    // The width the window gives its views.
    float getViewWidth() const { return m_width; }

private:
    KvButton* makeRow(float width);
    void fillRow(KvButton* row, MailModel* mail);
    // The last page there is, at least 1 whatever count the server sent.
    int lastPage() const;
    void askServer();
    void showDialog(const char* key, bool withCancel, int tag);

    eng::Node* m_rowHolder = nullptr; // child
    mailoperate m_type = kMailPlayer;
    KvButton* m_deleteAll = nullptr;
    KvButton* m_delete = nullptr;
    KvButton* m_take = nullptr;
    KvButton* m_rows[kRows] = {};
    std::int32_t m_page = 1;
    std::int32_t m_selected = -1;
    KvColorLabel* m_pageLabel = nullptr;
    KvButton* m_previous = nullptr;
    KvButton* m_next = nullptr;
    KvColorLabel* m_senderCaption = nullptr;
    KvColorLabel* m_subjectCaption = nullptr;
    KvColorLabel* m_senderLabel = nullptr;
    eng::LabelTTF* m_subjectLabel = nullptr;
    KvClipLayer* m_clip = nullptr;
    KvScrollLayer* m_scroller = nullptr; // child of the clip, or null
    KvColorLabel* m_textLabel = nullptr; // in the clip or the scroller, or null
    eng::Node* m_giftBlock = nullptr;    // in the clip or the scroller, or null
    eng::Node* m_moreArrow = nullptr;
    eng::Node* m_giftMark = nullptr; // of the selected row
    std::string m_replyName;
    // Mails on the page when the last delete was asked for.
    std::size_t m_pageMails = 0;
    float m_width = 0;
};

} // namespace Korvane
