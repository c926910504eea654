#!/usr/bin/env bash
# man-page-test.sh PROGRAM PAGE: every option that `PROGRAM --help` shows
# appears in the manual page. For a program with commands (relinkor-cli),
# every command its help lists has its section in the page, and every argument
# and option that `PROGRAM COMMAND --help` shows appears in that section. The
# page is read as man shows it, so that a slip in its markup counts too. New
# commands and options need no change here.
set -euo pipefail
cli=$1
page=$2

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The page as plain text: no bold or underlining, no hyphenation, lines as
# long as its paragraphs, so that an option never breaks at its hyphens.
text=$(groff -man -Tascii -P-cbou -rLL=2000n -rHY=0 -ww "$page" 2>&1)
if grep -q "warning" <<<"$text"; then
    fail "groff warns about the page: $(grep warning <<<"$text")"
fi

# The rows of one block ("Options:", "Subcommands:", "Positionals:") of a help,
# without the lines a long description goes on in.
block() {
    awk -v title="$1" '$0 == title { on = 1; next } on && NF == 0 { exit } on && /^  [^ ]/ { print }'
}
# The options and arguments of a help block: "-h,--help", "--to TARGET",
# "FILE ... REQUIRED" become -h, --help, --to, FILE.
names() {
    sed -E 's/^ +//; s/  .*//' | tr ',' '\n' | awk '{ print $1 }'
}

top_help=$("$cli" --help)
options=$(grep -E '^  -' <<<"$top_help" | names)
[[ -n $options ]] || fail "$(basename "$cli") --help shows no options"
for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "the page does not name $option"
done

commands=$(block "Subcommands:" <<<"$top_help" | awk '{ print $1 }')

# A command's section: from its heading, indented by three spaces under
# COMMANDS, to the next heading of either level.
section() {
    awk -v name="$1" '
        /^[A-Z]/ { top = $0 }
        top == "COMMANDS" && $0 == "   " name { on = 1; next }
        on && (/^   [^ ]/ || /^[^ ]/) { exit }
        on { print }' <<<"$text"
}

for command in $commands; do
    body=$(section "$command")
    if [[ -z $body ]]; then
        fail "the page has no section for the command $command"
        continue
    fi
    help=$("$cli" "$command" --help)
    for name in $( (block "Positionals:" <<<"$help"; block "Options:" <<<"$help") | names); do
        case $name in
        -h | --help) continue ;; # one paragraph for every command, under OPTIONS
        esac
        grep -qF -- "$name" <<<"$body" || fail "the section $command does not name $name"
    done
done

# Every section under COMMANDS is a command the program has.
documented=$(awk '/^[A-Z]/ { top = $0 } top == "COMMANDS" && /^   [^ ]/ { print $1 }' <<<"$text")
for command in $documented; do
    grep -qxF -- "$command" <<<"$commands" || fail "the page has a section for $command, which $(basename "$cli") does not have"
done

if ((failures)); then
    exit 1
fi
echo "every command and option of $(basename "$cli") appears in $(basename "$page")"
