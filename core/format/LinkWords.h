#pragma once
// The words around the links: a code that is no drive, the mixed summary, a
// song link without a song, and the summary labels and their tooltip. The one
// table of these words, beside the targets (core/format/LinkCode.h), whose
// captions are no words and stay as they are; each is marked for the
// windows' translation in the context kLinkContext.

#include <cstddef>

namespace relinkor {

/// The context of the links' words for their translation.
inline constexpr const char* kLinkContext = "relinkor::Links";

/// The words of links, each with its %1, %2, ...
enum class LinkWord {
    Internal,      // a code that is no drive
    Mixed,         // the summary code of links that differ
    Code,          // "code %1": a code that is neither a drive nor internal
    NoSong,        // "%1 (no song)": a song link of a memory without a song
    NoLinks,       // a summary that counts nothing
    LinksTo,       // "%n links to %1": the count (its plural forms), the summary code
    BreakdownLine, // "%1: %2": a drive, its count
    StyleCopying,  // "Style copying needs every external style on %1; now: %2"
};
inline constexpr std::size_t kLinkWordCount = static_cast<std::size_t>(LinkWord::StyleCopying) + 1;

/// The English text of `word`, marked for translation in kLinkContext.
const char* linkWordOf(LinkWord word);

} // namespace relinkor
