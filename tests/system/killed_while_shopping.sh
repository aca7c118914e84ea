#!/usr/bin/env bash
# A game killed in the store or on the road starts again, and the store never keeps a payment without what it bought.
source "$(dirname "$0")/common.bash"

cat >"$scratch/player.play" <<'SCRIPT'
set HLXK-Coin 900000
set HLXK-TutorialShowed 1
set HLXK-PlayerCarsList Rex1000
set HLXK-Rex1000-OilValue 30.0
until button Name
type رضا
tap SignIn
until button Enter
wait 1
SCRIPT
# A repair, a pre-order, the electric bike, a rider, a horn, a track and a decoration.
cat >"$scratch/shopping.play" <<'SCRIPT'
until button Enter
tap Enter
until button Store
tap Store
until button RepairOil
tap RepairOil
until button Repairman0
tap Repairman0
wait 0.5
if button CloseRepair then tap CloseRepair
wait 0.5
tap TabShopCar
until button Bike1
tap Bike1
tap PreOrder
until button DialogOk
tap DialogOk
wait 0.5
tap TabShopCar
until button Bike5
tap Bike5
tap Next
tap Next
tap Next
tap Next
until button Worker
tap Worker
until button DialogOk
tap DialogOk
until button Buy
tap Buy
until button TakeItem
tap TakeItem
wait 0.5
tap TabDriver
until button Next
tap Next
until button Buy
tap Buy
until button TakeItem
tap TakeItem
until button TabHorns
tap TabHorns
until button TryHorn
tap Next
tap Buy
until button TakeItem
tap TakeItem
tap TabMusics
until button PlayAll
tap Next
tap Buy
until button TakeItem
tap TakeItem
tap TabDecorations
until button BuyBogir
tap BuyBogir
wait 1
SCRIPT

# The balance and all that money buys, one line of text for each state.
purse() {
    python3 -c '
import json, sys
for line in sys.stdin:
    stored = json.loads(line)["stored"]
    print(sorted((k, v) for k, v in stored.items()
                 if k in ("HLXK-Coin", "HLXK-PlayerCarsList", "HLXK-Rex1000-OilValue") or k.endswith("-Purchase")))'
}

"$drive" --data "$scratch/player" "$scratch/player.play" || fail "the player could not sign in"

# Every state that an unbroken visit passes through, and how long the visit takes.
cp -r "$scratch/player" "$scratch/whole"
start=$(date +%s%N)
awk '{print} {print "state"}' "$scratch/shopping.play" | "$drive" --data "$scratch/whole" - | purse >"$scratch/passed"
took=$((($(date +%s%N) - start) / 1000000))
[ "$(tail -1 "$scratch/passed")" != "$(head -1 "$scratch/passed")" ] || fail "the visit bought nothing"

# Dies SCRIPT_FILE MILLISECONDS ARGUMENTS...: the game plays the script and is killed that long after it started.
dies() {
    local script=$1 after=$2
    shift 2
    { echo state; cat "$script"; } | "$drive" "$@" - >"$scratch/first" &
    local game=$!
    until [ -s "$scratch/first" ]; do
        kill -0 $game 2>/dev/null || fail "the game did not start: $*"
        sleep 0.01
    done
    sleep "$(printf '0.%03d' "$after")"
    kill -KILL $game 2>/dev/null || true  # A quick visit may be over already.
    wait $game 2>/dev/null || true
}

echo 'ride 3000' >"$scratch/riding.play"
cp -r "$scratch/player" "$scratch/road"
RANDOM=7
for round in $(seq 24); do
    if ((round % 2)); then
        rm -rf "$scratch/store"
        cp -r "$scratch/player" "$scratch/store"
        data=$scratch/store
        dies "$scratch/shopping.play" $((RANDOM % (took > 1998 ? 999 : took / 2 + 1))) --data "$data"
    else
        data=$scratch/road
        dies "$scratch/riding.play" $((100 + RANDOM % 900)) --data "$data" --scene Map --seed $round
    fi
    printf 'state\nuntil scene == Menu within 60\n' | "$drive" --data "$data" - >"$scratch/after" ||
        fail "round $round did not start again"
    if ((round % 2)); then
        grep -qxF "$(purse <"$scratch/after")" "$scratch/passed" ||
            fail "round $round left a state that no visit passes through: $(purse <"$scratch/after")"
    fi
    ! compgen -G "$data/*damaged*" || fail "round $round damaged the file"
done
