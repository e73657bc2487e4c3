// One mail as the mailbox pages it out: its header, and for the open mail also its text and
// attachments. Texts are the server's, decoded. A reference-counted engine object.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace eng {
class Array;
}

namespace Korvane {

class MailModel : public eng::Ref {
public:
    // Autoreleased.
    static MailModel* create();
    ~MailModel() override;

    // The attachments (MailItemInfo), null while none were read.
    eng::Array* getAffix() const { return affix; }
    void setAffix(eng::Array* items);
    std::size_t affixCount() const;

    int id = 0;
    int type = 0;
    // The sender's user id.
    int send_uid = 0;
    std::string send_u_name;
    std::string subject;
    int is_read = 0;
    int have_affix = 0;
    // Server seconds.
    int send_time = 0;
    std::string url;
    std::string content;
    // Retained; see getAffix.
    eng::Array* affix = nullptr;
};

} // namespace Korvane
