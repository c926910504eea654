/*
 * Parses the filter box's text into a query and decides, term by term, whether a row with the
 * given texts is kept.
 */
#include "ui/library/RowFilter.h"

#include <algorithm>

namespace relinkor::ui {
namespace {

bool anyHolds(const library::QueryTerm& term, std::initializer_list<std::string_view> texts) {
    return std::any_of(texts.begin(), texts.end(), [&](std::string_view text) {
        return std::any_of(term.texts.begin(), term.texts.end(), [&](const std::string& part) {
            return text.find(part) != std::string_view::npos;
        });
    });
}

} // namespace

RowFilter::RowFilter(std::string_view typed) : query(library::parseQuery(typed)) {}

bool rowMatches(const RowFilter& filter, std::initializer_list<std::string_view> texts) {
    return std::all_of(filter.query.terms.begin(), filter.query.terms.end(),
                       [&](const library::QueryTerm& term) {
                           // Terms on other fields pass at once. A bare word that is found but
                           // negated gives true != true, so the row goes; with no terms, all_of is
                           // true.
                           return term.field != library::QueryField::AnyName ||
                                  anyHolds(term, texts) != term.negated;
                       });
}

} // namespace relinkor::ui
