#pragma once
// What the listing of a file's backups shows of one copy without reading it:
// the two link tallies and the first memory's equalizer bytes. The store
// takes them from the bytes it saves and keeps them on the copy's line of
// the index, written as one field:
//   summary=STYLES/MIDIS/EQUALIZER
// where each tally is "-" (nothing counted) or its codes that hold records,
// in code order, as two hexadecimal digits, '*' and the decimal count,
// joined by ',' ("05*96,fd*2"), and the equalizer is its four bytes as eight
// hexadecimal digits in band order.

#include "core/format/Equalizer.h"
#include "core/format/LinkStatistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

struct CopySummary {
    LinkStatistics statistics;
    EqualizerBytes equalizer{}; // memory A11's bytes, by bandIndex()
    bool operator==(const CopySummary& other) const {
        return statistics == other.statistics && equalizer == other.equalizer;
    }
};

/// The summary of `bytes` as a listing that loads them shows it; nothing
/// when they are no whole UPS file (such a copy is read when listed).
std::optional<CopySummary> copySummaryOf(const std::vector<std::uint8_t>& bytes);

/// The index field ("summary=..."), and back: nothing for a field that is
/// no summary or is malformed.
std::string copySummaryField(const CopySummary& summary);
/// Whether `field` is named as a summary (whether or not it reads as one).
bool isCopySummaryField(const std::string& field);
std::optional<CopySummary> parseCopySummaryField(const std::string& field);

} // namespace relinkor
