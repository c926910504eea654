/*
 * Writes a query as SQL text with numbered parameters, and supplies the two functions that text
 * calls so that folding and globbing use the same code as the matcher. sqlConditionOf lets a
 * Writer append values to the SqlCondition while it builds the text; bindCondition later binds
 * them in that order. addQueryFunctions must have run on the connection before a statement naming
 * those functions is prepared.
 */
#include "core/library/QuerySql.h"

#include "core/library/LibraryDatabase.h"
#include "core/text/TextMatch.h"

#include <sqlite3.h>

namespace relinkor::library {
namespace {

std::string_view textArgument(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    // SQLite gives a null pointer for NULL and for an empty blob; both become an empty text.
    return bytes == nullptr
               ? std::string_view()
               : std::string_view(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

void foldFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const std::string folded = foldedForSearch(textArgument(values[0]));
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because `folded` ends with
    // this call.
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

void gigGlobFunction(sqlite3_context* context, int, sqlite3_value** values) {
    const std::string path =
        gigPathOf(std::string(textArgument(values[1])), std::string(textArgument(values[2])));
    sqlite3_result_int(context, gigMatchesGlob(textArgument(values[0]), path) ? 1 : 0);
}

// Holds references only, so both the condition and the set of online ids must outlive it.
class Writer {
public:
    Writer(SqlCondition& out, const std::set<std::int64_t>& online) : out_(out), online_(online) {}

    // The number is the list's size after the push, so the first value is ?1. Values may only be
    // appended: removing or reordering one would shift the numbers already written into the text.
    std::string parameter(std::variant<std::int64_t, std::string> value) {
        out_.parameters.push_back(std::move(value));
        return "?" + std::to_string(out_.parameters.size());
    }

    std::string namesHolding(const std::string& text) { return namesHoldingAt(parameter(text)); }

    // instr looks for the text as it is, where LIKE would treat '%' and '_' as wildcards. The key
    // is folded, so the parameter must be as well.
    static std::string namesHoldingAt(const std::string& parameter) {
        return "(SELECT id FROM name WHERE instr(key, " + parameter + ") > 0)";
    }

    /// The memories a name term can match, through the index of each of
    /// its columns; empty for a term the name indexes do not serve.
    std::string memoryRowsOf(const QueryTerm& term) {
        const auto columns = nameColumnsOf(term.field);
        // A negated term wants the memories outside its name matches, so the rows found by name
        // cannot narrow it.
        if (term.negated || columns.empty()) {
            return {};
        }
        std::string rows;
        for (const auto& text : term.texts) {
            const std::string names = namesHoldingAt(parameter(text));
            for (const auto column : columns) {
                // UNION drops duplicates, so a memory whose style and song both hold the text
                // comes once; repeated rows here would repeat it in the answer. One bare word
                // gives three SELECTs sharing one parameter.
                rows += std::string(rows.empty() ? "" : " UNION ") +
                        "SELECT content_id, idx FROM memory WHERE " + std::string(column) + " IN " +
                        names;
            }
        }
        return rows;
    }

    static std::vector<std::string_view> nameColumnsOf(QueryField field) {
        switch (field) {
        case QueryField::AnyName:
            return {"perf", "style", "song"};
        case QueryField::Perf:
            return {"perf"};
        case QueryField::Style:
            return {"style"};
        case QueryField::Song:
            return {"song"};
        default:
            return {};
        }
    }

    std::string valueCondition(const QueryTerm& term, std::size_t at) {
        switch (term.field) {
        case QueryField::AnyName: {
            // The text is bound once and its number used for all three columns.
            const std::string names = namesHolding(term.texts[at]);
            return "(m.perf IN " + names + " OR m.style IN " + names + " OR m.song IN " + names +
                   ")";
        }
        case QueryField::Perf:
            return "m.perf IN " + namesHolding(term.texts[at]);
        case QueryField::Style:
            return "m.style IN " + namesHolding(term.texts[at]);
        case QueryField::Song:
            return "m.song IN " + namesHolding(term.texts[at]);
        case QueryField::Dls:
            // The styles belong to the gig's content, not to one memory. EXISTS keeps a memory to
            // one row however many of them match.
            return "EXISTS (SELECT 1 FROM dls d WHERE d.content_id = m.content_id AND d.name IN " +
                   namesHolding(term.texts[at]) + ")";
        case QueryField::StyleLink:
            return "m.style_link = " + parameter(std::int64_t{term.links[at]});
        case QueryField::MidiLink:
            return "m.midi_link = " + parameter(std::int64_t{term.links[at]});
        case QueryField::Tempo:
            // BETWEEN includes both ends, as the matcher does. Each number is tied to its own
            // value, so it does not matter which of the two is appended first.
            return "m.tempo BETWEEN " + parameter(std::int64_t{term.tempos[at].low}) + " AND " +
                   parameter(std::int64_t{term.tempos[at].high});
        case QueryField::Gig:
            // The root's path and the path below it go in separately and are joined by gigPathOf
            // inside the function.
            return "relinkor_gig_glob(" + parameter(term.texts[at]) + ", r.path, f.rel_path)";
        case QueryField::Volume: {
            const std::string text = parameter(term.texts[at]);
            return "(instr(relinkor_fold(v.key), " + text +
                   ") > 0 OR instr(relinkor_fold(coalesce(v.label, '')), " + text + ") > 0)";
        }
        case QueryField::State:
            return "(" + stateExpression() + ") = " + parameter(term.texts[at]);
        }
        return "0";
    }

    // For volumes 3 and 7 this is "CASE WHEN v.id IN (3, 7) THEN f.state ELSE 'offline' END". With
    // none online the list is "()", which SQLite accepts as holding nothing, so each gig counts as
    // offline.
    std::string stateExpression() const {
        std::string ids;
        for (const auto id : online_) {
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        }
        return "CASE WHEN v.id IN (" + ids + ") THEN f.state ELSE 'offline' END";
    }

    // Must pick the list that addValue fills for the field, as valueCondition indexes it up to
    // this count.
    static std::size_t valueCount(const QueryTerm& term) {
        switch (term.field) {
        case QueryField::StyleLink:
        case QueryField::MidiLink:
            return term.links.size();
        case QueryField::Tempo:
            return term.tempos.size();
        default:
            return term.texts.size();
        }
    }

    std::string termCondition(const QueryTerm& term) {
        std::string any;
        for (std::size_t at = 0; at < valueCount(term); ++at) {
            any += (any.empty() ? "" : " OR ") + valueCondition(term, at);
        }
        // The brackets keep a term's ORs together when terms are joined by AND, and put them all
        // under NOT. A term without values would leave "()", which is not valid SQL; parseQuery
        // makes none.
        return (term.negated ? "NOT (" : "(") + any + ")";
    }

private:
    SqlCondition& out_;
    const std::set<std::int64_t>& online_;
};

} // namespace

SqlCondition sqlConditionOf(const Query& query, const std::set<std::int64_t>& onlineVolumes) {
    SqlCondition condition;
    Writer writer(condition, onlineVolumes);
    for (const auto& term : query.terms) {
        condition.where += (condition.where.empty() ? "" : " AND ") + writer.termCondition(term);
        // One term is enough to narrow by: all terms must hold, so its rows include each possible
        // match, and `where` still tests the rest. For "intro tempo:90..120", ?1 is "intro" in
        // `where`, ?2 is "intro" again in `memoryRows`, and ?3 and ?4 are 90 and 120.
        if (condition.memoryRows.empty()) {
            condition.memoryRows = writer.memoryRowsOf(term);
        }
    }
    if (condition.where.empty()) {
        condition.where = "1";
    }
    return condition;
}

void bindCondition(Statement& statement, const SqlCondition& condition, int first) {
    int at = first;
    for (const auto& value : condition.parameters) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            statement.bind(at++, *number);
        } else {
            statement.bind(at++, std::get<std::string>(value));
        }
    }
}

// "/" and "a.ups" give "/a.ups" without a double slash, an empty root adds no leading one, and an
// empty `relPath` gives the root itself.
std::string gigPathOf(const std::string& rootPath, const std::string& relPath) {
    if (relPath.empty()) {
        return rootPath;
    }
    if (rootPath.empty() || rootPath.back() == '/') {
        return rootPath + relPath;
    }
    return rootPath + '/' + relPath;
}

void addQueryFunctions(Database& db) {
    // SQLITE_DETERMINISTIC promises the same result for the same arguments, so neither function
    // may come to depend on outside state.
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    db.require(sqlite3_create_function(db.handle(), "relinkor_fold", 1, kFlags, nullptr,
                                       foldFunction, nullptr, nullptr),
               "adding relinkor_fold");
    db.require(sqlite3_create_function(db.handle(), "relinkor_gig_glob", 3, kFlags, nullptr,
                                       gigGlobFunction, nullptr, nullptr),
               "adding relinkor_gig_glob");
}

} // namespace relinkor::library
