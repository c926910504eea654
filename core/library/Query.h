#pragma once
// The query language of `library find` and of the Library window's filter
// box: words, each a condition every memory found meets. A bare word stands
// in any of the memory's names (performance, style, song); a field narrows
// it: perf:, style:, song:, dls: (a Disk Link Style of the memory's gig),
// link: (the style link) and midi: (the midi link) by the targets' command
// line names, tempo:A..B (either end may be left open), gig:GLOB (the gig's
// file name, or its whole path when GLOB holds a '/'), volume: (the disk's
// key or label) and state: (the gig's file state). A leading '-' negates a
// word, a comma between values means either. Names are matched as the
// Memories filter matches them: letter case and accents ignored, anywhere
// in the name. A query is parsed once into a typed value; the matcher
// below and the SQL of QuerySql.h give it the same meaning.

#include "core/errors/Error.h"
#include "core/format/LinkCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::library {

enum class QueryField {
    AnyName,
    Perf,
    Style,
    Song,
    Dls,
    StyleLink,
    MidiLink,
    Tempo,
    Gig,
    Volume,
    State
};

/// A field's word before the ':' ("perf", "link"); empty for AnyName.
std::string_view queryFieldWord(QueryField field);

struct TempoRange {
    int low = 0;
    int high = 255;
};

/// One word of a query: the memory meets it when any of its values matches
/// (none of them, when negated).
struct QueryTerm {
    QueryField field = QueryField::AnyName;
    bool negated = false;
    std::string word;               // as typed, for messages
    std::vector<std::string> texts; // folded for search (names, volume) or as given (glob, state)
    std::vector<LinkCode> links;    // link:, midi:
    std::vector<TempoRange> tempos; // tempo:
};

/// Every term must be met. An empty query finds every memory.
struct Query {
    std::vector<QueryTerm> terms;
};

/// A mistake in a query: ErrorId::QueryMistake naming the word and why.
class QueryError : public Error {
public:
    using Error::Error;
};

/// The file states a `state:` word may name, as the library keeps them.
const std::vector<std::string_view>& queryStateWords();

/// Parses `text`: words parted by spaces. Throws QueryError for an unknown
/// field, an empty value, a link that is no target, a tempo that is no
/// range of 0 to 255 or an unknown state.
Query parseQuery(std::string_view text);

/// What a query can ask of one memory: its names as a window shows them
/// (UTF-8), its links and tempo, and of its gig the path, the volume's key
/// and label, the file's state and the Disk Link Styles' names.
struct MemoryFacts {
    std::string perf;
    std::string style;
    std::string song;
    LinkCode styleLink = 0;
    LinkCode midiLink = 0;
    int tempo = 0;
    std::string gigPath;
    std::vector<std::string> volumeTexts;
    std::string state;
    std::vector<std::string> dlsNames;
};

/// Whether `facts` meets every term of `query`.
bool matches(const Query& query, const MemoryFacts& facts);

/// Whether the gig at `path` meets `glob` (gig:): against the file name, or
/// the whole path when `glob` holds a '/', letter case and accents ignored.
bool gigMatchesGlob(std::string_view glob, std::string_view path);

} // namespace relinkor::library
