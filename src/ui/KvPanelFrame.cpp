// The framed windows' shared pieces.
#include "ui/KvPanelFrame.h"

#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {
namespace KvPanelFrame {

// Makes and places the parts that framed windows share, adding the nodes to the parent they are
// given. A panel calls addFrame first, then addContent on that frame, and addDimCover last, since
// it reads the content's position. The nodes are anchored at their centres, so a position means
// the middle of the node: a frame of 400 by 300 in a panel of 960 by 640 sits at (480, 320).
eng::Node* addFrame(eng::Node* panel, const eng::Size& size) {
    eng::Node* frame = eng::Node::create();
    frame->setContentSize(size);
    frame->ignoreAnchorPointForPosition(false);
    frame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    frame->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    panel->addChild(frame);
    return frame;
}

eng::Node* addContent(eng::Node* frame, const eng::Size& size) {
    eng::Node* content = eng::Node::create();
    content->setContentSize(size);
    content->ignoreAnchorPointForPosition(false);
    content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // The position is in the frame's coordinates, so a frame of 400 by 300 gives (200, 150).
    content->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(content);
    return content;
}

KvStretchableImage* stretched(const char* frameName) {
    eng::SpriteFrame* frame =
        frameName ? eng::SpriteFrameCache::instance()->spriteFrameByName(frameName) : nullptr;
    // Callers test for null and go on without the piece.
    return frame ? KvStretchableImage::stretchableImage(frame, false) : nullptr;
}

eng::LayerColor* addDimCover(eng::Node* frame, const eng::Node* content, std::uint8_t opacity) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    eng::LayerColor* cover = eng::LayerColor::create(eng::Color4B(0, 0, 0, opacity), win.width, win.height);
    cover->ignoreAnchorPointForPosition(false);
    cover->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Cover and content must share the frame as parent for this position to fit. With the content
    // at (200, 150) and a window of 960 by 640, the cover runs from -280 to 680 across and from
    // -170 to 470 upwards.
    cover->setPosition(content->getPosition());
    frame->addChild(cover, -1);
    return cover;
}

} // namespace KvPanelFrame
} // namespace Korvane
