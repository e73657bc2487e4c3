// The JSON reader's pre-scan and its shallow scans, the reading that defines every result: an object
// or array gives the raw text of each member or element, nested texts included as they stand. The
// reader's one-scan documents give the same results for the texts they take. Main thread.
#pragma once

#include <cstddef>
#include <string>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class KvJsonTexts;

namespace KvJsonScan {

// Trims blanks, turns the CR and LF escapes into their bytes and the escaped backslash, apostrophe and
// double quote into placeholders, and the server's bare word "array" into []. In place.
void prescan(std::string& text);
// The same as a view of a caller's text: the text itself when only trimming is needed, else the
// rewritten copy held in scratch.
void prescanView(const char*& s, std::size_t& n, std::string& scratch);
// The thread's room for rewritten texts.
std::string& scratchText();

// Scans of a pre-scanned text.
void scanObject(const char* s, std::size_t n, eng::Dictionary* out);
void scanArray(const char* s, std::size_t n, eng::Array* out);
void scanArray(const char* s, std::size_t n, KvJsonTexts& out);

} // namespace KvJsonScan
} // namespace Korvane
