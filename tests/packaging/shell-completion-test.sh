#!/usr/bin/env bash
# shell-completion-test.sh zsh|fish RELINKOR_CLI COMPLETION_FOLDER: checks
# what the zsh or the fish completion of relinkor-cli in COMPLETION_FOLDER
# offers, in a real shell: a table of command lines and their completions,
# then that the commands and the options of each are those of relinkor-cli's
# own help. zsh completes under a pseudo-terminal after compinit
# (zsh-complete.zsh), fish with complete -C; both in a home of the test's own,
# so that neither writes into the user's.
set -uo pipefail
shell=$1
cli=$2
folder=$(cd "$3" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/packaging/cli-help.sh
source "$here/cli-help.sh"
export LC_ALL=C

failures=0
fail() {
    echo "FAIL: $shell: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state \
    XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/files"
chmod 0700 "$XDG_RUNTIME_DIR"
# The lines name relinkor-cli, which the completion runs for the backups.
mkdir "$work/bin"
ln -s "$(realpath "$cli")" "$work/bin/relinkor-cli"
export PATH=$work/bin:$PATH

# A backup, made by an edit of a UPS file of zeros after its signature, in a
# folder of its own.
mkdir "$work/backed"
backed=$work/backed/gig.ups
printf 'USPrGMILHEAD' >"$backed"
truncate -s 89469 "$backed"
relinkor-cli relink-styles --to ID3 "$backed" >/dev/null || fail "the edit that makes a backup failed"
backup=$(relinkor-cli backups "$backed" | cut -f2)
[[ $backup == "$XDG_DATA_HOME"/* ]] || fail "no backup of $backed was made: '$backup'"
backup_name=$(basename "$backup")

cd "$work/files" || exit 1
touch gig1.ups gig2.ups LIVE.UPS notes.txt
mkdir floppy styles

# What is offered for the last word of each command line read (one a line,
# after "relinkor-cli "): one line each, every word offered with its
# description after a tab, the words apart by a unit separator (\x1f).
described_lines() {
    case $shell in
    zsh)
        sed 's/^/relinkor-cli /' | zsh -f "$here/zsh-complete.zsh" "$folder"
        ;;
    fish)
        local line
        while IFS= read -r line; do
            # shellcheck disable=SC2016 # fish's own $argv, expanded by fish
            fish --no-config -c 'set fish_complete_path $argv[1]; complete -C "relinkor-cli $argv[2]"' \
                "$folder" "$line" </dev/null | paste -sd $'\x1f'
        done
        ;;
    esac
}

# The completions of the last word of each command line read, sorted, one
# line each, without their descriptions. fish writes a folder as "NAME/", the
# value of "--to=VALUE" with the option, a folder of "--drive ZIP=DIR" after
# its drive and a later item of a list ("styles,midis") after the ones
# before: all are written as zsh has them, the folder's name, the value and
# the item alone.
complete_lines() {
    described_lines | while IFS= read -r line; do
        tr '\037' '\n' <<<"$line" |
            sed -E 's/\t.*//; s|/$||; s/^([A-Za-z0-9-]+=)+([^=])/\2/; s/^[a-z]+,([a-z,]+,)?//' |
            sort -u | paste -sd ' '
    done
}

ups_here="LIVE.UPS floppy gig1.ups gig2.ups styles"
all_here="LIVE.UPS floppy gig1.ups gig2.ups notes.txt styles"
commands=$(help_commands "$cli")
[[ -n $commands ]] || fail "relinkor-cli --help lists no commands"
gains=$(for db in $(seq -12 12); do echo "${db}db"; done | sort | paste -sd ' ')

# name | command line after "relinkor-cli " (its last word is completed) | expected
cases=$(
    cat <<EOF_CASES
the commands|$commands
commands beginning with rel|rel|relink-midis relink-styles
the program's options|--|--help --version
options of list|list --|--help --html --json --no-filename --tsv --with-filename
options of check beginning with --n|check --n|--no-filename --no-saved-drives
link targets after --to|relink-styles --to |Floppy ID0 ID1 ID2 ID3 ID4 ID6 ZIP
link targets after the file|relink-midis gig1.ups --to I|ID0 ID1 ID2 ID3 ID4 ID6
link targets typed in lower case|relink-styles --to fl|Floppy
link targets after --to=|relink-styles --to=|Floppy ID0 ID1 ID2 ID3 ID4 ID6 ZIP
link targets after --to=z|relink-midis --to=z|ZIP
targets of --only-linked|relink-midis --only-linked z|ZIP
targets of --collect --for|collect gig1.ups --for I|ID0 ID1 ID2 ID3 ID4 ID6
UPS files and folders|show |$ups_here
UPS files by their start|list --tsv gig|gig1.ups gig2.ups
UPS files with the extension in capitals|show LI|LIVE.UPS
UPS files after --to ZIP|relink-styles --to ZIP |$ups_here
UPS files after --to=ZIP|relink-styles --to=ZIP |$ups_here
more UPS files after a file|relink-styles --to ZIP gig1.ups |$ups_here
UPS files after --|show -- |$ups_here
the UPS file of export|export |$ups_here
any file for the workbook of export|export gig1.ups |$all_here
the second UPS file of diff|diff gig1.ups |$ups_here
the UPS file of copy-styles after --to FOLDER|copy-styles --to floppy |$ups_here
the UPS file of export after --verbose|export --verbose |$ups_here
folders only for copy-styles --from=|copy-styles --from=|floppy styles
folders only for copy-styles --to|copy-styles gig1.ups --to f|floppy
folders only for collect --into|collect --into |floppy styles
UPS files for take-over --from|take-over gig1.ups --from |$ups_here
UPS files for take-over --from=|take-over --from=|$ups_here
folders by their start after --into=|collect gig1.ups --into=s|styles
copy-styles --disk-link-styles takes no value|copy-styles --disk-link-styles |$ups_here
which Disk Link Styles|relink-styles gig1.ups --disk-link-styles |all none used
low frequencies|set-eq --low-freq |200Hz 400Hz
high frequencies after the file|set-eq gig1.ups --high-freq |3kHz 6kHz
low gains|set-eq --low-gain |$gains
high gains beginning with 1|set-eq --high-gain 1|10db 11db 12db 1db
gains typed in capitals|set-eq --high-gain 1D|1db
song extensions typed in lower case|check --song-extension k|KAR
no completion of memory labels|relink-styles --only |
no completion of a name|set-eq --only-named |
commands after help|help re|relink-midis relink-styles restore
drives after --drive|check --drive |Floppy ID0 ID1 ID2 ID3 ID4 ID6 ZIP
drives typed in lower case|relink-styles --drive z|ZIP
drives after --drive=|collect --drive=I|ID0 ID1 ID2 ID3 ID4 ID6
folders after --drive TARGET=|check --drive ZIP=|floppy styles
folders by their start after --drive TARGET=|set-eq --drive ZIP=s|styles
folders after --drive=TARGET=|check gig1.ups --drive=ZIP=f|floppy
the file after --drive TARGET=FOLDER|check --drive ZIP=floppy |$ups_here
fields of diff|diff --fields |dls equalizer midis performance styles tempo
fields of take-over|take-over --fields |dls equalizer midis styles
more fields after a comma|take-over --fields styles,|dls equalizer midis
fields by their start after a comma|diff --fields dls,m|midis
fields typed in capitals|diff --fields TE|tempo
fields after --fields=|diff --fields=e|equalizer
options not offered again|restore --force --|--from --help --no-backup --quiet --verbose
options not offered beside one they exclude|restore --quiet --|--force --from --help --no-backup
a short option not offered again|export -q --|--help
repeatable options offered again|check --drive ZIP=floppy --dr|--drive
the backup by the start of its name|restore $backed --from ${backup_name:0:4}|$backup
the backup by its name after --from=|restore $backed --from=$backup_name|$backup
the backup of the file for restore --from|restore $backed --from ${backup%/*}/2|$backup
the backup and the files here for restore --from|restore --no-backup $backed --from |$(sort <<<"$backup"$'\n'"${all_here// /$'\n'}" | paste -sd ' ')
the backup after --from=|restore $backed --from=${backup%/*}/2|$backup
the commands of library|library |$(help_group_commands "$cli" library)
library commands beginning with s|library s|scan status
folders to add to the library|library add |floppy styles
drives of library add --drive|library add --drive Z|ZIP
UPS files of library copies|library copies |$ups_here
EOF_CASES
)

# The options of every command, after the table's rows.
for command in $commands; do
    cases+=$'\n'"the options of $command|$command --|$(help_options "$cli" "$command")"
done
for command in $(help_group_commands "$cli" library); do
    cases+=$'\n'"the options of library $command|library $command --|$(help_options "$cli" "library $command")"
done

got=$(cut -d'|' -f2 <<<"$cases" | complete_lines)
while IFS='|' read -r name line expected && IFS= read -r offered <&3; do
    # zsh offers "--to" where the value may follow after "=".
    offered=$(tr ' ' '\n' <<<"$offered" | sed 's/=$//' | sort -u | paste -sd ' ')
    [[ $offered == "$expected" ]] ||
        fail "$name: relinkor-cli $line<TAB> gave '$offered', not '$expected'"
done <<<"$cases" 3<<<"$got"
[[ $(wc -l <<<"$got") == $(wc -l <<<"$cases") ]] || fail "the shell answered $(wc -l <<<"$got") lines, not $(wc -l <<<"$cases")"

# Each command and option is offered with its help text, or the start of it.
# name | command line after "relinkor-cli " | a word offered | its description holds
described=$(
    cat <<'EOF_DESCRIBED'
a command|rel|relink-styles|Link every external style
a command after help|help sh|show|Show the file's path
a command whose help goes on after a semicolon|di|diff|Compare two UPS files memory by memory
a command of the library|library sc|scan|Scan the library's folders
an option of a command of the library|library scan --v|--verify|Read and hash every file again
the program's option|--v|--version|Display program version information and exit
an option|relink-styles --t|--to|The new link
an option of brackets|check --dr|--drive|(a mounted disk
an option that takes a value|copy-styles --f|--from|The folder the style files are copied from
an option with a short name|relink-styles --dr|--dry-run|Write nothing
EOF_DESCRIBED
)
got=$(cut -d'|' -f2 <<<"$described" | described_lines)
while IFS='|' read -r name line word text && IFS= read -r offered <&3; do
    description=$(tr '\037' '\n' <<<"$offered" | awk -F '\t' -v word="$word" '$1 == word && $2 != "" { print $2; exit }')
    [[ $description == *"$text"* ]] ||
        fail "$name: relinkor-cli $line<TAB> offered $word with '$description', not with '$text'"
done <<<"$described" 3<<<"$got"

if ((failures)); then
    exit 1
fi
echo "the $shell completion of relinkor-cli offers what relinkor-cli takes"
