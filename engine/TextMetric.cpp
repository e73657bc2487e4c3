/*
 * Keeps the one metric in a function-local static, which current() fills with the FreeType default
 * whenever it is empty; install destroys the previous metric, so a reference from current() must
 * not be kept across it.
 */
#include "engine/TextMetric.h"

#include "engine/FreeTypeTextMetric.h"

namespace eng {

namespace {
std::unique_ptr<TextMetric>& slot() {
    static std::unique_ptr<TextMetric> metric;
    return metric;
}
} // namespace

TextMetric& TextMetric::current() {
    if (!slot()) slot() = std::make_unique<FreeTypeTextMetric>();
    return *slot();
}

void TextMetric::install(std::unique_ptr<TextMetric> metric) {
    slot() = std::move(metric);
}

} // namespace eng
