// How long one hostile reply may hold the main thread in a test: a second in a plain build. A
// sanitizer build runs the same code instrumented, several times slower, so it allows three.
#pragma once

namespace KvTestKit {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double kReplyTimeLimitSeconds = 3.0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr double kReplyTimeLimitSeconds = 3.0;
#else
constexpr double kReplyTimeLimitSeconds = 1.0;
#endif
#else
constexpr double kReplyTimeLimitSeconds = 1.0;
#endif

} // namespace KvTestKit
