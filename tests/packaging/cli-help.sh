# shellcheck shell=bash
# Sourced by the completion tests: what relinkor-cli's own help says it has.

# The lines of the block of help text under the title $1.
help_block() {
    awk -v title="$1" '$0 == title { on = 1; next } on && NF == 0 { exit } on && /^  [^ ]/ { print }'
}

# The commands of relinkor-cli --help, sorted, on one line: help_commands CLI
help_commands() {
    "$1" --help | help_block "Subcommands:" | awk '{ print $1 }' | sort | paste -sd ' '
}

# The commands of the command group GROUP ("library"), sorted, on one line:
# help_group_commands CLI GROUP
help_group_commands() {
    "$1" "$2" --help | help_block "Subcommands:" | awk '{ print $1 }' | sort | paste -sd ' '
}

# The long options of relinkor-cli COMMAND --help, sorted, on one line:
# help_options CLI COMMAND, the COMMAND of a group as "library add".
help_options() {
    # shellcheck disable=SC2086 # "library add" is two words on purpose
    "$1" $2 --help | help_block "Options:" | sed -E 's/^ +//; s/  .*//' |
        tr ',' '\n' | awk '$1 ~ /^--/ { print $1 }' | sort | paste -sd ' '
}
