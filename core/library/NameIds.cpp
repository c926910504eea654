#include "core/library/NameIds.h"

#include "core/library/LibraryDatabase.h"
#include "core/text/TextMatch.h"

namespace relinkor::library {

std::string nameIdsOf(Database& db, std::string_view name) {
    auto rows = db.prepare("SELECT id, text FROM name WHERE key = ?1");
    rows.bind(1, foldedForSearch(name));
    std::string ids;
    while (rows.step()) {
        if (sameNameIgnoringCase(rows.text(1), name)) {
            ids += (ids.empty() ? "" : ", ") + std::to_string(rows.integer(0));
        }
    }
    return ids;
}

std::string_view withoutExtension(std::string_view name, std::string_view extension) {
    if (name.size() > extension.size() &&
        sameNameIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
        return name.substr(0, name.size() - extension.size());
    }
    return name;
}

} // namespace relinkor::library
