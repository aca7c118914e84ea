#!/usr/bin/env bash
# A game that is killed while it writes pairs of keys leaves both of a pair or neither.
source "$(dirname "$0")/common.bash"

pairs() {
    echo state
    for ((n = $1; ; n++)); do printf 'set paid %d\nset bought %d\nwait 0.01\n' $n $n; done
}

for round in $(seq 8); do
    first=$((round * 10000000))
    rm -f "$scratch/state"
    "$drive" --data "$scratch/data" --scene Empty - < <(pairs $first) >"$scratch/state" &
    writer=$!
    until [ -s "$scratch/state" ]; do
        kill -0 $writer || fail "the game did not start in round $round"
        sleep 0.02
    done
    sleep "0.1$round"
    kill -KILL $writer
    wait $writer 2>/dev/null || true

    "$drive" --data "$scratch/data" --scene Empty - <<SCRIPT || fail "round $round parted a pair"
remember paid stored.paid
expect stored.bought == \$paid
SCRIPT
done

echo "expect stored.paid > 0" | "$drive" --data "$scratch/data" --scene Empty - || fail "nothing was ever saved"
! compgen -G "$scratch/data/*damaged*" || fail "a kill damaged the file"
