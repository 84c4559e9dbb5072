#!/usr/bin/env bash
# Checks the PDF that `facturation --pdf` makes with readers that are not the program's own
# (Debian's qpdf and poppler-utils), on one day:
#   essayer-pdf.sh PROGRAMME TRAVAIL exemple|long|accents
# exemple: the shipped example day, 13 pages; long: an invoice of 80 article lines, spread over
# pages; accents: the same day typed in UTF-8, in Latin-1 and in plain ASCII.
# For every PDF made: qpdf --check passes; pdfinfo gives the page count and US Letter; Courier is
# used and not embedded; each page's text (pdftotext in fixed-pitch layout, at Courier's 6.6
# points a column) is that page's lines of the invoice file, with the foot "DATE ... page K de N";
# a second run gives the same bytes.
set -euo pipefail

if [ $# != 3 ]; then
  echo "usage: $0 PROGRAMME TRAVAIL exemple|long|accents" >&2
  exit 2
fi
programme="$1"
travail="$2"
racine="$(cd "$(dirname "$0")/../.." && pwd)"
date=06-03-12
for outil in qpdf pdfinfo pdftotext pdffonts iconv; do
  command -v "$outil" >/dev/null || { echo "failed: $outil is not installed (.ci/run)" >&2; exit 1; }
done
rm -rf "$travail"
mkdir -p "$travail"

echec() {
  echo "failed: $*" >&2
  exit 1
}

# Runs --pdf on the day in folder $1; the report must succeed (a checker's warning aside).
produire() {
  local dossier="$1" statut=0
  (cd "$dossier" && LC_ALL=C "$programme" --pdf "$date" >ecran.txt 2>erreurs.txt) || statut=$?
  [ "$statut" = 0 ] || echec "$dossier: status $statut: $(cat "$dossier/erreurs.txt")"
  ! grep -q ': erreur:' "$dossier/erreurs.txt" || echec "$dossier: $(cat "$dossier/erreurs.txt")"
  cmp -s "$dossier/ecran.txt" "$dossier/Facture$date.txt" ||
    echec "$dossier: standard output is not the invoice file"
}

# The lines of a text, trailing spaces and the blank lines at its end left out.
normaliser() {
  sed -e 's/[[:space:]]*$//' | sed -e ':a' -e '/^\n*$/{$d;N;ba' -e '}'
}

# Checks the PDF of folder $1 against its invoice file, read in encoding $2; $3 pages expected.
verifier() {
  local dossier="$1" encodage="$2" attendues="$3"
  local pdf="$dossier/Facture$date.pdf"
  [ -f "$pdf" ] || echec "$pdf was not made"
  qpdf --check "$pdf" >"$dossier/qpdf.txt" 2>&1 || echec "qpdf --check $pdf: $(cat "$dossier/qpdf.txt")"
  local info pages
  info="$(pdfinfo "$pdf")"
  pages="$(sed -n 's/^Pages: *//p' <<<"$info")"
  [ "$pages" = "$attendues" ] || echec "$pdf: $pages pages, $attendues expected"
  grep -q '^Page size: *612 x 792 pts' <<<"$info" || echec "$pdf is not US Letter: $info"
  grep -qE '^(CreationDate|ModDate):' <<<"$info" && echec "$pdf carries a date: $info"
  pdffonts "$pdf" | grep -qE '^Courier +Type 1 +WinAnsi +no ' ||
    echec "$pdf: not the standard Courier, unembedded: $(pdffonts "$pdf")"

  # The invoice file's pages: a form feed line ends one, and 56 lines fill one.
  rm -f "$dossier"/attendu-*.txt
  iconv -f "$encodage" -t UTF-8 "$dossier/Facture$date.txt" | awk -v d="$dossier" '
    function nouvelle() { if (f != "") close(f); k++; n = 0; f = d "/attendu-" k ".txt"; printf "" > f }
    BEGIN { nouvelle() }
    { sub(/\r$/, "") }
    $0 == "\f" { nouvelle(); next }
    { if (n == 56) nouvelle(); print > f; n++ }
    END { if (k != '"$attendues"') { print "the invoice file has " k " pages" > "/dev/stderr"; exit 1 } }' ||
    echec "$dossier: the invoice file does not have $attendues pages"

  local k texte corps pied
  for ((k = 1; k <= attendues; k++)); do
    # The text stands 45 points from the left edge, which pdftotext shows as 7 columns.
    texte="$(pdftotext -enc UTF-8 -layout -fixed 6.6 -f "$k" -l "$k" "$pdf" - | tr -d '\f' |
      normaliser)"
    if grep -qvE '^(       |$)' <<<"$texte"; then
      echec "$pdf page $k: text left of the margin:"$'\n'"$texte"
    fi
    texte="$(sed -e 's/^       //' <<<"$texte")"
    pied="$(tail -n 1 <<<"$texte")"
    corps="$(sed '$d' <<<"$texte" | normaliser)"
    if ! grep -qE "^$date +page $k de $attendues\$" <<<"$pied" ||
      [ "${#pied}" != 79 ]; then
      echec "$pdf page $k: foot \"$pied\""
    fi
    if [ "$corps" != "$(normaliser <"$dossier/attendu-$k.txt")" ]; then
      diff <(normaliser <"$dossier/attendu-$k.txt") <(printf '%s\n' "$corps") >&2 || true
      echec "$pdf page $k is not the invoice file's page $k"
    fi
  done

  # The same day again, later, gives the same bytes.
  cp "$pdf" "$dossier/premier.pdf"
  sleep 1
  produire "$dossier"
  cmp "$dossier/premier.pdf" "$pdf" || echec "$pdf: a second run made other bytes"
}

