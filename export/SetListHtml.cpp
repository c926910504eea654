/*
 * Writes set lists as one HTML page to a stream, each list a section with its title and tables.
 * SetListPage holds the first list back until a second arrives or finish() is called, because only
 * then is the page's title known; later lists are written as they come. Call finish() once, after
 * the last add(). Titles, headings and cells reach the page through appendEscaped().
 */
#include "export/SetListHtml.h"

#include "core/text/Utf8Sequence.h"

#include <sstream>

namespace relinkor {

namespace {

constexpr std::string_view kManyTitle = "Set lists";      // the page's title over many files
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Never smaller than 9 pt on paper; a bank begins on a new page where the
// browser can, and a row is never cut between pages.
constexpr std::string_view kStyleSheet = R"(
body { font-family: sans-serif; font-size: 10pt; margin: 1em; }
h1 { font-size: 13pt; margin: 0 0 0.5em 0; }
table { border-collapse: collapse; margin: 0 0 1.2em 0; }
caption { font-weight: bold; text-align: left; padding: 0.3em 0; }
th, td { text-align: left; padding: 0.1em 0.8em 0.1em 0; border-bottom: 1px solid #ccc; }
th { border-bottom: 1px solid #000; }
.small { font-size: 9pt; color: #444; }
@media print {
  body { margin: 0; }
  section + section { page-break-before: always; break-before: page; }
  table { page-break-inside: auto; }
  tr { page-break-inside: avoid; break-inside: avoid; }
  thead { display: table-header-group; }
}
)";

/// `text` escaped; a byte that is no UTF-8 (a file's name may hold any) and
/// a control character that XML does not allow become U+FFFD, so that the
/// page stays well-formed.
void appendEscaped(std::string& to, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // A length of 0 means that no valid sequence starts here: this one byte is replaced
            // and the scan resumes at the next, so two stray bytes in a row give two marks.
            const std::size_t length = utf8SequenceAt(text, at);
            if (length == 0) {
                to += kReplacement;
                continue;
            }
            to.append(text, at, length);
            // The loop's ++at adds the last step: a three-byte character at 5 sets `at` to 7, and
            // the scan goes on at 8.
            at += length - 1;
            continue;
        }
        switch (c) {
        case '&':
            to += "&amp;";
            break;
        case '<':
            to += "&lt;";
            break;
        case '>':
            to += "&gt;";
            break;
        case '"':
            to += "&quot;";
            break;
        case '\'':
            to += "&#39;";
            break;
        // The only characters below 0x20 that XML 1.0 allows.
        case '\t':
        case '\n':
        case '\r':
            to += c;
            break;
        default:
            // The view points at the local `c`, which is enough because += copies the byte at
            // once.
            to += static_cast<unsigned char>(c) < 0x20 ? kReplacement : std::string_view(&c, 1);
        }
    }
}

// The leading space parts the attribute from the tag's name, to which the callers join this
// directly; an ordinary column leaves the bare "<td>".
std::string classOf(SetListColumn column) {
    return setListColumnIsSmall(column) ? " class=\"small\"" : "";
}

void appendHeaderRow(std::string& page) {
    page += "<thead><tr>";
    for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
        const auto column = static_cast<SetListColumn>(c);
        page += "<th" + classOf(column) + ">";
        appendEscaped(page, setListColumnTitle(column));
        page += "</th>";
    }
    page += "</tr></thead>\n";
}

void appendRow(std::string& page, const SetListRow& row) {
    page += "<tr>";
    // Cells are taken by the same column index as the titles in appendHeaderRow(), which keeps
    // each cell under its title.
    for (std::size_t c = 0; c < kSetListColumnCount; ++c) {
        page += "<td" + classOf(static_cast<SetListColumn>(c)) + ">";
        appendEscaped(page, row.cells[c]);
        page += "</td>";
    }
    page += "</tr>\n";
}

void appendSection(std::string& page, const SetListSection& section) {
    page += "<table>\n";
    if (section.isBank()) {
        page += "<caption>";
        appendEscaped(page, section.heading);
        page += "</caption>\n";
    }
    appendHeaderRow(page);
    page += "<tbody>\n";
    for (const auto& row : section.rows) {
        appendRow(page, row);
    }
    page += "</tbody>\n</table>\n";
}

} // namespace

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    appendEscaped(escaped, text);
    return escaped;
}

SetListPage::SetListPage(std::ostream& out) : out_(out) {}

// The first list is only stored, the second brings out the page's head and both lists, and from
// the third on each is written at once. So no more than one list is held between calls, however
// many come.
void SetListPage::add(SetList list) {
    if (begun_) {
        writeSection(list);
        return;
    }
    if (!first_) {
        first_ = std::move(list); // the title waits for a second list or the end
        return;
    }
    begin(kManyTitle);
    // The held list goes out ahead of the new one, to keep the order in which they were added.
    writeSection(*first_);
    first_.reset();
    writeSection(list);
}

void SetListPage::finish() {
    // Still not begun means that one list came, or none. A single list lends the page its own
    // title; without a list the page has the general title and an empty body.
    if (!begun_) {
        begin(first_ ? first_->title : std::string(kManyTitle));
        if (first_) {
            writeSection(*first_);
            first_.reset();
        }
    }
    out_ << "</body>\n</html>\n";
}

void SetListPage::begin(std::string_view title) {
    std::string head = "<!DOCTYPE html>\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n"
                       "<head>\n<meta charset=\"utf-8\"/>\n<title>";
    appendEscaped(head, title);
    head += "</title>\n<style>";
    // Goes in unescaped, so the style sheet must hold no '<' or '&' if the page is to stay
    // well-formed as XML.
    head += kStyleSheet;
    head += "</style>\n</head>\n<body>\n";
    out_ << head;
    // From here add() writes straight through and finish() leaves out the head.
    begun_ = true;
}

// The section is put together in memory and reaches the stream in one write. The head has to be
// out already, so begin() comes first.
void SetListPage::writeSection(const SetList& list) {
    std::string text = "<section>\n<h1>";
    appendEscaped(text, list.title);
    text += "</h1>\n";
    for (const auto& section : list.sections) {
        appendSection(text, section);
    }
    text += "</section>\n";
    out_ << text;
}

// Goes through the same writer as a streamed page, so the same lists give the same text. add()
// takes its list by value, so each one is copied and `lists` stays as it was.
std::string setListHtml(const std::vector<SetList>& lists) {
    std::ostringstream page;
    SetListPage writer(page);
    for (const auto& list : lists) {
        writer.add(list);
    }
    writer.finish();
    return page.str();
}

} // namespace relinkor
