/*
 * Looks names up in two steps: the folded key finds the candidates in SQL, then each candidate's
 * own text is compared, as names that differ in more than letter case can share one key.
 */
#include "core/library/NameIds.h"

#include "core/library/LibraryDatabase.h"
#include "core/text/TextMatch.h"

namespace relinkor::library {

NameLookup::NameLookup(Database& db)
    : rows_(db.prepare("SELECT id, text FROM name WHERE key = ?1 ORDER BY id")) {}

std::vector<std::int64_t> NameLookup::idsOf(std::string_view name) {
    // Reset before binding, as SQLite refuses new values on a statement still partway through its
    // rows.
    rows_.reset();
    rows_.bind(1, foldedForSearch(name));
    std::vector<std::int64_t> ids;
    while (rows_.step()) {
        if (sameNameIgnoringCase(rows_.text(1), name)) {
            ids.push_back(rows_.integer(0));
        }
    }
    return ids;
}

std::string nameIdsOf(Database& db, std::string_view name) {
    std::string ids;
    for (const auto id : NameLookup(db).idsOf(name)) {
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    }
    return ids;
}

std::string_view withoutExtension(std::string_view name, std::string_view extension) {
    // Strictly longer, so a name that is only ".STL" stays whole.
    if (name.size() > extension.size() &&
        sameNameIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
        return name.substr(0, name.size() - extension.size());
    }
    return name;
}

} // namespace relinkor::library
