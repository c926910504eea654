/*
 * Puts English words to a set list whose facts setListOf() gathers. buildSetList() fills the
 * title, appends the scope in brackets when there is one, and heads the sections that are banks.
 * The counts in the scope come from choice.records, so the caller has to fill these in beforehand.
 */
#include "core/words/SetListText.h"

#include "core/format/UpsLayout.h"
#include "core/text/FilledIn.h"
#include "core/view/PrintableText.h"
#include "core/words/SetListWords.h"

namespace relinkor {

namespace {

/// What a filter keeps: "'ballad'", "only those that make it mixed", or both.
std::string filterDescription(const SetListChoice& choice) {
    std::string text;
    // An empty filter text is shown as '' only when nothing else describes the filter; with
    // onlyMakesMixed alone the text begins at those words.
    if (!choice.filterText.empty() || !choice.onlyMakesMixed) {
        text = "'" + printableText(choice.filterText) + "'";
    }
    if (choice.onlyMakesMixed) {
        text +=
            (text.empty() ? "" : ", ") + std::string(setListTextOf(SetListText::OnlyMakesMixed));
    }
    return text;
}

} // namespace

std::string setListScopeText(const SetListChoice& choice) {
    switch (choice.scope) {
    case SetListChoice::Scope::All:
        return {};
    case SetListChoice::Scope::Filtered:
        return filledIn(setListTextOf(SetListText::Filtered),
                        {filterDescription(choice), std::to_string(choice.records.size()),
                         std::to_string(layout::kRecordCount)});
    // Left to the return after the switch, which so also serves a value outside the enum.
    case SetListChoice::Scope::Selected:
        break;
    }
    return countedEnglish(selectedMemoriesCount(), choice.records.size());
}

// `bank` counts from 0: 2 gives 'A' + 2, so "Bank C".
std::string bankHeading(std::size_t bank) {
    return filledIn(setListTextOf(SetListText::Bank),
                    {std::string(1, static_cast<char>('A' + bank))});
}

SetList buildSetList(const UpsData& data, std::string_view fileName, std::string_view printedDate,
                     const SetListChoice& choice) {
    SetList list = setListOf(data, choice);
    list.title = filledIn(setListTextOf(SetListText::Title),
                          {printableText(fileName), std::string(printedDate)});
    if (const std::string scope = setListScopeText(choice); !scope.empty()) {
        list.title += " " + scope;
    }
    for (SetListSection& section : list.sections) {
        if (section.bank) {
            section.heading = bankHeading(*section.bank);
        }
    }
    return list;
}

} // namespace relinkor
