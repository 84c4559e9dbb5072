#!/usr/bin/env bash
# Times facturation on generated days of 10 000, 100 000 and 1 000 000 customers, and the floor
# beside it: a program that reads the same sales file and writes the same console and invoice
# bytes in the same write calls, with no parsing and no formatting (plancher.cpp).
#
#   bench/mesurer.sh [PROGRAMME...]
#
# PROGRAMME is a built facturation (built first when it is in a CMake build folder); without it,
# build-bench/facturation. The tools (generer, plancher) are those of build-bench/, configured
# with the preset bench and built if needed, unless OUTILS names their folder. With several
# programs (say a build from before a change and one from after), each is checked to write the
# same bytes as the first and they are all timed in every repetition.
#
# Environment: TAILLES (customer counts, default "10000 100000 1000000"), REPETITIONS (runs of
# each, default 3; the best is kept), TRAVAIL (work folder, default /tmp/facturation-bench; the
# 1 000 000 customer day needs about 4.5 GB there), OUTILS (the folder of generer and plancher,
# default build-bench/bench), STRACE_MAX (the largest day on which the write calls are checked
# against strace, default 10000; 0: never).
#
# Each run: the date typed, "n" to the repeat question, Enter at the pause; the console goes to
# /dev/null and the invoice file to disk. The programs and the floor run one after the other in
# each repetition, so a busy machine slows them alike.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
tailles="${TAILLES:-10000 100000 1000000}"
repetitions="${REPETITIONS:-3}"
travail="${TRAVAIL:-/tmp/facturation-bench}"
strace_max="${STRACE_MAX:-10000}"
date_ventes="06-03-12"

banc="$racine/build-bench"
programmes=()
for p in "$@"; do
  programmes+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")")
