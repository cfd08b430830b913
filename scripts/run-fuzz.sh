#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each on its committed corpus for a
# minute (FUZZ_SECONDS), all at once. Non-zero on any finding; the crashing input is kept in
# build/fuzz/findings. Prints each target's executions per second.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
names=()
pids=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  # New inputs go to a working corpus in the build tree; the committed seeds are only read.
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/fuzz/$name" -seed=1 -max_total_time="$seconds" -rss_limit_mb=1536 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work" "$seeds" >"build/fuzz/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$name.log" | tail -1)
    echo "fuzz: $name clean, ${runs:-?} runs in ${seconds} s ($(( ${runs:-0} / seconds )) per second)"
  else
    echo "fuzz: $name FOUND A FAULT; see build/fuzz/$name.log and $findings/$name-*" >&2
    tail -40 "build/fuzz/$name.log" >&2
    status=1
  fi
done
exit $status
