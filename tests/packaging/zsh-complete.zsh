# zsh -f zsh-complete.zsh COMPLETION_FOLDER < LINES: for each command line
# read, one a line, prints what zsh's completion offers for its last word,
# sorted, on one line: each word, a tab and what zsh shows for it (its
# description), the words apart by a unit separator (\x1f). The completion
# runs for real: an interactive zsh under a pseudo-terminal, with compinit and
# $fpath's first folder COMPLETION_FOLDER, completes the line typed into it,
# and every word the completion functions offer with compadd is written down,
# with the path in front of a file's name, before it is added.
emulate -R zsh
zmodload zsh/zpty zsh/zselect || exit 1
[[ -d $1 ]] || { print -u2 "no folder $1"; exit 1 }
export COMPLETION_FOLDER=${1:A}
setup=$(mktemp) || exit 1
export OFFERED=$(mktemp) || exit 1
trap 'zpty -d completing 2>/dev/null; rm -f $setup $OFFERED' EXIT

# Sourced by the shell under the pseudo-terminal: compinit, a compadd that
# writes down what it adds, and a Tab that completes without inserting or
# listing anything, then writes "-- done".
cat >| $setup <<'EOF_SETUP'
bindkey -e
COLUMNS=200 LINES=50 PS1='' PS2='' RPS1=''
fpath=($COMPLETION_FOLDER $fpath)
autoload -Uz compinit && compinit -u -D
compadd() {
    local -a head=("${@[1,${@[(i)(-|--)]}]}") added hidden shown arrays display given shows
    local word i
    # Only asked which words match: nothing is added yet.
    if (( ${head[(I)-[OAD]]} )); then
        builtin compadd "$@"
        return
    fi
    builtin compadd -O added "$@"
    if (( $#added )); then
        () { zparseopts -E -D p:=hidden P:=shown a=arrays d:=display } "${head[@]}"
        # The words given, each with what is shown for it (-d ARRAY).
        given=("${@[${@[(i)(-|--)]}+1,-1]}")
        if (( $#arrays )); then
            local -a names=($given)
            given=()
            for word in $names; do given+=("${(@P)word}"); done
        fi
        (( $#display )) && shows=("${(@P)display[2]}")
        for word in $added; do
            i=${given[(i)$word]}
            print -r -- "${hidden[2]-}${shown[2]-}$word"$'\t'"${shows[i]-}" >>| $OFFERED
        done
    fi
    builtin compadd "$@"
}
_test_complete() {
    _main_complete
    compstate[insert]=''
    compstate[list]=''
    print -r -- '-- done' >>| $OFFERED
}
zle -C test-complete complete-word _test_complete
bindkey '^I' test-complete
print -r -- '-- ready' >| $OFFERED
EOF_SETUP

zpty completing zsh -f -i || exit 1
zpty -w completing "source ${(q)setup}"

# Waits until the shell has written "-- $1" into the file.
await() {
    local tries junk
    for tries in {1..400}; do
        while zpty -rt completing junk 2>/dev/null; do :; done
        grep -qx -- "-- $1" $OFFERED && return 0
        zselect -t 5
    done
    print -u2 "zsh under the pseudo-terminal did not answer"
    exit 1
}

await ready
while IFS= read -r line; do
    : >| $OFFERED
    zpty -n -w completing "$line"$'\t'
    await done
    grep -vx -- '-- done' $OFFERED | sort -u | paste -sd $'\x1f'
    # Ctrl+U: an empty line for the next one.
    zpty -n -w completing $'\x15'
done
