// The engine's log: one line per call to standard error, printf-style for the engine's own
// messages. Text that came from outside is passed as an argument, never as the format. Lines of the
// game carry a level and the class that wrote them as tag ("W KvHttpPost1: ...").
#pragma once

namespace eng {

enum class LogLevel { Info, Warning, Error };

// Untagged and without a level; the game writes through the levelled forms below.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

void logAt(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Something worth knowing that is not wrong.
void logInfo(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Bad input that was refused or worked around: a reply, a frame, a file.
void logWarning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A failure the player will notice: a missing database, a scene that could not be built.
void logError(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace eng
