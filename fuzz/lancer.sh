#!/usr/bin/env bash
# Builds the fuzz target (preset fuzz, clang++ with libFuzzer, ASan and UBSan) and fuzzes the
# report processing with it.
#
#   fuzz/lancer.sh [SECONDS] [libFuzzer options...]     SECONDS defaults to 60
#   DOSSIER=/tmp/build-fuzz fuzz/lancer.sh 1800         another build folder (default build-fuzz)
#
# The corpus grows in DOSSIER/corpus from run to run; the sales files of the golden cases and
# of exemples/ are taken as seeds at each run. A fault leaves its input in DOSSIER/artefacts/ and
# makes the script fail; replay it with: DOSSIER/fuzz/rapport_fuzz DOSSIER/artefacts/crash-...
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-60}"
shift $(($# > 0 ? 1 : 0))
dossier="$(realpath -m "${DOSSIER:-$racine/build-fuzz}")"

cd "$racine"
cmake --preset fuzz -B "$dossier" >/dev/null
cmake --build "$dossier" --target rapport_fuzz --parallel 2

corpus="$dossier/corpus"
graines="$dossier/graines"
artefacts="$dossier/artefacts"
rm -rf "$graines"
mkdir -p "$corpus" "$graines" "$artefacts"
shopt -s nullglob
for vente in tests/cas/*/vente*.txt exemples/vente*.txt; do
  # A sales file that is a folder is a case of its own, not a seed.
  [ -f "$vente" ] && cp "$vente" "$graines/$(basename "$(dirname "$vente")")-$(basename "$vente")"
done

# From the build folder: with -jobs, libFuzzer writes its logs (fuzz-N.log) in the current folder.
cd "$dossier"
"$dossier/fuzz/rapport_fuzz" "$corpus" "$graines" \
  -dict="$racine/fuzz/rapport.dict" \
  -max_total_time="$duree" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artefacts/" -print_final_stats=1 "$@"
