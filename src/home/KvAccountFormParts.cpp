// Shared parts of the account forms.
#include "home/KvAccountFormParts.h"

#include "frame/KvString.h"

#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

namespace Korvane {

namespace KvAccountFormParts {

namespace {
// The sample sheet's input box, for laying the form out without its picture.
const eng::Size kInputBoxSize(330, 150);
} // namespace

void addFrame(eng::Node* form) {
    const eng::Size win = form->getContentSize();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", win);
    box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Centre anchor on centre point: with the window's own size the box covers the form edge to
    // edge.
    box->setPosition(eng::Point(win.width / 2, win.height / 2));
    form->addChild(box);
}

eng::Point closeCorner(eng::Node* form) {
    // A form of 480 x 320 gives (474, 316), in the form's own coordinates.
    const eng::Size win = form->getContentSize();
    return eng::Point(win.width - 6, win.height - 4);
}

eng::Node* addInputBox(eng::Node* form) {
    const eng::Size win = form->getContentSize();
    eng::Node* box = KvSprite::spriteWithFrameName("login_Input box.png");
    if (!box) {
        // The placeholder keeps the box's size, so fields placed relative to it stay where they
        // belong when the picture cannot be had.
        box = eng::Node::create();
        box->setContentSize(kInputBoxSize);
    }
    // Without this the anchor set below could be disregarded in placing the box, and it would not
    // hang from the top edge.
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0.5f, 1));
    box->setPosition(eng::Point(win.width / 2, win.height));
    form->addChild(box, 1);
    return box;
}

// Returns null when the field cannot be created, so callers must check. Otherwise the parent holds
// it as a child. At (100, 60) the field covers x 100 to 250 and y 44 to 76.
KvTextField* addField(eng::Node* parent, const eng::Point& at, int maxChars, bool password) {
    KvTextField* field = KvTextField::create(15);
    if (!field) return nullptr;
    field->setBackgTrans(true);
    field->setContentSize(eng::Size(150, 32));
    field->ignoreAnchorPointForPosition(false);
    field->setAnchorPoint(eng::Point(0, 0.5f));
    field->setPosition(at);
    field->setIsPassword(password);
    // The limit belongs to the inner input, not the field, and is skipped if there is none.
    if (KvTextInput* input = field->getInput()) input->m_maxChars = maxChars;
    parent->addChild(field, 2);
    return field;
}

void addPicture(eng::Node* parent, const char* frame, const eng::Point& at, int z) {
    if (KvSprite* picture = KvSprite::spriteWithFrameName(frame)) {
        picture->setPosition(at);
        parent->addChild(picture, z);
    }
}

std::string trimmedText(const KvTextField* field) {
    const char* text = field ? field->getString() : nullptr;
    // A missing field and a null text both become an empty string first. Only spaces are passed to
    // trim, so tabs are not its concern.
    return KvString::stringWithCString(text ? text : "")->trim(' ')->getCString();
}

} // namespace KvAccountFormParts

} // namespace Korvane