case "$3" in
exemple)
  mkdir "$travail/jour"
  cp "$racine/exemples/vente$date.txt" "$travail/jour/"
  produire "$travail/jour"
  verifier "$travail/jour" ASCII 13
  ;;
long)
  # One customer with 80 article lines between two small ones: the long invoice takes two
  # pages, and its 80 lines are all found there.
  mkdir "$travail/jour"
  {
    echo "Ventes du magasin pour le $date"
    echo "1001 Anne Avant membre 1"
    echo "  1000 bougie 1 1.00 n"
    echo "1002 Bruno Long vip 80"
    for ((i = 1; i <= 80; i++)); do
      printf '  %d article%d %d %d.25 n\n' $((2000 + i)) "$i" $((i % 9 + 1)) "$i"
    done
    echo "1003 Carole Apres regulier 1"
    echo "  3000 tasse 1 5.99 s"
  } >"$travail/jour/vente$date.txt"
  produire "$travail/jour"
  verifier "$travail/jour" ASCII 5
  lignes="$(pdftotext -layout -fixed 6.6 -f 2 -l 3 "$travail/jour/Facture$date.pdf" - | tr -d '\f' |
    grep -cE '^ +20[0-9][0-9] +article[0-9]+ ')"
  [ "$lignes" = 80 ] || echec "the long invoice shows $lignes article lines of 80"
  ;;
accents)
  # The Latin-1 golden day, the same day in UTF-8, and in ASCII with the accents taken off.
  latin1="$racine/tests/cas/latin1/vente$date.txt"
  mkdir "$travail/latin1" "$travail/utf8" "$travail/ascii"
  cp "$latin1" "$travail/latin1/"
  iconv -f LATIN1 -t UTF-8 "$latin1" >"$travail/utf8/vente$date.txt"
  sansAccents='s/[éèêë]/e/g; s/[àâ]/a/g; s/[ôö]/o/g; s/[îï]/i/g; s/[ûù]/u/g; s/ç/c/g; s/[ÉÈ]/E/g; s/À/A/g; s/Ç/C/g'
  sed -e "$sansAccents" "$travail/utf8/vente$date.txt" >"$travail/ascii/vente$date.txt"
  LC_ALL=C grep -q $'[\x80-\xff]' "$travail/ascii/vente$date.txt" &&
    echec "the ASCII day still has accents"
  for jour in latin1 utf8 ascii; do
    produire "$travail/$jour"
  done
  # Columns: the UTF-8 day's invoices, accents taken off, are the ASCII day's.
  sed -e "$sansAccents" "$travail/utf8/Facture$date.txt" | cmp - "$travail/ascii/Facture$date.txt" ||
    echec "the UTF-8 day's columns are not the ASCII day's"
  verifier "$travail/latin1" WINDOWS-1252 3
  verifier "$travail/utf8" UTF-8 3
  # Both encodings come to the same characters, so to the same PDF.
  cmp "$travail/latin1/Facture$date.pdf" "$travail/utf8/Facture$date.pdf" ||
    echec "the Latin-1 and UTF-8 days make different PDFs"
  for jour in latin1 utf8; do
    pdftotext -enc UTF-8 -layout "$travail/$jour/Facture$date.pdf" - | grep -q 'théière' ||
      echec "$jour: the PDF does not show théière"
  done
  ;;
*)
  echo "$0: unknown case $3" >&2
  exit 2
  ;;
esac
echo "$3: the PDF checks out"
