#!/usr/bin/env bash
# Times facturation on generated days of 100 000 and 1 000 000 customers against the block floor:
# a program that reads the same sales file once and writes as many console and invoice bytes in
# 64 KiB writes from one cache-hot buffer, with no parsing and no formatting (plancher.cpp).
# Each size is timed in memory (tmpfs) and on disk.
#
#   bench/mesurer.sh [PROGRAMME...]
#
# PROGRAMME is a built facturation (built first when it is in a CMake build folder); without it,
# build-bench/facturation. The tools (generer, plancher) are those of build-bench/, configured
# with the preset bench and built if needed, unless OUTILS names their folder. With several
# programs (say a build from before a change and one from after), each is checked to write the
# same bytes as the first and they are all timed in every repetition.
#
# Environment: TAILLES (customer counts, default "100000 1000000"), REPETITIONS (runs of each,
# default 3; the best is kept), MILIEUX (work folders, default "/dev/shm/facturation-bench
# /var/tmp/facturation-bench": tmpfs, then disk; the 1 000 000 customer day needs about 6 GB in
# each), OUTILS (the folder of generer and plancher, default build-bench/bench), STRACE_MAX (the
# largest day whose write calls are counted with strace, default 100000; 0: never).
#
# Each run is unattended, `facturation DATE` with nothing on standard input: the console goes to a
# file in the work folder, beside the invoice file, and standard error (the checker's warnings)
# to another. The programs and the floor run one after the
# other in each repetition, so a busy machine slows them alike.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
tailles="${TAILLES:-100000 1000000}"
repetitions="${REPETITIONS:-3}"
milieux="${MILIEUX:-/dev/shm/facturation-bench /var/tmp/facturation-bench}"
strace_max="${STRACE_MAX:-100000}"
date_ventes="06-03-12"

source "$racine/bench/construire.sh"
programmes=()
for p in "$@"; do
  programmes+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")")
