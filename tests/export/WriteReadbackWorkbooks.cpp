// Writes the workbooks that check_workbooks.py reads back with openpyxl:
// for each set of cases, a UPS file, two exports of one load of it, and the
// table the export built, as JSON.

#include "core/format/UpsFile.h"
#include "export/WorkbookExport.h"
#include "tests/export/ExportCases.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace relinkor;

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative, count as
        // below 0x20 and be escaped like a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c; // UTF-8 passes through
        }
    }
    return out + "\"";
}

void writeJson(const ExportTable& table, const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "[\n";
    for (std::size_t r = 0; r < table.size(); ++r) {
        out << "  [";
        for (std::size_t c = 0; c < kExportColumnCount; ++c) {
            out << (c == 0 ? "" : ", ") << jsonString(table[r][c]);
        }
        out << (r + 1 < table.size() ? "],\n" : "]\n");
    }
    out << "]\n";
    // The stream buffers, and its destructor reports nothing, so a full disk would go unnoticed
    // without this flush.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Names its files after the set: "cases" gives cases.ups, cases-1.xlsx, cases-2.xlsx and
// cases.json. Both workbooks and the JSON come from one load, so a difference between them cannot
// come from reading the UPS file twice.
void writeSet(const fs::path& folder, const std::string& set,
              const std::vector<testing::ExportCase>& cases) {
    const fs::path ups = folder / (set + ".ups");
    testing::fixtureWith(cases).writeTo(ups);
    const UpsData loaded = loadUpsFile(ups);
    exportWorkbook(loaded, folder / (set + "-1.xlsx"), ups);
    exportWorkbook(loaded, folder / (set + "-2.xlsx"), ups);
    writeJson(buildExportTable(loaded), folder / (set + ".json"));
}

} // namespace

int main(int argc, char** argv) {
    // Status 2 means a wrong command line, status 1 an exception from either set. A failure in the
    // first set leaves the second unwritten.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    try {
        writeSet(argv[1], "cases", testing::exportCases());
        writeSet(argv[1], "escapes", testing::escapeCases());
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
