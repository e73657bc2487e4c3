// How the request channel treats one request, as named flags in place of a row of booleans.
#pragma once

namespace Korvane {

enum class KvPostFlags : unsigned {
    None = 0,
    // The overlay with the spinner and the request's wait text covers the scene while it is in flight.
    ShowWait = 1,
    // Failures go to the delegate instead of a failure box.
    ErrorsToDelegate = 2,
    // The overlay hides once the request is finished.
    HideWhenDone = 4,
    Default = ShowWait | HideWhenDone,
};

constexpr KvPostFlags operator|(KvPostFlags a, KvPostFlags b) {
    return static_cast<KvPostFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool hasFlag(KvPostFlags flags, KvPostFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

} // namespace Korvane
