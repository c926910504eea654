/*
 * Fills in templates: a file is read line by line, each @NAME@ is looked up in a map, and the text
 * found there takes its place. expandedLines adds the file and line number to what replaceIn
 * throws, and writeExpanded turns the exception into a message and status 1. A well-formed name
 * the map lacks is an error, so a misspelt placeholder does not slip into the output.
 */
#include "Placeholders.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace relinkor {
namespace {

/// `text` with every line after the first given `indent` before it.
std::string indented(const std::string& text, const std::string& indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n') {
            out += indent;
        }
    }
    return out;
}

bool isPlaceholderName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!(c == '_' || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

/// `line` with its placeholders replaced; throws on an unknown one.
std::string replaceIn(const std::string& line, const TextLists& known) {
    const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = line.find('@', at);
        const std::size_t close = open == std::string::npos ? open : line.find('@', open + 1);
        if (close == std::string::npos) {
            return out + line.substr(at);
        }
        const std::string name = line.substr(open + 1, close - open - 1);
        // Only the opening @ is passed over as plain text, because the next one may open a
        // placeholder: in "a@b @X@" the name "b " fails, then @X@ is found.
        if (!isPlaceholderName(name)) {
            out += line.substr(at, open + 1 - at);
            at = open + 1;
            continue;
        }
        const auto found = known.find(name);
        if (found == known.end()) {
            throw std::runtime_error("no list is called @" + name + "@");
        }
        // The inserted text is not searched again, so an @NAME@ inside a list stays as it is.
        out += line.substr(at, open - at) + indented(found->second, indent);
        at = close + 1;
    }
}

} // namespace

std::vector<std::string> expandedLines(const std::string& from, const TextLists& known) {
    std::ifstream in(from);
    if (!in) {
        throw std::runtime_error(from + ": cannot be read");
    }
    std::vector<std::string> lines;
    std::string line;
    try {
        while (std::getline(in, line)) {
            lines.push_back(replaceIn(line, known));
        }
    } catch (const std::exception& error) {
        // The failing line was not added, hence the + 1.
        throw std::runtime_error(from + ":" + std::to_string(lines.size() + 1) + ": " +
                                 error.what());
    }
    return lines;
}

int writeExpanded(const std::string& from, const std::string& to, const TextLists& known) {
    std::ostringstream text;
    try {
        for (const std::string& line : expandedLines(from, known)) {
            text << line << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    // Opened only after the whole template expanded, so an unknown placeholder leaves an existing
    // output untouched.
    std::ofstream out(to, std::ios::binary);
    out << text.str();
    if (!out.flush()) {
        std::cerr << to << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace relinkor
