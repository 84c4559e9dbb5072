#!/usr/bin/env bash
# Times facturation on generated days of 10 000, 100 000 and 1 000 000 customers, and the floor
# beside it: a program that reads the same sales file and writes the same console and invoice
# bytes in the same write calls, with no parsing and no formatting (plancher.cpp).
#
#   bench/mesurer.sh [PROGRAMME]
#
# PROGRAMME is the built program; its build folder must also hold bench/generer and
# bench/plancher (they are built there first when it is a CMake build folder). Without it:
# build/facturation, configured with the default preset if needed.
#
# Environment: TAILLES (customer counts, default "10000 100000 1000000"), REPETITIONS (runs of
# each, default 3; the best is kept), TRAVAIL (work folder, default /tmp/facturation-bench; the
# 1 000 000 customer day needs about 4.5 GB there), OUTILS (the folder of generer and plancher,
# default the program's build folder's bench/), STRACE_MAX (the largest day on which the
# write calls worked out for the floor are checked against strace, default 10000; 0: never).
#
# Each run: the date typed, "n" to the repeat question, Enter at the pause; the console goes to
# /dev/null and the invoice file to disk. The program and the floor run one after the other in
# each repetition, so a busy machine slows both alike.
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
tailles="${TAILLES:-10000 100000 1000000}"
repetitions="${REPETITIONS:-3}"
travail="${TRAVAIL:-/tmp/facturation-bench}"
strace_max="${STRACE_MAX:-10000}"
date_ventes="06-03-12"

if [ $# -ge 1 ]; then
  programme="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  construction="$(dirname "$programme")"
else
  construction="$racine/build"
  programme="$construction/facturation"
  if [ ! -f "$construction/CMakeCache.txt" ]; then
    (cd "$racine" && cmake --preset default >/dev/null)
  fi
fi
if [ -f "$construction/CMakeCache.txt" ]; then
  cmake --build "$construction" --target facturation generer plancher >/dev/null
fi
outils="${OUTILS:-$construction/bench}"
generer="$outils/generer"
plancher="$outils/plancher"
for outil in "$programme" "$generer" "$plancher"; do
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
  local debut fin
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

min() { printf '%s\n' "$@" | sort -g | head -1; }
max() { printf '%s\n' "$@" | sort -g | tail -1; }

declare -A mur_programme rss_programme
lignes=()
verdicts=()
rss_toutes=()

for n in $tailles; do
  dossier="$travail/$n"
  mkdir -p "$dossier"
  cd "$dossier"
  printf '%s\nn\n\n' "$date_ventes" >clavier.txt
  ventes="vente$date_ventes.txt"
  facture="Facture$date_ventes.txt"
  "$generer" "$n" "$date_ventes" >"$ventes"

  # The bytes and the write calls that the floor replays, taken from one run of the program.
  rm -f "$facture"
  "$programme" <clavier.txt >console.txt
  mv "$facture" facture-reference.txt
  "$plancher" decouper console.txt limites-console.bin
  "$plancher" decouper facture-reference.txt limites-facture.bin
  if [ "$n" -le "$strace_max" ] && command -v strace >/dev/null; then
    strace -f -qq -e trace=openat,write -s0 -o trace.txt "$programme" <clavier.txt >/dev/null
    fd_facture=$(awk '$2 ~ /^openat\(/ && /Facture/ { print $NF }' trace.txt | head -1)
    if ! cmp -s <(ecritures trace.txt 1) <("$plancher" lister limites-console.bin) ||
      ! cmp -s <(ecritures trace.txt "$fd_facture") <("$plancher" lister limites-facture.bin); then
      echo "mesurer: the floor's write calls differ from the program's (strace) at $n" >&2
      exit 1
    fi
    rm -f trace.txt
  fi

  murs_p=() murs_f=() cpus_p=() cpus_f=() rss_p=()
  for ((r = 1; r <= repetitions; r++)); do
    rm -f "$facture"
    chronometrer "$programme"
    murs_p+=("$mur") cpus_p+=("$cpu") rss_p+=("$rss")
    if [ "$r" -eq 1 ] && ! cmp -s "$facture" facture-reference.txt; then
      echo "mesurer: the invoice file differs between two runs at $n" >&2
      exit 1
    fi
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

  meilleur_p=$(min "${murs_p[@]}")
  meilleur_f=$(min "${murs_f[@]}")
  rss_max=$(max "${rss_p[@]}")
  mur_programme[$n]=$meilleur_p
  rss_programme[$n]=$rss_max
  rss_toutes+=("$rss_max")
  octets=$(stat -c %s "$ventes")
  ecrits=$(stat -c %s facture-reference.txt)
  appels=$(( ($(stat -c %s limites-console.bin) + $(stat -c %s limites-facture.bin)) / 4 ))
  lignes+=("$(awk -v n="$n" -v mo="$octets" -v so="$ecrits" -v ap="$appels" \
    -v p="$meilleur_p" -v f="$meilleur_f" -v rss="$rss_max" \
    -v pmax="$(max "${murs_p[@]}")" -v fmax="$(max "${murs_f[@]}")" \
    -v cp="$(min "${cpus_p[@]}")" -v cf="$(min "${cpus_f[@]}")" 'BEGIN {
      printf "| %d | %.1f | %.1f | %d | %.3f (%.3f) | %.0f | %.1f | %.2f | %.3f (%.3f) | %.2f | %.2f | %.2f |",
        n, mo / 1e6, so / 1e6, ap, p, pmax, n / p, mo / 1e6 / p, rss / 1024, f, fmax, p / f, cp, cf }')")
done

echo
echo "facturation: $programme"
echo "$(nproc) cores; best of $repetitions runs, worst in brackets; program and floor alternate."
echo
echo "| customers | input MB | invoice file MB | write calls | wall s | customers/s | input MB/s | peak RSS MiB | floor wall s | ratio to floor | program CPU s | floor CPU s |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
printf '%s\n' "${lignes[@]}"
echo

# The targets, on the sizes that were run.
if [ -n "${mur_programme[100000]:-}" ] && [ -n "${mur_programme[1000000]:-}" ]; then
  verdicts+=("$(awk -v a="${mur_programme[100000]}" -v b="${mur_programme[1000000]}" 'BEGIN {
    printf "time linear: 1 000 000 / 100 000 = %.2f (at most 11): %s", b / a, b / a <= 11 ? "met" : "NOT MET" }')")
fi
if [ ${#rss_toutes[@]} -gt 0 ]; then
  verdicts+=("$(awk -v lo="$(min "${rss_toutes[@]}")" -v hi="$(max "${rss_toutes[@]}")" 'BEGIN {
    ok = hi - lo <= 1024 && hi < 8192
    printf "memory: peak RSS %.2f to %.2f MiB (same within 1 MiB, under 8 MiB): %s", lo / 1024, hi / 1024, ok ? "met" : "NOT MET" }')")
fi
if [ -n "${mur_programme[1000000]:-}" ]; then
  ligne=$(printf '%s\n' "${lignes[@]}" | grep '^| 1000000 |')
  verdicts+=("$(echo "$ligne" | awk -F'|' '{ r = $11 + 0
    printf "floor: 1 000 000 customers at %.2f times the floor (at most 1.5): %s", r, r <= 1.5 ? "met" : "NOT MET" }')")
fi
printf '%s\n' "${verdicts[@]}"
