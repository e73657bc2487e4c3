// Small helpers the generals pages share: the texts of "general_CN.json", the game's Arial labels,
// boxes and sprites that tolerate missing art, and the message box of a reply that lacks its member.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvScrollLayer;
class KvScrollYDelegate;
class KvDialog;
class KvDialogDelegate;
class KvSprite;

namespace GeneralUi {

constexpr const char* kTable = "general_CN.json";
constexpr const char* kFont = "Arial";
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kYellow(255, 255, 0);

// The text of key in "general_CN.json"; empty when missing.
const char* text(const char* key);
// "general_%d" of number.
std::string numbered(int number);
// Fills a table text's %d and %s directives in order with the numbers or texts given (%% is a
// percent sign); the text is data and never reaches printf. Missing arguments read as empty.
std::string format(const char* pattern, std::initializer_list<int> numbers);
std::string formatText(const char* pattern, const std::vector<std::string>& texts);
// An Arial label added to parent (when given) at the anchor and position.
eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor, const eng::Point& position, int z = 0);
// A sprite of the named frame added to parent, or null when the frame is not cached.
KvSprite* sprite(eng::Node* parent, const char* frame, const eng::Point& anchor, const eng::Point& position,
                 int z = 0);
// The sprite of the frame, or a plain node of the fallback size where the art is missing, added to
// parent at the anchor and position.
eng::Node* spriteOrNode(eng::Node* parent, const char* frame, const eng::Size& fallback,
                        const eng::Point& anchor, const eng::Point& position, int z = 0);
// The nine-slice box of the frame (a plain node without the art) added to parent.
eng::Node* box(eng::Node* parent, const char* frame, const eng::Size& size, const eng::Point& anchor,
               const eng::Point& position, int z = 0);
// The profession's icon frame, "profession_<n>.png".
std::string professionIcon(int profession);
// The common_CN "num_level" text of the level.
std::string levelText(int lv);
// A button of the three faces, or of a plain face of the fallback size when the art is missing;
// it clicks "com_click.wav".
KvButton* imageButton(const char* up, const char* down, const char* disabled, const eng::Size& fallback);
// The same with one picture for every face.
KvButton* pictureButton(const char* frame, const eng::Size& fallback);
// A type button of the barracks pages: the plate "<kind>_btn_<type>.png" with the type's name
// "<kind>_type_<type>.png" 20 below its centre (kind "legion" or "skill").
KvButton* typeButton(const char* kind, int type);
// The confirmation box of a question: "Ok" (button 0) and "Cancel", the tag, at z-order 10002;
// null when it cannot be built.
KvDialog* askConfirm(const std::string& question, int tag, KvDialogDelegate* delegate);
// What a list's inner horizontal layer may do: the roster lists keep it still, the tactic lists
// only keep it from paging.
enum class ListInner { Still, NoPaging };
// A fresh vertical list of the frame size added to the clip layer at the point, reporting to the
// delegate; null when it cannot be built.
KvScrollLayer* listScroll(eng::Node* clip, const eng::Size& frame, KvScrollYDelegate* delegate,
                          ListInner inner, const eng::Point& at = eng::Point(0, 0));
// The "CURLE_BADDATA" message box titled "tip" at z-order 10002; who logs names the reply.
void showBadData(const char* who, const char* member);

} // namespace GeneralUi
} // namespace Korvane
