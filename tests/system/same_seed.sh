#!/usr/bin/env bash
# One seed and one script give one game.
source "$(dirname "$0")/common.bash"

printf '%s\n' 'wait 10' state 'monkey 60' state 'ride 20' state restart 'monkey 30' state >"$scratch/script"
"$drive" --seed 7 "$scratch/script" >"$scratch/first"
"$drive" --seed 7 - <"$scratch/script" >"$scratch/second"

[ "$(wc -l <"$scratch/first")" = 4 ] || fail "standard output holds more or less than the four answers"
diff "$scratch/first" "$scratch/second" || fail "the two runs differ"
