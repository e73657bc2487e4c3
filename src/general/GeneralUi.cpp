/*
 * Helpers that look up texts and create, place and attach the labels, pictures, buttons, dialogs
 * and lists of the generals screens. label(), sprite() and box() return null and attach nothing
 * when their piece cannot be made, while spriteOrNode() and imageButton() fall back to a plain
 * node of a given size, so layout and touch areas survive missing art. The button helpers attach
 * nothing: the caller sets position and delegate and adds the button. No state is kept here
 * between calls.
 */
#include "general/GeneralUi.h"

#include "frame/KvTextFormat.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvXScrollLayer.h"

#include <vector>

namespace Korvane {
namespace GeneralUi {

const char* text(const char* key) {
    return KvTextManage::instance()->get(kTable, key);
}

// Builds a key for text(): 79 gives "general_79".
std::string numbered(int number) {
    return "general_" + std::to_string(number);
}

std::string formatText(const char* pattern, const std::vector<std::string>& texts) {
    return kvFormatText(pattern, texts);
}

std::string format(const char* pattern, std::initializer_list<int> numbers) {
    return kvFormatInts(pattern, numbers);
}

eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor, const eng::Point& position, int z) {
    eng::LabelTTF* l = eng::LabelTTF::create(text, kFont, size);
    if (!l) return nullptr;
    l->setColor(color);
    l->setAnchorPoint(anchor);
    l->setPosition(position);
    // With a null parent the label is only created and placed, and the caller has to add it.
    if (parent) parent->addChild(l, z);
    return l;
}

KvSprite* sprite(eng::Node* parent, const char* frame, const eng::Point& anchor, const eng::Point& position,
                 int z) {
    KvSprite* s = KvSprite::spriteWithFrameName(frame);
    if (!s) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(position);
    if (parent) parent->addChild(s, z);
    return s;
}

eng::Node* spriteOrNode(eng::Node* parent, const char* frame, const eng::Size& fallback,
                        const eng::Point& anchor, const eng::Point& position, int z) {
    // sprite() has already placed and attached the picture it returns, so nothing more is done
    // with it.
    if (eng::Node* found = sprite(parent, frame, anchor, position, z)) return found;
    eng::Node* plain = eng::Node::create();
    plain->setContentSize(fallback);
    plain->setAnchorPoint(anchor);
    plain->setPosition(position);
    // The parent is used unchecked on this path, so it must not be null, even though sprite()
    // accepts that.
    parent->addChild(plain, z);
    return plain;
}

eng::Node* box(eng::Node* parent, const char* frame, const eng::Size& size, const eng::Point& anchor,
               const eng::Point& position, int z) {
    eng::Node* b = KvStretchableImage::boxOfFrame(frame, size);
    if (!b) return nullptr;
    b->setAnchorPoint(anchor);
    b->setPosition(position);
    if (parent) parent->addChild(b, z);
    return b;
}

std::string professionIcon(int profession) {
    return "profession_" + std::to_string(profession) + ".png";
}

std::string levelText(int lv) {
    return format(commonText("num_level"), {lv});
}

KvButton* imageButton(const char* up, const char* down, const char* disabled, const eng::Size& fallback) {
    if (KvButton* button = KvButton::buttonWithImages(up, down, disabled, "com_click.wav")) return button;
    // The empty face takes the fallback size, which keeps the button touchable although nothing is
    // drawn.
    eng::Node* face = eng::Node::create();
    face->setContentSize(fallback);
    return KvButton::buttonWithNode(face, "com_click.wav");
}

KvButton* pictureButton(const char* frame, const eng::Size& fallback) {
    return imageButton(frame, frame, frame, fallback);
}

// Stacks a plate and a name picture on one face. Kind "skill" with type 2 would look for
// skill_btn_2.png and skill_type_2.png.
KvButton* typeButton(const char* kind, int type) {
    eng::Node* face = eng::Node::create();
    const std::string plate = std::string(kind) + "_btn_" + std::to_string(type) + ".png";
    const std::string name = std::string(kind) + "_type_" + std::to_string(type) + ".png";
    // Placed at the origin for now, because the face takes its size from this picture; it is
    // centred once the size is known.
    KvSprite* back = sprite(face, plate.c_str(), eng::Point(0.5f, 0.5f), eng::Point(0, 0), 1);
    // Without the plate the face is 70 by 60, and the name picture then stands at (35, 10).
    const eng::Size size = back ? back->getContentSize() : eng::Size(70, 60);
    face->setContentSize(size);
    if (back) back->setPosition(eng::Point(size.width / 2, size.height / 2));
    sprite(face, name.c_str(), eng::Point(0.5f, 0.5f), eng::Point(size.width / 2, size.height / 2 - 20), 2);
    return KvButton::buttonWithNode(face, "com_click.wav");
}

KvDialog* askConfirm(const std::string& question, int tag, KvDialogDelegate* delegate) {
    KvDialog* dialog =
        KvDialog::dialogWithText(question.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return nullptr;
    // The tag lets one delegate tell its questions apart when the answer arrives, so it is set
    // before the dialog is shown.
    dialog->setTag(tag);
    dialog->setDelegate(delegate);
    dialog->show(KvDialog::kMessageBoxZOrder);
    return dialog;
}

KvScrollLayer* listScroll(eng::Node* clip, const eng::Size& frame, KvScrollYDelegate* delegate,
                          ListInner inner, const eng::Point& at) {
    auto* created = new KvScrollLayer();
    KvScrollLayer* scroll = eng::finishCreate(created, created->initWithFrameSize(frame));
    if (!scroll) return nullptr;
    if (KvXScrollLayer* layer = scroll->getInnerLayer()) {
        // Still stops the inner layer from scrolling at all; otherwise it may scroll but does not
        // snap to pages.
        if (inner == ListInner::Still)
            layer->m_scrollEnabled = false;
        else
            layer->m_paging = false;
    }
    scroll->m_delegate = delegate;
    scroll->setPosition(at);
    // The clip node is used unchecked and must not be null.
    clip->addChild(scroll);
    return scroll;
}

void showBadData(const char* who, const char* member) {
    // The log names the class and the absent member for the maintainer, while the player sees only
    // a general message.
    eng::logWarning(who, "reply without \"%s\"", member);
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

} // namespace GeneralUi
} // namespace Korvane
