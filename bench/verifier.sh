#!/usr/bin/env bash
# Times the sales file checker (facturation --verifier) beside a report of the same day, and on
# inputs made to find anything slower than linear.
#
#   bench/verifier.sh [PROGRAMME]
#
# PROGRAMME is a built facturation (default build-bench/facturation; built first when it is in a
# CMake build folder). generer is that of build-bench/ (the preset bench) unless OUTILS names its
# folder. Environment: TAILLES (customer counts, default "100000 1000000"), REPETITIONS (runs of
# each, default 3; the best is kept), TRAVAIL (work folder, default
# /tmp/facturation-bench-verifier; the 1 000 000 customer day needs about 2 GB there).
#
# For each size N:
#   report      the dialogue on the day of N customers (date, "n", Enter; console to /dev/null,
#               invoice file on disk), as bench/mesurer.sh times it;
#   verifier    --verifier on the same day (output to /dev/null);
#   one line    --verifier on the same day written on one line (one layout warning);
#   warnings    --verifier on the same day with every status in capitals (one warning per
#               VIP or member customer, each located);
#   long word   --verifier on the same day whose first name is a word of 160 bytes per customer.
# Linear means: the largest size costs at most 11 times the smaller one (ten times the input).
set -euo pipefail

racine="$(cd "$(dirname "$0")/.." && pwd)"
tailles="${TAILLES:-100000 1000000}"
repetitions="${REPETITIONS:-3}"
travail="${TRAVAIL:-/tmp/facturation-bench-verifier}"
date_ventes="06-03-12"

source "$racine/bench/construire.sh"
programme="$banc/facturation"
if [ $# -ge 1 ]; then
  programme="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fi
# generer comes from the preset bench's build unless OUTILS names its folder.
if [ -z "${OUTILS:-}" ] || [ $# -eq 0 ]; then
  construire_banc facturation generer
fi
construire_programme "$programme"
generer="${OUTILS:-$banc/bench}/generer"
for outil in "$programme" "$generer" /usr/bin/time; do
  [ -x "$outil" ] || { echo "verifier.sh: $outil is missing" >&2; exit 1; }
done

# Best wall time (s) and its peak RSS (MiB) of a command over the repetitions; the command's
# standard input is $entree, its output goes to /dev/null.
chronometrer() {
  local meilleur="" rss="" mur m
  for ((r = 1; r <= repetitions; r++)); do
    rm -f "Facture$date_ventes.txt"
    /usr/bin/time -f '%e %M' -o temps.txt "$@" <"$entree" >/dev/null || true
    read -r mur m < <(tail -1 temps.txt)
    if [ -z "$meilleur" ] || awk -v a="$mur" -v b="$meilleur" 'BEGIN { exit !(a < b) }'; then
      meilleur=$mur rss=$m
    fi
  done
  rm -f "Facture$date_ventes.txt"
  echo "$meilleur $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
}

declare -A temps
lignes=()
for n in $tailles; do
  dossier="$travail/$n"
  mkdir -p "$dossier"
  cd "$dossier"
  ventes="vente$date_ventes.txt"
  "$generer" "$n" "$date_ventes" >"$ventes"
  # The header on its line, everything else on a second one.
  { head -1 "$ventes"; tail -n +2 "$ventes" | tr '\n' ' '; echo; } >une-ligne.txt
  sed -e 's/ vip / VIP /; s/ membre / Membre /' "$ventes" >majuscules.txt
  # The first customer's first name becomes a word of 160 bytes per customer.
  read -r numero _ nom statut nombre < <(sed -n 2p "$ventes")
  { head -1 "$ventes"; printf '%s ' "$numero"; head -c $((160 * n)) /dev/zero | tr '\0' x
    printf ' %s %s %s\n' "$nom" "$statut" "$nombre"; tail -n +3 "$ventes"; } >mot-long.txt
  printf '%s\nn\n\n' "$date_ventes" >clavier.txt
  entree=clavier.txt
  read -r t_r m_r < <(chronometrer "$programme")
  entree=/dev/null
  read -r t_v m_v < <(chronometrer "$programme" --verifier "$ventes")
  read -r t_l m_l < <(chronometrer "$programme" --verifier une-ligne.txt)
  read -r t_a m_a < <(chronometrer "$programme" --verifier majuscules.txt)
  read -r t_m m_m < <(chronometrer "$programme" --verifier mot-long.txt)
  avertissements=$("$programme" --verifier majuscules.txt | tail -1 || true)
  temps[$n]="$t_r $t_v $t_l $t_a $t_m"
  lignes+=("| $n | $(awk -v o="$(stat -c %s "$ventes")" 'BEGIN { printf "%.1f", o / 1e6 }') | $t_r | $t_v ($m_v MiB) | $t_l ($m_l MiB) | $t_a ($m_a MiB) | $t_m ($m_m MiB) | $(awk -v r="$t_r" -v v="$t_v" 'BEGIN { printf "%.2f", v / r }') |")
  echo "$n: ${avertissements#*: }" >&2
  rm -f "$ventes" une-ligne.txt majuscules.txt mot-long.txt
done

echo
echo "program: $programme; $(nproc) cores; best wall time of $repetitions runs (peak RSS)."
echo
echo "| customers | input MB | report s | --verifier s | one line s | warnings s | long word s | verifier / report |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
printf '%s\n' "${lignes[@]}"
echo
set -- $tailles
if [ $# -ge 2 ]; then
  petit=$1 grand=${!#}
  read -r -a a <<<"${temps[$petit]}"
  read -r -a b <<<"${temps[$grand]}"
  noms=(report --verifier "one line" warnings "long word")
  for i in 1 2 3 4; do
    awk -v nom="${noms[$i]}" -v a="${a[$i]}" -v b="${b[$i]}" -v p="$petit" -v g="$grand" 'BEGIN {
      r = a > 0 ? b / a : 0
      printf "%s: %d / %d = %.2f (at most 11): %s\n", nom, g, p, r, r <= 11 ? "met" : "NOT MET" }'
  done
fi
awk -v r="${b[0]:-${a[0]}}" -v v="${b[1]:-${a[1]}}" 'BEGIN {
  printf "--verifier at %.2f times the report on the largest day (at most 1): %s\n", v / r, v <= r ? "met" : "NOT MET" }'
