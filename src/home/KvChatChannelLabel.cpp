/*
 * Turns a chat line's type number into its channel text and colour: types 1 to 3 get bracketed
 * names, and any other number gets the plain red label.
 */
#include "home/KvChatChannelLabel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

KvChatChannelLabel KvChatChannelLabel::of(int type) {
    KvChatChannelLabel label;
    switch (type) {
    case 1:
        label = {std::string("[") + loginText("chat_4") + "]", kWhite};
        break;
    case 2:
        label = {std::string("[") + loginText("chat_21") + "]", kGreen};
        break;
    case 3:
        label = {std::string("[") + commonText("union") + "]", kGreen};
        break;
    default:
        label = {loginText("chat_1"), kRed};
        break;
    }
    return label;
}

} // namespace Korvane