done
[ $# -ge 1 ] || programmes=("$banc/facturation")
# The tools come from the preset bench's build unless OUTILS names their folder.
if [ -z "${OUTILS:-}" ] || [ $# -eq 0 ]; then
  construire_banc facturation generer plancher
fi
for p in "${programmes[@]}"; do
  construire_programme "$p"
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

# Runs a command in the current folder with nothing on its standard input, its standard output
# into the given file and its standard error into erreurs.txt; sets mur (wall seconds), cpu
# (user + system seconds) and rss (peak resident KiB).
chronometrer() {
  local sortie=$1 debut fin u s
  shift
  debut=$EPOCHREALTIME
  /usr/bin/time -f '%U %S %M' -o temps.txt "$@" </dev/null >"$sortie" 2>erreurs.txt
  fin=$EPOCHREALTIME
  mur=$(awk -v d="$debut" -v f="$fin" 'BEGIN { printf "%.3f", f - d }')
  read -r u s rss <temps.txt
  cpu=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
}

# The write calls of a program on its console and its invoice file, "console+file".
compter_ecritures() {
  local programme=$1 fd
  strace -f -qq -e trace=openat,write,writev -s0 -o trace.txt "$programme" "$date_ventes" \
    </dev/null >console-essai.txt 2>/dev/null
  fd=$(awk '$2 ~ /^openat\(/ && /Facture/ { print $NF }' trace.txt | head -1)
  awk -v fd="$fd" '
    $2 ~ /^writev?\(1,/ { c++ }
    $2 ~ "^writev?\\(" fd "," { f++ }
    END { printf "%d+%d", c, f }' trace.txt
  rm -f trace.txt console-essai.txt "$facture"
}

min() { printf '%s\n' "$@" | sort -g | head -1; }
max() { printf '%s\n' "$@" | sort -g | tail -1; }

lignes=()
verdicts=()
declare -A rss_vus ratio_1m

for milieu in $milieux; do
  for n in $tailles; do
    dossier="$milieu/$n"
    mkdir -p "$dossier"
    cd "$dossier"
    ventes="vente$date_ventes.txt"
    facture="Facture$date_ventes.txt"
    "$generer" "$n" "$date_ventes" >"$ventes"

    # The bytes that the floor writes, taken from one run of the first program; every program
    # must write them.
    rm -f "$facture"
    "${programmes[0]}" "$date_ventes" </dev/null >console.txt 2>erreurs.txt || true
    mv "$facture" facture-reference.txt
    appels=()
    for programme in "${programmes[@]}"; do
      rm -f "$facture"
      "$programme" "$date_ventes" </dev/null >console-essai.txt 2>erreurs.txt || true
      if ! cmp -s console-essai.txt console.txt || ! cmp -s "$facture" facture-reference.txt; then
        echo "mesurer: $programme does not write the same bytes as ${programmes[0]} at $n" >&2
        exit 1
      fi
      rm -f console-essai.txt "$facture"
      if [ "$n" -le "$strace_max" ] && command -v strace >/dev/null; then
        appels+=("$(compter_ecritures "$programme")")
      else
        appels+=("-")
      fi
    done

    declare -A murs=() cpus=() rsss=()
    murs_f=() cpus_f=()
    for ((r = 1; r <= repetitions; r++)); do
      for i in "${!programmes[@]}"; do
        rm -f "$facture" console-mesure.txt
        chronometrer console-mesure.txt "${programmes[$i]}" "$date_ventes"
        murs[$i]="${murs[$i]:-} $mur" cpus[$i]="${cpus[$i]:-} $cpu" rsss[$i]="${rsss[$i]:-} $rss"
      done
      rm -f "$facture" console-mesure.txt plancher-sortie.txt
      chronometrer console-mesure.txt "$plancher" "$ventes" console.txt \
        facture-reference.txt plancher-sortie.txt
      murs_f+=("$mur") cpus_f+=("$cpu")
      if [ "$r" -eq 1 ] && { [ "$(stat -c %s plancher-sortie.txt)" != "$(stat -c %s facture-reference.txt)" ] ||
        [ "$(stat -c %s console-mesure.txt)" != "$(stat -c %s console.txt)" ]; }; then
        echo "mesurer: the floor did not write as many bytes at $n" >&2
        exit 1
      fi
    done
    rm -f "$facture" console-mesure.txt plancher-sortie.txt

    octets=$(stat -c %s "$ventes")
    ecrits=$(stat -c %s facture-reference.txt)
    type=$(stat -f -c %T "$dossier")
    meilleur_f=$(min "${murs_f[@]}")
    # murs, cpus and rsss hold space-separated numbers, split on purpose below.
    for i in "${!programmes[@]}"; do
      meilleur_p=$(min ${murs[$i]})
      rss_max=$(max ${rsss[$i]})
      rss_vus[$i]="${rss_vus[$i]:-} $rss_max"
      ratio=$(awk -v p="$meilleur_p" -v f="$meilleur_f" 'BEGIN { printf "%.2f", p / f }')
      if [ "$n" = 1000000 ] && [ "$type" = tmpfs ]; then
        ratio_1m[$i]=$ratio
      fi
      lignes+=("$(awk -v prog="$((i + 1))" -v ty="$type" -v n="$n" -v mo="$octets" -v so="$ecrits" \
        -v ap="${appels[$i]}" -v p="$meilleur_p" -v f="$meilleur_f" -v rss="$rss_max" \
        -v pmax="$(max ${murs[$i]})" -v fmax="$(max "${murs_f[@]}")" -v r="$ratio" \
        -v cp="$(min ${cpus[$i]})" -v cf="$(min "${cpus_f[@]}")" 'BEGIN {
          printf "| %d | %s | %d | %.1f | %.1f | %s | %.3f (%.3f) | %.1f | %.3f (%.3f) | %s | %.2f | %.2f |",
            prog, ty, n, mo / 1e6, so / 1e6, ap, p, pmax, rss / 1024, f, fmax, r, cp, cf }')")
    done
    unset murs cpus rsss
    rm -f console.txt facture-reference.txt erreurs.txt "$ventes"
  done
done

echo
for i in "${!programmes[@]}"; do
  echo "program $((i + 1)): ${programmes[$i]}"
done
echo "$(nproc) cores; best wall time of $repetitions runs, worst in brackets; programs and floor alternate."
echo
echo "| program | file system | customers | input MB | invoice file MB | write calls (console+file) | wall s | peak RSS MiB | block floor wall s | ratio to floor | program CPU s | floor CPU s |"
echo "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
printf '%s\n' "${lignes[@]}"
echo

for i in "${!programmes[@]}"; do
  nom="program $((i + 1))"
  verdicts+=("$(awk -v nom="$nom" -v hi="$(max ${rss_vus[$i]})" 'BEGIN {
    printf "%s: memory: peak RSS at most %.2f MiB (under 8 MiB): %s", nom, hi / 1024, hi < 8192 ? "met" : "NOT MET" }')")
  if [ -n "${ratio_1m[$i]:-}" ]; then
    verdicts+=("$(awk -v nom="$nom" -v r="${ratio_1m[$i]}" 'BEGIN {
      printf "%s: 1 000 000 customers in memory at %.2f times the block floor (at most 2.0): %s", nom, r, r <= 2.0 ? "met" : "NOT MET" }')")
  fi
done
printf '%s\n' "${verdicts[@]}"
