#!/usr/bin/env bash
# A start that cannot work ends with one clear line and a status, never with a crash.
source "$(dirname "$0")/common.bash"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null

# ends STATUS WORDS COMMAND...: the command ends with that status and says the words on standard error.
ends() {
    local wanted=$1 words=$2 status=0
    shift 2
    timeout 60 "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ $status = "$wanted" ] || fail "$* ended with $status: $(cat "$scratch/err")"
    grep -q -- "$words" "$scratch/err" || fail "$* did not say '$words' but: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$* wrote to standard output"
}

refused() {
    ends "$@" </dev/null
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "${*:3} said more than a line: $(cat "$scratch/err")"
}

refused 2 --fast "$game" --fast
for size in 1280 1280x 0x720 1280x720x2 99999x720; do refused 2 WxH "$game" --size $size; done
refused 2 old-promotion "$game" --url weather=http://127.0.0.1/
refused 1 display "$game"
refused 2 'Nowhere.*Empty' "$drive" --scene Nowhere -
refused 2 --clock "$drive" --clock tomorrow -
refused 2 absent.play "$drive" "$scratch/absent.play"

ends 2 '2: dance' "$drive" --scene Empty - <<<$'wait 1\ndance'
ends 1 'scene is "Empty"' "$drive" - <<<$'options --scene Empty\nexpect scene == Map'

# A copy of the driver finds its assets beside itself, where we can take some away.
without() {
    rm -rf "$scratch/assets"
    mkdir "$scratch/assets"
    cp -rL "$build/assets/content" "$build/assets/fonts" "$scratch/assets"
    ln -s "$build/assets/sounds" "$scratch/assets/sounds"
    rm "$scratch/assets/$1"
    refused 1 "$(basename "$1")" "$scratch/drovane-drive" -
}
cp "$drive" "$scratch"
without fonts/persian.ttf
without content/services.json

coproc first { "$drive" --data "$scratch/data" --scene Empty -; }
echo state >&"${first[1]}"
read -r <&"${first[0]}"
refused 1 'another game' "$drive" --data "$scratch/data" -
exec {first[1]}>&-
wait
"$drive" --data "$scratch/data" --scene Empty - </dev/null || fail "the folder stayed locked"
