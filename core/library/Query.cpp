/*
 * Turns the text of a query into typed terms and tests one memory's facts against them. parseQuery
 * cuts the text at spaces, parseWord finds the sign and field of each word, and addValue checks
 * and folds each value into the list that fits the field. matches then asks meets about each term
 * and flips the answer for a negated one. Mistakes are thrown while parsing, so matching has no
 * errors to report.
 */
#include "core/library/Query.h"

#include "core/text/TextMatch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fnmatch.h>
#include <optional>

namespace relinkor::library {
namespace {

struct FieldWord {
    QueryField field;
    std::string_view word;
};

// The entries stand in the order of QueryField, because queryFieldWord uses the enum's value as
// the index. A new field needs its entry at the same position, and AnyName must stay first, where
// parseWord skips it.
constexpr std::array kFieldWords{
    FieldWord{QueryField::AnyName, ""},      FieldWord{QueryField::Perf, "perf"},
    FieldWord{QueryField::Style, "style"},   FieldWord{QueryField::Song, "song"},
    FieldWord{QueryField::Dls, "dls"},       FieldWord{QueryField::StyleLink, "link"},
    FieldWord{QueryField::MidiLink, "midi"}, FieldWord{QueryField::Tempo, "tempo"},
    FieldWord{QueryField::Gig, "gig"},       FieldWord{QueryField::Volume, "volume"},
    FieldWord{QueryField::State, "state"},
};

[[noreturn]] void mistake(std::string_view word, std::string why) {
    throw QueryError(ErrorId::QueryMistake,
                     ErrorArgs{{}, {}, {}, {std::string(word), std::move(why)}});
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// parseQuery drops such parts, while addValue refuses them. The parts are views into `text`, which
// must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<int> tempoNumber(std::string_view text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused; "-1" parses as a number but fails the
    // range.
    if (problem != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) {
        return std::nullopt;
    }
    return value;
}

// "90..120" gives 90 to 120, "..120" gives 0 to 120, "90.." gives 90 to 255, and a plain "90" is
// both ends at once.
TempoRange tempoRange(std::string_view word, std::string_view value) {
    const auto dots = value.find("..");
    const auto low = value.substr(0, dots);
    const auto high = dots == std::string_view::npos ? low : value.substr(dots + 2);
    TempoRange range;
    const auto lowNumber = low.empty() ? std::optional<int>(0) : tempoNumber(low);
    const auto highNumber = high.empty() ? std::optional<int>(255) : tempoNumber(high);
    // An open end is filled in above, so ".." would pass as 0 to 255 without the last test.
    if (!lowNumber || !highNumber || (low.empty() && high.empty())) {
        mistake(word, "a tempo is a number from 0 to 255 or a range A..B of them");
    }
    range.low = *lowNumber;
    range.high = *highNumber;
    if (range.low > range.high) {
        mistake(word, "the range ends below its start");
    }
    return range;
}

// Each field fills just one of the term's lists, and meets and the SQL writer read that same list.
// A field moved to another list must be changed in all three places.
void addValue(QueryTerm& term, std::string_view value) {
    if (value.empty()) {
        mistake(term.word, "a value is empty");
    }
    switch (term.field) {
    case QueryField::StyleLink:
    case QueryField::MidiLink: {
        const auto code = linkTargetByName(value);
        if (!code) {
            mistake(term.word, "a link is one of ID0, ID1, ID2, ID3, ID4, ZIP, ID6, Floppy");
        }
        term.links.push_back(*code);
        return;
    }
    case QueryField::Tempo:
        term.tempos.push_back(tempoRange(term.word, value));
        return;
    case QueryField::Gig:
        term.texts.push_back(foldedForSearch(value));
        return;
    case QueryField::State: {
        const auto& states = queryStateWords();
        // Folding lets "Offline" be typed; the folded word is what is stored, since states are
        // later compared for equality.
        const std::string lower = foldedForSearch(value);
        if (std::find(states.begin(), states.end(), lower) == states.end()) {
            mistake(term.word, "a state is present, changed, missing, offline, unreadable, "
                               "not_ups, incomplete or busy");
        }
        term.texts.push_back(lower);
        return;
    }
    default:
        term.texts.push_back(foldedForSearch(value));
        return;
    }
}

QueryTerm parseWord(std::string_view word) {
    QueryTerm term;
    term.word = std::string(word);
    std::string_view rest = word;
    // A lone "-" is not a negation but a text to look for.
    if (rest.size() > 1 && rest.front() == '-') {
        term.negated = true;
        rest.remove_prefix(1);
    }
    // Only the first colon parts field from value, so "song:a:b" looks for "a:b". Any word with a
    // colon must name a field; it never falls back to a bare name.
    const auto colon = rest.find(':');
    if (colon != std::string_view::npos) {
        const auto name = foldedForSearch(rest.substr(0, colon));
        // The search starts after AnyName, whose word is empty; otherwise ":x" would be taken for
        // a bare word instead of being refused.
        const auto found = std::find_if(kFieldWords.begin() + 1, kFieldWords.end(),
                                        [&](const FieldWord& f) { return f.word == name; });
        if (found == kFieldWords.end()) {
            mistake(word, "the fields are perf, style, song, dls, link, midi, tempo, gig, "
                          "volume and state");
        }
        term.field = found->field;
        rest.remove_prefix(colon + 1);
    }
    // "perf:" leaves an empty rest, which still yields one empty value and so is refused. Each
    // parsed term thus has at least one value.
    for (const auto value : split(rest, ',')) {
        addValue(term, value);
    }
    return term;
}

// Only `text` is folded here; `wanted` must be folded already, as addValue does.
bool holdsAny(const std::vector<std::string>& wanted, std::string_view text) {
    const std::string folded = foldedForSearch(text);
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& part) {
        return folded.find(part) != std::string::npos;
    });
}

