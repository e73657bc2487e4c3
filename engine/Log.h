// The engine's log: one line per call to standard error, printf-style for the engine's own
// messages. Text that came from outside is passed as an argument, never as the format.
#pragma once

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
