#pragma once
// A text of the core with the places of its values: the English source text
// with %1, %2, ... where the values go, and what fills each place in turn.
// The English renderer (core/words) and the windows' translation fill the
// same text, the windows after translating it from its context.

namespace relinkor {

struct Sentence {
    const char* text;  // the English source text, marked with RELINKOR_TR_NOOP
    const char* parts; // one letter a place, %1 first (see each table for its letters)
};

} // namespace relinkor
