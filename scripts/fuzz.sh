#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) and runs each on the
# seed corpus in fuzz/corpus/ for SECONDS seconds (default 20), all at once.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 3600 rtf_fuzz
# New inputs go to build-fuzz/corpus/TARGET, crashes to build-fuzz/crashes/; the seed corpus
# in the repository is only read. Exits non-zero when a target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
scripts/setup.sh --fuzz
dir=${QUOR_FUZZ_BUILD_DIR:-build-fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")_fuzz"); done
fi
mkdir -p "$dir/crashes"
pids=()
for t in "${targets[@]}"; do
  kind=${t%_fuzz}
  mkdir -p "$dir/corpus/$kind"
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 QT_QPA_PLATFORM=offscreen \
    "$dir/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix="$dir/crashes/$kind-" \
    "$dir/corpus/$kind" "fuzz/corpus/$kind" >"$dir/$kind.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/${targets[$i]%_fuzz}.log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed=1
    echo "${targets[$i]}: FAULT (see $dir/${targets[$i]%_fuzz}.log)"
    tail -n 40 "$dir/${targets[$i]%_fuzz}.log"
  fi
done
exit $failed
