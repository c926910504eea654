# fish completion for relinkor-cli
# Installed as /usr/share/fish/vendor_completions.d/relinkor-cli.fish, which
# fish loads the first time relinkor-cli is completed. Its commands, options
# and values are filled in at build time from the table of relinkor-cli's
# command line (packaging/completion/relinkor-cli.table), and that from the
# program's own tables (packaging/texts/DerivedTexts.cpp).

# Whether OPTION of COMMAND takes a value: __relinkor_cli_takes_value COMMAND OPTION
function __relinkor_cli_takes_value
    switch "$argv[1] $argv[2]"
        case @FISH_VALUED_OPTIONS@
            return 0
    end
    return 1
end

# The command: the first word after the program that is not an option; none
# while none is typed.
# The command: the first word that is no option; after a command group
# ("library"), the group and the next such word ("library add").
function __relinkor_cli_command
    set -l group
    for word in (commandline -opc)[2..-1]
        if not string match -q -- '-*' $word
            if set -q group[1]
                echo "$group $word"
                return 0
            else if contains -- $word @FISH_COMMAND_GROUPS@
                set group $word
            else
                echo $word
                return 0
            end
        end
    end
    if set -q group[1]
        echo $group
        return 0
    end
    return 1
end

# Whether one of the options NAME... is given before the word being typed,
# alone or with its value after "=", but for an option whose value is being
# typed: __relinkor_cli_given NAME...
function __relinkor_cli_given
    set -l words (commandline -opc)[2..-1]
    if set -q words[1]; and __relinkor_cli_takes_value (__relinkor_cli_command) $words[-1]
        set -e words[-1]
    end
    for word in $words
        test "$word" = --; and return 1
        for name in $argv
            if test "$word" = $name; or string match -q -- "$name=*" $word
                return 0
            end
        end
    end
    return 1
end

# Whether the command is NAME (or none, with ""): __relinkor_cli_command_is NAME
function __relinkor_cli_command_is
    test "$(__relinkor_cli_command)" = "$argv[1]"
end

# The arguments typed after the command, one a line: the words that are
# neither options nor the value of one; after "--", every word is. Fails
# while the word being typed is the value of an option.
function __relinkor_cli_arguments
    set -l command (__relinkor_cli_command); or return 1
    set -l options 1
    set -l skip 0
    set -l before_command (count (string split ' ' -- $command))
    for word in (commandline -opc)[2..-1]
        if test $before_command -gt 0
            string match -q -- '-*' $word; or set before_command (math $before_command - 1)
        else if test $skip = 1
            set skip 0
        else if test $options = 1; and test "$word" = --
            set options 0
        else if test $options = 1; and string match -q -- '-*' $word
            if not string match -q -- '*=*' $word; and __relinkor_cli_takes_value $command $word
                set skip 1
            end
        else
            echo $word
        end
    end
    test $skip = 0
end

# Whether the word being typed is argument N of COMMAND, or a later one with
# "more": __relinkor_cli_argument COMMAND N [more].
function __relinkor_cli_argument --argument-names command position more
    __relinkor_cli_command_is $command; or return 1
    set -l arguments (__relinkor_cli_arguments); or return 1
    set -l this (math (count $arguments) + 1)
    test $this -eq $position; or begin
        test -n "$more"; and test $this -gt $position
    end
end

# Offers the backups of the command's UPS file, its first argument, as
# "relinkor-cli backups" lists them.
function __relinkor_cli_backups
    set -l file (__relinkor_cli_arguments)[1]
    set -q file[1]; or return 0
    set -l program (commandline -opc)[1]
    # Words are as typed: a leading ~/ is not expanded yet.
    set file (string replace -r -- '^~/' "$HOME/" $file)
    set program (string replace -r -- '^~/' "$HOME/" $program)
    # Each row is "WHEN<Tab>PATH<Tab>...".
    $program backups -- $file 2>/dev/null | string split -f 2 \t
end

# The word being typed, without the "--OPTION=" of a value typed in one word
# with its option: fish puts that back in front of what is offered.
function __relinkor_cli_word
    string replace -r -- '^--[^=]*=' '' (commandline -ct)
end

# The files and folders whose names begin with WORD (the word being typed
# when none is given), each folder with a "/" after it, as fish offers files:
# __relinkor_cli_paths [WORD]
function __relinkor_cli_paths
    set -l word $argv[1]
    set -q argv[1]; or set word (__relinkor_cli_word)
    # "$word", quoted: an empty word is still one.
    complete -C "__fish_command_without_completions $word"
end

# Offers the UPS files, whatever the case of their extension, and the folders
# on the way to them.
function __relinkor_cli_ups_files
    __relinkor_cli_paths | string match -ri -- '^.*(?:\.ups|/)(?:\t.*)?$'
end

# Offers the folders.
function __relinkor_cli_folders
    __relinkor_cli_paths | string match -r -- '^.*/(?:\t.*)?$'
end

# Offers, for a list of VALUE... apart by commas, the values it does not hold
# yet, each after the ones typed before: __relinkor_cli_list VALUE...
function __relinkor_cli_list
    set -l word (__relinkor_cli_word)
    set -l head (string match -r -- '^.*,' $word; or echo '')
    set -l given (string split -- , (string lower -- $head))
    for value in $argv
        contains -- $value $given; or echo $head$value
    end
end

# Offers TARGET=DIR: each TARGET... with "=" after it, then the folders after
# the target typed: __relinkor_cli_assign TARGET...
function __relinkor_cli_assign
    set -l word (__relinkor_cli_word)
    if not string match -q -- '*=*' $word
        printf '%s=\n' $argv
        return 0
    end
    set -l target (string split -m 1 -- = $word)[1]
    __relinkor_cli_paths (string split -m 1 -- = $word)[2] |
        string match -r -- '^.*/(?:\t.*)?$' | string replace -r -- '^' "$target="
end

# Nothing but what is named below: no file where none is wanted.
complete -c relinkor-cli -f

@FISH_COMPLETIONS@
