/*
 * Makes the line for a collected file from a pattern and a string of part letters, both chosen by
 * the file's status. Each letter names one fact of the file, and the facts are put into the
 * pattern in the order of the letters.
 */
#include "core/words/CollectText.h"

#include "core/text/FilledIn.h"
#include "core/text/JoinedText.h"
#include "core/words/CollectWords.h"

namespace relinkor {

namespace fs = std::filesystem;

namespace {

std::string partOf(char part, const CollectFile& file) {
    switch (part) {
    case 'n':
        return file.kind == ItemKind::MidiSong ? filledIn(songNameOf(), {file.name}) : file.name;
    case 's':
        return file.source.u8string();
    case 't':
        return file.inTarget.u8string();
    case 'S':
        return joinedPaths(file.sources);
    case 'b':
        return joinedText(file.neededBy);
    case 'u':
        return file.unreadable.u8string();
    case 'l':
        return joinedPaths(file.skippedLinks);
    case 'f':
        return fatNameFaultText(file.fatName);
    default:
        // The letter 'r' comes here, and so does any letter without a case.
        return file.reason;
    }
}

} // namespace

std::string collectFileLine(const CollectFile& file) {
    const Sentence sentence = collectLineOf(file.status);
    std::vector<std::string> values;
    for (const char* part = sentence.parts; *part != '\0'; ++part) {
        // The first letter fills %1, the second %2: parts "ns" with "%1: copy from %2" takes the
        // name, then the source path.
        values.push_back(partOf(*part, file));
    }
    return filledIn(sentence.text, values);
}

std::string fatNameFaultText(const FatNameCheck& check) {
    return filledIn(fatNameFaultOf(check.fault), {check.detail});
}

} // namespace relinkor