done
[ $# -ge 1 ] || programmes=("$banc/facturation")
# The tools come from the preset bench's build, configured and built here when they are not
# given; a program in a CMake build folder is built first.
if [ -z "${OUTILS:-}" ] || [ $# -eq 0 ]; then
  [ -f "$banc/CMakeCache.txt" ] || (cd "$racine" && cmake --preset bench >/dev/null)
  if ! journal=$(cmake --build "$banc" --target facturation generer plancher 2>&1); then
    echo "$journal" >&2
    exit 1
  fi
fi
for p in "${programmes[@]}"; do
  if [ -f "$(dirname "$p")/CMakeCache.txt" ] &&
    ! journal=$(cmake --build "$(dirname "$p")" --target facturation 2>&1); then
    echo "$journal" >&2
    exit 1
  fi
done
outils="${OUTILS:-$banc/bench}"
generer="$outils/generer"
plancher="$outils/plancher"
for outil in "${programmes[@]}" "$generer" "$plancher"; do
  [ -x "$outil" ] || { echo "mesurer: $outil is missing" >&2; exit 1; }
done
if [ ! -x /usr/bin/time ]; then
  echo "mesurer: /usr/bin/time is missing (Debian: apt-get install time)" >&2
  exit 1
fi

# Runs a command in the current folder with the keyboard answers on its standard input and its
# standard output in /dev/null; sets mur (wall seconds), cpu (user + system seconds) and rss
# (peak resident KiB).
chronometrer() {
  local debut fin u s
  debut=$EPOCHREALTIME
  /usr/bin/time -f '%U %S %M' -o temps.txt "$@" <clavier.txt >/dev/null
  fin=$EPOCHREALTIME
  mur=$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.3f", f - d }')
  read -r u s rss <temps.txt
  cpu=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
}

# The lengths of a traced program's write calls on one file descriptor, one a line.
ecritures() {
  awk -v fd="$2" '$2 ~ "^write\\(" fd "," { print $NF }' "$1"
}

# Checks that a program writes the reference bytes, and in the floor's write calls when traced.
verifier() {
  local programme=$1 n=$2 fd_facture
  rm -f "$facture"
  "$programme" <clavier.txt >console-essai.txt
  if ! cmp -s console-essai.txt console.txt || ! cmp -s "$facture" facture-reference.txt; then
    echo "mesurer: $programme does not write the same bytes as ${programmes[0]} at $n" >&2
    exit 1
  fi
  rm -f console-essai.txt "$facture"
  if [ "$n" -le "$strace_max" ] && command -v strace >/dev/null; then
    strace -f -qq -e trace=openat,write -s0 -o trace.txt "$programme" <clavier.txt >/dev/null
    fd_facture=$(awk '$2 ~ /^openat\(/ && /Facture/ { print $NF }' trace.txt | head -1)
    if ! cmp -s <(ecritures trace.txt 1) <("$plancher" lister limites-console.bin) ||
      ! cmp -s <(ecritures trace.txt "$fd_facture") <("$plancher" lister limites-facture.bin); then
      echo "mesurer: the floor's write calls differ from those of $programme at $n" >&2
      exit 1
    fi
    rm -f trace.txt "$facture"
  fi
}

min() { printf '%s\n' "$@" | sort -g | head -1; }
max() { printf '%s\n' "$@" | sort -g | tail -1; }

lignes=()
verdicts=()
declare -A mur_best rss_best ratio_best

for n in $tailles; do
  dossier="$travail/$n"
  mkdir -p "$dossier"
  cd "$dossier"
  printf '%s\nn\n\n' "$date_ventes" >clavier.txt
  ventes="vente$date_ventes.txt"
  facture="Facture$date_ventes.txt"
  "$generer" "$n" "$date_ventes" >"$ventes"

  # The bytes and the write calls that the floor replays, taken from one run of the first
  # program; every program must write them.
  rm -f "$facture"
  "${programmes[0]}" <clavier.txt >console.txt
  mv "$facture" facture-reference.txt
  "$plancher" decouper console.txt limites-console.bin
  "$plancher" decouper facture-reference.txt limites-facture.bin
  for programme in "${programmes[@]}"; do
    verifier "$programme" "$n"
  done

  declare -A murs=() cpus=() rsss=()
  murs_f=() cpus_f=()
  for ((r = 1; r <= repetitions; r++)); do
    for i in "${!programmes[@]}"; do
      rm -f "$facture"
      chronometrer "${programmes[$i]}"
      murs[$i]="${murs[$i]:-} $mur" cpus[$i]="${cpus[$i]:-} $cpu" rsss[$i]="${rsss[$i]:-} $rss"
    done
    rm -f "$facture" plancher-sortie.txt
    chronometrer "$plancher" rejouer "$ventes" console.txt limites-console.bin \
      facture-reference.txt limites-facture.bin plancher-sortie.txt
    murs_f+=("$mur") cpus_f+=("$cpu")
    if [ "$r" -eq 1 ] && ! cmp -s plancher-sortie.txt facture-reference.txt; then
      echo "mesurer: the floor did not write the invoice file again at $n" >&2
      exit 1
    fi
  done
  rm -f "$facture" plancher-sortie.txt

  octets=$(stat -c %s "$ventes")
  ecrits=$(stat -c %s facture-reference.txt)
  appels=$((($(stat -c %s limites-console.bin) + $(stat -c %s limites-facture.bin)) / 4))
  meilleur_f=$(min "${murs_f[@]}")
  # murs, cpus and rsss hold space-separated numbers, split on purpose below.
  for i in "${!programmes[@]}"; do
    meilleur_p=$(min ${murs[$i]})
    rss_max=$(max ${rsss[$i]})
    mur_best[$i,$n]=$meilleur_p
    rss_best[$i,$n]=$rss_max
    ratio_best[$i,$n]=$(awk -v p="$meilleur_p" -v f="$meilleur_f" 'BEGIN { printf "%.2f", p / f }')
    lignes+=("$(awk -v prog="$((i + 1))" -v n="$n" -v mo="$octets" -v so="$ecrits" \
      -v ap="$appels" -v p="$meilleur_p" -v f="$meilleur_f" -v rss="$rss_max" \
      -v pmax="$(max ${murs[$i]})" -v fmax="$(max "${murs_f[@]}")" \
      -v cp="$(min ${cpus[$i]})" -v cf="$(min "${cpus_f[@]}")" 'BEGIN {
        printf "| %d | %d | %.1f | %.1f | %d | %.3f (%.3f) | %.0f | %.1f | %.2f | %.3f (%.3f) | %.2f | %.2f | %.2f |",
          prog, n, mo / 1e6, so / 1e6, ap, p, pmax, n / p, mo / 1e6 / p, rss / 1024, f, fmax,
          p / f, cp, cf }')")
  done
  unset murs cpus rsss
done

echo
for i in "${!programmes[@]}"; do
  echo "program $((i + 1)): ${programmes[$i]}"
done
echo "$(nproc) cores; best wall time of $repetitions runs, worst in brackets; programs and floor alternate."
echo
echo "| program | customers | input MB | invoice file MB | write calls | wall s | customers/s | input MB/s | peak RSS MiB | floor wall s | ratio to floor | program CPU s | floor CPU s |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
printf '%s\n' "${lignes[@]}"
echo

# The targets, on the sizes that were run.
for i in "${!programmes[@]}"; do
  nom="program $((i + 1))"
  if [ -n "${mur_best[$i,100000]:-}" ] && [ -n "${mur_best[$i,1000000]:-}" ]; then
    verdicts+=("$(awk -v nom="$nom" -v a="${mur_best[$i,100000]}" -v b="${mur_best[$i,1000000]}" 'BEGIN {
      printf "%s: time linear: 1 000 000 / 100 000 = %.2f (at most 11): %s", nom, b / a, b / a <= 11 ? "met" : "NOT MET" }')")
  fi
  rss_toutes=()
  for n in $tailles; do
    rss_toutes+=("${rss_best[$i,$n]}")
  done
  verdicts+=("$(awk -v nom="$nom" -v lo="$(min "${rss_toutes[@]}")" -v hi="$(max "${rss_toutes[@]}")" 'BEGIN {
    ok = hi - lo <= 1024 && hi < 8192
    printf "%s: memory: peak RSS %.2f to %.2f MiB (same within 1 MiB, under 8 MiB): %s", nom, lo / 1024, hi / 1024, ok ? "met" : "NOT MET" }')")
  if [ -n "${ratio_best[$i,1000000]:-}" ]; then
    verdicts+=("$(awk -v nom="$nom" -v r="${ratio_best[$i,1000000]}" 'BEGIN {
      printf "%s: floor: 1 000 000 customers at %.2f times the floor (at most 1.5): %s", nom, r, r <= 1.5 ? "met" : "NOT MET" }')")
  fi
done
printf '%s\n' "${verdicts[@]}"
