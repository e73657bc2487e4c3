// Random edits of a compact report record, for the tests that check a direct reader against the
// converter: a few pieces inserted, replaced or removed at random places, deterministic by seed.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace ReportRecordEdits {

inline std::string edit(std::mt19937& random, std::string record, const std::vector<std::string>& pieces) {
    for (int edits = random() % 3; edits > 0; --edits) {
        const std::size_t at = random() % (record.size() + 1);
        const std::string& piece = pieces[random() % pieces.size()];
        switch (random() % 3) {
        case 0:
            record.insert(at, piece);
            break;
        case 1:
            record.replace(at, std::min<std::size_t>(piece.size(), record.size() - at), piece);
            break;
        default:
            record.erase(at, std::min<std::size_t>(1 + random() % 3, record.size() - at));
            break;
        }
    }
    return record;
}

} // namespace ReportRecordEdits
