#!/usr/bin/env bash
# On a long ride the game's memory and its saved state stop growing.
source "$(dirname "$0")/common.bash"
# The sanitizer's quarantine of freed blocks would look like growth.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8

coproc game { exec "$drive" --data "$scratch/data" --scene Map --seed 5 -; }
pid=$game_PID

# Rides on for that long, then measures the memory in use, in MB, and the size of the saved state, in kB.
ride() {
    printf 'ride %d\nstate\n' "$1" >&"${game[1]}"
    read -r state <&"${game[0]}" || fail "the game ended during the ride"
    [[ $state == *'"problems":[]'* ]] || fail "problems: ${state##*\"problems\":}"
    memory=$(($(awk '/^VmRSS/ {print $2}' /proc/$pid/status) / 1024))
    stored=$(du -kc "$scratch/data"/prefs.db* | tail -1 | cut -f1)
}

ride 300
ride 300
first=($memory $stored)
for lap in 1 2 3; do ride 300; done
((memory <= first[0] + 12)) || fail "memory grew from ${first[0]} MB to $memory MB"
((stored <= first[1] + 64)) || fail "the saved state grew from ${first[1]} kB to $stored kB"
exec {game[1]}>&-
wait $pid
