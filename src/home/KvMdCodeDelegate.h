// Told when the change-password form was filled in. Empty default.
#pragma once

namespace Korvane {

class KvMdCodeDelegate {
public:
    virtual ~KvMdCodeDelegate() = default;
    virtual void onModifyCodeSuc() {}
};

} // namespace Korvane
