#!/usr/bin/env bash
# completion-test.sh RELINKOR_CLI COMPLETION: sources the bash completion of
# relinkor-cli and checks what it offers: a table of command lines and their
# completions, then, from relinkor-cli's own help, every command and every
# option of each, that every value it offers is one the program takes, and
# that every value the program takes is offered.
set -uo pipefail
export LC_ALL=C
cli=$(realpath "$1")
completion=$2

# shellcheck source=/dev/null
source "$completion"
# shellcheck source=tests/packaging/cli-help.sh
source "$(dirname "$0")/cli-help.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The completions of the last word of a command line, sorted, one line.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _relinkor_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A backup, made by an edit of a UPS file of zeros after its signature, in a
# folder of its own and a data folder of the test's.
export XDG_DATA_HOME=$work/data
mkdir "$work/backed" "$work/files" "$work/bin"
# The lines name relinkor-cli, which the completion runs for the backups.
ln -s "$(realpath "$cli")" "$work/bin/relinkor-cli"
export PATH=$work/bin:$PATH
backed=$work/backed/gig.ups
printf 'USPrGMILHEAD' >"$backed"
truncate -s 89469 "$backed"
"$cli" relink-styles --to ID3 "$backed" >/dev/null || fail "the edit that makes a backup failed"
backup=$("$cli" backups "$backed" | cut -f2)
[[ $backup == "$XDG_DATA_HOME"/* ]] || fail "no backup of $backed was made: '$backup'"
backup_name=$(basename "$backup")

cd "$work/files" || exit 1
touch gig1.ups gig2.ups LIVE.UPS notes.txt
mkdir floppy styles
ups_here="LIVE.UPS floppy gig1.ups gig2.ups styles"
all_here="LIVE.UPS floppy gig1.ups gig2.ups notes.txt styles"
drives="Floppy= ID0= ID1= ID2= ID3= ID4= ID6= ZIP="

[[ $(complete -p relinkor-cli) == *"-F _relinkor_cli"* ]] || fail "relinkor-cli is not bound to _relinkor_cli"

gains=$(for db in $(seq -12 12); do echo "${db}db"; done | sort | paste -sd ' ')

# name | command line after "relinkor-cli" (the last word is completed) | expected
# An "=" alone is a word of its own, as bash splits "--to=ZI" into "--to", "="
# and "ZI"; "--to=ZI" as one word is the line of a bash whose COMP_WORDBREAKS
# lacks "=".
while IFS='|' read -r name line expected; do
    [[ -z $name ]] && continue
    # shellcheck disable=SC2086 # the line is split into its words on purpose
    read -ra words <<<"$line"
    [[ $line == *' ' || -z $line ]] && words+=("")
    got=$(complete_line relinkor-cli "${words[@]}")
    [[ $got == "$expected" ]] || fail "$name: relinkor-cli $line<TAB> gave '$got', not '$expected'"
done <<EOF_CASES
commands beginning with rel|rel|relink-midis relink-styles
program options|--|--help --version
link targets|relink-styles --to |Floppy ID0 ID1 ID2 ID3 ID4 ID6 ZIP
link targets after the file|relink-midis gig1.ups --to I|ID0 ID1 ID2 ID3 ID4 ID6
link targets typed in lower case|relink-styles --to fl|Floppy
link targets after --to=|relink-styles --to = |Floppy ID0 ID1 ID2 ID3 ID4 ID6 ZIP
link targets after --to=I|relink-midis gig1.ups --to = I|ID0 ID1 ID2 ID3 ID4 ID6
folders after --from=|copy-styles --from = |floppy styles
--to=z as one word|relink-styles --to=z|--to=ZIP
UPS files after --to=ZIP|relink-styles --to = ZIP |$ups_here
gains typed in upper case|set-eq --high-gain 1D|1db
low frequencies|set-eq --low-freq |200Hz 400Hz
high frequencies|set-eq gig1.ups --high-freq |3kHz 6kHz
low gains|set-eq --low-gain |$gains
high gains beginning with 1|set-eq --high-gain 1|10db 11db 12db 1db
UPS files and folders|show |$ups_here
UPS files by their start|list --tsv gig|gig1.ups gig2.ups
UPS files with the extension in capitals|show LI|LIVE.UPS
more UPS files after a file|relink-styles --to ZIP gig1.ups |$ups_here
UPS files after --|show -- |$ups_here
the UPS file of export|export |$ups_here
any file for the workbook of export|export gig1.ups |$all_here
any file for the workbook after an option|export --quiet gig1.ups n|notes.txt
the second UPS file of diff|diff gig1.ups |$ups_here
the UPS file of copy-styles after --to FOLDER|copy-styles --to floppy |$ups_here
UPS files for take-over --from|take-over gig1.ups --from |$ups_here
folders only for copy-styles --from|copy-styles --from |floppy styles
folders only for copy-styles --to|copy-styles gig1.ups --to f|floppy
options of list|list --|--help --html --json --no-filename --tsv --with-filename
options of check beginning with --n|check --n|--no-filename --no-saved-drives
a backup file for restore --from|restore gig1.ups --from n|notes.txt
targets of --only-linked|relink-midis --only-linked z|ZIP
targets of --only-missing-on|set-eq --only-missing-on f|Floppy
no completion of memory labels|relink-styles --only |
no completion of a name|set-eq --only-named |
which Disk Link Styles|relink-styles gig1.ups --disk-link-styles |all none used
copy-styles --disk-link-styles takes no value|copy-styles --disk-link-styles |$ups_here
commands after help|help re|relink-midis relink-styles restore
no second command after help|help show |
drives after --drive|check --drive |$drives
drives typed in lower case|relink-styles --drive z|ZIP=
drives after --drive=|collect --drive = I|ID0= ID1= ID2= ID3= ID4= ID6=
folders after --drive TARGET=|check --drive ZIP = |floppy styles
folders by their start after --drive TARGET=|set-eq --drive ZIP = s|styles
folders after --drive=TARGET=|check gig1.ups --drive = ZIP = f|floppy
the file after --drive TARGET=FOLDER|check --drive ZIP = floppy |$ups_here
a drive and a folder as one word|check --drive=zip=f|--drive=zip=floppy
fields of diff|diff --fields |dls equalizer midis performance styles tempo
fields of take-over|take-over --fields |dls equalizer midis styles
more fields after a comma|take-over --fields styles,|styles,dls styles,equalizer styles,midis
fields by their start after a comma|diff --fields dls,m|dls,midis
fields typed in capitals|diff --fields TE|tempo
fields after --fields=|diff --fields = e|equalizer
the backup of the file for restore --from|restore $backed --from ${backup%/*}/2|$backup
the backup and the files here for restore --from|restore --no-backup $backed --from |$(sort <<<"$backup"$'\n'"${all_here// /$'\n'}" | paste -sd ' ')
the backup by the start of its name|restore $backed --from ${backup_name:0:4}|$backup
the backup by its name after --from=|restore $backed --from = $backup_name|$backup
library commands beginning with s|library s|scan status
folders to add to the library|library add |floppy styles
drives of library add --drive|library add --drive Z|ZIP
UPS files of library copies|library copies |$ups_here
EOF_CASES


# The commands are those of relinkor-cli --help, and the options of each
# those of relinkor-cli COMMAND --help.
commands=$(help_commands "$cli")
[[ -n $commands ]] || fail "relinkor-cli --help lists no commands"
got=$(complete_line relinkor-cli "")
[[ $got == "$commands" ]] || fail "relinkor-cli <TAB> gave '$got', relinkor-cli has '$commands'"
for command in $commands; do
    options=$(help_options "$cli" "$command")
    got=$(complete_line relinkor-cli "$command" --)
    [[ $got == "$options" ]] || fail "relinkor-cli $command --<TAB> gave '$got', the command has '$options'"
done

# The commands of the group "library" are those of relinkor-cli library
# --help, and the options of each those of its own --help.
library=$(help_group_commands "$cli" library)
[[ -n $library ]] || fail "relinkor-cli library --help lists no commands"
got=$(complete_line relinkor-cli library "")
[[ $got == "$library" ]] || fail "relinkor-cli library <TAB> gave '$got', relinkor-cli has '$library'"
for command in $library; do
    options=$(help_options "$cli" "library $command")
    got=$(complete_line relinkor-cli library "$command" --)
    [[ $got == "$options" ]] ||
        fail "relinkor-cli library $command --<TAB> gave '$got', the command has '$options'"
done

# A relink needs its target besides the option tried.
required_for() {
    required=()
    [[ $1 == relink-* && $2 != --to ]] && required=(--to ID0)
}

# Every value offered is one relinkor-cli takes: with a value it refuses it
# stops at the command line (exit status 2); notes.txt then fails as no UPS
# file (exit status 1), before anything is written.
takes() {
    required_for "$1" "$2"
    "$cli" "$1" "${required[@]}" "$2" "$3" --dry-run notes.txt >/dev/null 2>&1
    (($? == 1))
}
valued_options=("relink-styles --to to" "relink-midis --to to" "set-eq --low-freq freq"
    "set-eq --low-gain gain" "set-eq --high-freq freq" "set-eq --high-gain gain"
    "relink-styles --only-linked to" "set-eq --only-linked to" "relink-midis --only-missing-on to"
    "relink-styles --disk-link-styles disk")
for triple in "${valued_options[@]}"; do
    read -r command option _ <<<"$triple"
    for value in $(complete_line relinkor-cli "$command" "$option" ""); do
        takes "$command" "$option" "$value" ||
            fail "relinkor-cli $command $option $value is refused, yet the completion offers it"
    done
done

# And every value relinkor-cli takes is offered: of the values its help names
# and of their near neighbours (other drives and codes, other frequencies,
# gains beyond the list), it takes exactly those the completion offers.
help_targets=$("$cli" relink-styles --help | sed -n 's/.*The new link: //p' | sed 's/,/ /g; s/ or / /')
[[ -n $help_targets ]] || fail "relink-styles --help names no link targets"
# shellcheck disable=SC2207 # the words of the lists, on purpose
candidates_to=($(printf '%s\n' $help_targets ID{0..9} ZIP Floppy FDD Internal Mixed {0..9} 250 254 255 | sort -u))
candidates_freq=({100,200,300,400,800}Hz {1,2,3,4,6,8,12}kHz 200 3)
candidates_gain=($(for db in $(seq -24 24); do echo "${db}db"; done) 0 +3db)
candidates_disk=(none used all some both unused)
for triple in "${valued_options[@]}"; do
    read -r command option kind <<<"$triple"
    offered=" $(complete_line relinkor-cli "$command" "$option" "") "
    declare -n candidates="candidates_$kind"
    for value in "${candidates[@]}"; do
        if takes "$command" "$option" "$value"; then
            [[ ${offered,,} == *" ${value,,} "* ]] ||
                fail "relinkor-cli $command $option takes $value, which the completion does not offer"
        fi
    done
    unset -n candidates
done

if ((failures)); then
    exit 1
fi
echo "the completion of relinkor-cli offers what relinkor-cli takes, and nothing else"
