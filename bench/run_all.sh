#!/usr/bin/env bash
# Runs every benchmark at 10,000 and 50,000 employees on SQLite and on a throw-away
# PostgreSQL server, three times each, and prints the table of the README: for each figure
# the range of its milliseconds over the three runs, with the load average (1 minute) read
# before each run beside it. Figures from a busy machine are not quiet-machine figures: the
# load column says which they are. The benchmarks work on copies of data sets generated
# once per size (bench/README.md), so the first run of a size generates them.
#   bench/run_all.sh [build folder]        (build/ of the worktree when left out)
#   SIZES="10000" RUNS=1 bench/run_all.sh  fewer runs
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
SIZES=${SIZES:-10000 50000}
RUNS=${RUNS:-3}
BENCHES=(card_block_bench section_form_bench vacation_bench register_bench list_document_bench personal_card_bench backup_restore_bench)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

source "$ROOT/scripts/lib/postgres.sh"
trap stop_test_postgres EXIT
start_test_postgres >/dev/null

RAW=$(mktemp)
trap 'rm -f "$RAW"; stop_test_postgres' EXIT
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(free -g | awk '/Mem:/ {print $2}') GB"
for size in $SIZES; do
  for run in $(seq 1 "$RUNS"); do
    for bench in "${BENCHES[@]}"; do
      load=$(cut -d' ' -f1 /proc/loadavg)
      echo "== $bench $size run $run load $load" >&2
      started=$SECONDS
      "$BUILD/bench/$bench" "$size" 2>/dev/null | sed "s/^/$size\t$run\t$load\t$bench\t/" >>"$RAW" || true
      echo "   $((SECONDS - started)) s" >&2
    done
  done
done

# One row per figure: its line with the milliseconds of the runs as a range, the loads beside.
awk -F'\t' '
{
  line = $5; key = $1 "\t" $4 "\t" line
  gsub(/ [0-9]+(\.[0-9]+)? ms/, " # ms", key)
  # A ratio to the raw limit changes from run to run as the times do: its range is shown too.
  if (match(line, /ratio to raw: [0-9]+(\.[0-9]+)?/)) {
    r = substr(line, RSTART + 14, RLENGTH - 14) + 0
    sub(/ratio to raw: [0-9]+(\.[0-9]+)?/, "ratio to raw: #r", key)
  } else r = ""
  if (!(key in seen)) { seen[key] = 1; order[++count] = key; loads[key] = $3 } else loads[key] = loads[key] "/" $3
  i = 0; rest = line
  while (match(rest, / [0-9]+(\.[0-9]+)? ms/)) {
    v = substr(rest, RSTART + 1, RLENGTH - 4) + 0; i++
    k = key SUBSEP i
    if (!(k in lo) || v < lo[k]) lo[k] = v
    if (!(k in hi) || v > hi[k]) hi[k] = v
    rest = substr(rest, RSTART + RLENGTH)
  }
  fields[key] = i
  if (r != "") {
    if (!(key in rlo) || r < rlo[key]) rlo[key] = r
    if (!(key in rhi) || r > rhi[key]) rhi[key] = r
  }
}
END {
  for (j = 1; j <= count; j++) {
    key = order[j]; split(key, kk, "\t"); text = kk[3]
    for (i = 1; i <= fields[key]; i++) {
      k = key SUBSEP i
      range = (lo[k] == hi[k]) ? lo[k] : lo[k] "–" hi[k]
      sub(/ # ms/, " " range " ms", text)
    }
    if (key in rlo) sub(/#r/, (rlo[key] == rhi[key]) ? rlo[key] : rlo[key] "–" rhi[key], text)
    printf "%s\t%s\t%s\tload %s\n", kk[1], kk[2], text, loads[key]
  }
}' "$RAW"
