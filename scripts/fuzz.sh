#!/usr/bin/env bash
# fuzz.sh SECONDS [NAME...]: runs the named fuzzers (all, by default), as many at once as there are cores, each until
# more than SECONDS have passed, as libFuzzer counts them in whole seconds.
source "$(dirname "$0")/common.sh"

export seconds=$1
shift
names=("$@")
((${#names[@]})) || mapfile -t names < <(ls "$ROOT/fuzz/corpus")

run_fuzzer() {
    local name=$1 work=build/fuzz/runs/$1
    mkdir -p "$work/corpus"
    if "build/fuzz/bin/${name}Fuzzer" "$work/corpus" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=25 \
        -artifact_prefix="$work/" >"$work/log" 2>&1; then
        # libFuzzer's last line: Done RUNS runs in SECONDS second(s)
        local runs took corpus
        read -r _ runs _ _ took _ < <(tail -n 1 "$work/log")
        corpus=$(grep -o 'corp: [0-9]*' "$work/log" | tail -n 1)
        echo "$name: $runs runs in $took s, ${corpus#corp: } inputs in its corpus"
    else
        tail -n 60 "$work/log"
        echo "Failed: $name. Mend the fault, then keep the input from $work/ in fuzz/corpus/$name/."
        return 1
    fi
}
export -f run_fuzzer

cd "$ROOT"
printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I {} bash -c 'run_fuzzer {}'
