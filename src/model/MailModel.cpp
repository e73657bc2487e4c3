/*
 * Keeps a mail's attachment list by one reference, which setAffix swaps and the destructor gives
 * up; a null list counts as zero attachments.
 */
#include "model/MailModel.h"

#include "engine/Array.h"

namespace Korvane {

MailModel* MailModel::create() {
    auto* mail = new MailModel();
    mail->autorelease();
    return mail;
}

MailModel::~MailModel() {
    eng::clearRef(affix);
}

void MailModel::setAffix(eng::Array* items) {
    eng::setRef(affix, items);
}

std::size_t MailModel::affixCount() const {
    return affix ? affix->count() : 0;
}

} // namespace Korvane