bool anyHoldsAny(const std::vector<std::string>& wanted, const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return holdsAny(wanted, text); });
}

bool meets(const QueryTerm& term, const MemoryFacts& facts) {
    const auto hasLink = [&](LinkCode code) {
        return std::find(term.links.begin(), term.links.end(), code) != term.links.end();
    };
    switch (term.field) {
    case QueryField::AnyName:
        return holdsAny(term.texts, facts.perf) || holdsAny(term.texts, facts.style) ||
               holdsAny(term.texts, facts.song);
    case QueryField::Perf:
        return holdsAny(term.texts, facts.perf);
    case QueryField::Style:
        return holdsAny(term.texts, facts.style);
    case QueryField::Song:
        return holdsAny(term.texts, facts.song);
    case QueryField::Dls:
        return anyHoldsAny(term.texts, facts.dlsNames);
    case QueryField::StyleLink:
        return hasLink(facts.styleLink);
    case QueryField::MidiLink:
        return hasLink(facts.midiLink);
    case QueryField::Tempo:
        return std::any_of(term.tempos.begin(), term.tempos.end(), [&](const TempoRange& range) {
            return facts.tempo >= range.low && facts.tempo <= range.high;
        });
    case QueryField::Gig:
        return std::any_of(term.texts.begin(), term.texts.end(), [&](const std::string& glob) {
            return gigMatchesGlob(glob, facts.gigPath);
        });
    case QueryField::Volume:
        return anyHoldsAny(term.texts, facts.volumeTexts);
    case QueryField::State:
        return std::find(term.texts.begin(), term.texts.end(), facts.state) != term.texts.end();
    }
    return false;
}

} // namespace

std::string_view queryFieldWord(QueryField field) {
    return kFieldWords[static_cast<std::size_t>(field)].word;
}

const std::vector<std::string_view>& queryStateWords() {
    static const std::vector<std::string_view> words{
        "present", "changed", "missing", "offline", "unreadable", "not_ups", "incomplete", "busy"};
    return words;
}

Query parseQuery(std::string_view text) {
    Query query;
    // Only the space parts words, and a run of spaces leaves empty parts to skip.
    for (const auto word : split(text, ' ')) {
        if (!word.empty()) {
            query.terms.push_back(parseWord(word));
        }
    }
    return query;
}

bool matches(const Query& query, const MemoryFacts& facts) {
    // A term passes when its result differs from its negation: a negated term that is not met
    // gives false != true, which is true. With no terms all_of is true, so each memory matches.
    return std::all_of(query.terms.begin(), query.terms.end(),
                       [&](const QueryTerm& term) { return meets(term, facts) != term.negated; });
}

bool gigMatchesGlob(std::string_view glob, std::string_view path) {
    const std::string pattern = foldedForSearch(glob);
    std::string_view subject = path;
    // "*.ups" has no slash, so for "/gigs/Live/A.ups" only "a.ups" is tested.
    if (pattern.find('/') == std::string::npos) {
        const auto slash = subject.rfind('/');
        if (slash != std::string_view::npos) {
            subject.remove_prefix(slash + 1);
        }
    }
    return ::fnmatch(pattern.c_str(), foldedForSearch(subject).c_str(), 0) == 0;
}

} // namespace relinkor::library
