# bash completion for yearwise-cli: its options, the formats of --format,
# the figures' keys of --template and the zone names of --zone.

_yearwise_cli_zones() {
    # The zone files' names, without the copies under posix/ and right/.
    (cd /usr/share/zoneinfo 2>/dev/null &&
        find -L . \( -name posix -o -name right \) -prune -o -type f -print 2>/dev/null |
        sed -n 's|^\./\([A-Za-z0-9_+/-]*\)$|\1|p')
}

_yearwise_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local formats="text json waybar i3bar"
    local keys="{birth} {age} {total_years} {total_months} {total_weeks} {total_days} {total_hours} {total_minutes} {total_seconds}"
    local options="--watch --json --format --template --now --zone --help --version -w -j -f -t -n -h -V --"
    # bash splits "--format=js" at the "=": the option is two words back.
    if [[ $cur == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-1]}
        cur=
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    COMPREPLY=()
    case $prev in
    -f | --format)
        COMPREPLY=($(compgen -W "$formats" -- "$cur"))
        return
        ;;
    -t | --template)
        # The key being written, after what the template holds before it.
        local before=${cur%\{*}
        [[ $cur == *\{* ]] || before=$cur
        local IFS=$'\n'
        COMPREPLY=($(compgen -P "$before" -W "${keys// /$'\n'}" -- "${cur:${#before}}"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    --zone)
        local IFS=$'\n'
        COMPREPLY=($(compgen -W "$(_yearwise_cli_zones)" -- "$cur"))
        return
        ;;
    -n | --now)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    fi
}
complete -F _yearwise_cli yearwise-cli
