#!/usr/bin/env bash
# Builds the fuzz target (preset fuzz, clang++ with libFuzzer, ASan and UBSan) and fuzzes the
# report processing with it.
#
#   fuzz/lancer.sh [SECONDS] [libFuzzer options...]     SECONDS defaults to 60
#   DOSSIER=/tmp/build-fuzz fuzz/lancer.sh 1800         another build folder (default build-fuzz)
#   NEUF=1 fuzz/lancer.sh 60 -seed=20120306             from the seeds alone, as CI runs it
#
# The seeds are the sales files of fuzz/graines/ (those of the golden cases, and hostile ones).
# The corpus grows in DOSSIER/corpus from run to run; NEUF=1 empties it first, so that a run with
# a fixed -seed starts where any other such run starts and a fault it finds can be found again.
# A fault leaves its input in DOSSIER/artefacts/ and makes the script fail; replay it with:
# DOSSIER/fuzz/rapport_fuzz DOSSIER/artefacts/crash-...
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-60}"
shift $(($# > 0 ? 1 : 0))
dossier="$(realpath -m "${DOSSIER:-$racine/build-fuzz}")"

cd "$racine"
cmake --preset fuzz -B "$dossier" >/dev/null
cmake --build "$dossier" --target rapport_fuzz --parallel 2

corpus="$dossier/corpus"
artefacts="$dossier/artefacts"
if [ -n "${NEUF:-}" ]; then
  rm -rf "$corpus"
fi
mkdir -p "$corpus" "$artefacts"

# From the build folder: with -jobs, libFuzzer writes its logs (fuzz-N.log) in the current folder.
cd "$dossier"
"$dossier/fuzz/rapport_fuzz" "$corpus" "$racine/fuzz/graines" \
  -dict="$racine/fuzz/rapport.dict" \
  -max_total_time="$duree" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artefacts/" -print_final_stats=1 "$@"
