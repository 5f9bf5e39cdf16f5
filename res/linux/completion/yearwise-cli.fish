# fish completion for yearwise-cli: its options, the formats of --format,
# the figures' keys of --template and the zone names of --zone.

function __yearwise_cli_zones
    # The zone files' names, without the copies under posix/ and right/.
    find -L /usr/share/zoneinfo \( -name posix -o -name right \) -prune -o -type f -print 2>/dev/null |
        string replace -r -f '^/usr/share/zoneinfo/([A-Za-z0-9_+/-]+)$' '$1'
end

complete -c yearwise-cli -s w -l watch -d 'Redraw twice a second; with a format or template, one line a refresh'
complete -c yearwise-cli -s j -l json -d 'One JSON object (--format json)'
complete -c yearwise-cli -s f -l format -x -a "text\t'the nine lines' json\t'one JSON object' waybar\t'Waybar custom module' i3bar\t'i3bar protocol of i3bar and swaybar'" -d 'Output format'
complete -c yearwise-cli -s t -l template -x -a "'{birth}' '{age}' '{total_years}' '{total_months}' '{total_weeks}' '{total_days}' '{total_hours}' '{total_minutes}' '{total_seconds}'" -d 'The line a bar shows'
complete -c yearwise-cli -s n -l now -x -d 'Compute against "YYYY-MM-DD HH:MM:SS"'
complete -c yearwise-cli -l zone -x -a '(__yearwise_cli_zones)' -d 'The zone the birth moment is written in'
complete -c yearwise-cli -s h -l help -d 'Show the help'
complete -c yearwise-cli -s V -l version -d 'Show the version'
