#!/usr/bin/env bash
# Tries the packages as the person who installs them would, on the example day:
#   cmake/essayer-paquets.sh PAQUET.deb [PAQUET.zip]
# The .deb is installed (dpkg -i, as root), the installed program is run from a scratch folder
# on the example day shipped in the package, through the dialogue and as an unattended report,
# then the package is removed (dpkg -r). The .zip,
# when given and when wine is there, is unpacked and its facturation.exe run in place, in the
# unpacked folder, as a double-click would. Each run must write the example's invoice file byte
# for byte (CRLF line ends for the Windows program) and end with status 0; the example day's PDF
# (--pdf) from the Windows program must be the Linux program's, byte for byte.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PAQUET.deb [PAQUET.zip]" >&2
  exit 2
fi
racine="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(realpath "$1")"
zip="${2:+$(realpath "$2")}"
attendu="$racine/tests/cas/exemple/attendu/Facture06-03-12.txt"
# What the operator types: the example's date, no other report, Enter at the closing pause.
clavier=$'06-03-12\nn\n\n'

travail="$(mktemp -d)"
installe=0
nettoyer() {
  if [ "$installe" = 1 ]; then
    dpkg -r facturation >/dev/null || true
  fi
  rm -rf "$travail"
}
trap nettoyer EXIT

# Runs a program (the rest of the arguments) in folder $1 with the example's typing, and checks
# its exit status and the invoice file it leaves there against $2.
essayer() {
  local dossier="$1" facture_attendue="$2"
  shift 2
  local statut=0
  (cd "$dossier" && printf '%s' "$clavier" | timeout 300 "$@" >"$travail/ecran.txt") || statut=$?
  if [ "$statut" != 0 ]; then
    echo "failed: $* ended with status $statut" >&2
    exit 1
  fi
  if ! cmp "$facture_attendue" "$dossier/Facture06-03-12.txt"; then
    echo "failed: $* did not write the expected invoice file ($facture_attendue)" >&2
    exit 1
  fi
}

echo "== $deb: installation"
dpkg -i "$deb"
installe=1
exemple=/usr/share/doc/facturation/exemples/vente06-03-12.txt
mkdir "$travail/linux"
if [ -f "$exemple" ]; then
  cp "$exemple" "$travail/linux/"
else
  # A machine whose dpkg leaves out /usr/share/doc (some container images): from the package.
  dpkg-deb -x "$deb" "$travail/contenu"
  cp "$travail/contenu$exemple" "$travail/linux/"
fi
essayer "$travail/linux" "$attendu" facturation
# The form a scheduled end of day uses: the date as an argument, nothing typed, and nothing on
# standard error for a clean day.
mkdir "$travail/planifie"
cp "$travail/linux/vente06-03-12.txt" "$travail/planifie/"
statut=0
(cd "$travail/planifie" && timeout 300 facturation 06-03-12 </dev/null >/dev/null \
  2>"$travail/erreurs.txt") || statut=$?
if [ "$statut" != 0 ] || [ -s "$travail/erreurs.txt" ] ||
  ! cmp "$attendu" "$travail/planifie/Facture06-03-12.txt"; then
  echo "failed: the unattended report of the example day (status $statut):" >&2
  cat "$travail/erreurs.txt" >&2
  exit 1
fi
# The example day's PDF from the installed program, kept to compare with the Windows program's.
mkdir "$travail/pdf"
cp "$travail/linux/vente06-03-12.txt" "$travail/pdf/"
statut=0
(cd "$travail/pdf" && timeout 300 facturation --pdf 06-03-12 </dev/null >/dev/null \
  2>"$travail/erreurs.txt") || statut=$?
if [ "$statut" != 0 ] || [ -s "$travail/erreurs.txt" ] || [ ! -s "$travail/pdf/Facture06-03-12.pdf" ]
then
  echo "failed: facturation --pdf on the example day (status $statut):" >&2
  cat "$travail/erreurs.txt" >&2
  exit 1
fi
echo "== $deb: the installed program wrote the example's invoice file, in the dialogue and" \
  "unattended; removal"
dpkg -r facturation
installe=0
if [ -e /usr/bin/facturation ] || [ -e "$exemple" ]; then
  echo "failed: dpkg -r left the program or its documents behind" >&2
  exit 1
fi

if [ -z "$zip" ]; then
  exit 0
fi
if ! command -v wine >/dev/null; then
  echo "== $zip: wine is not installed, the Windows folder is not tried"
  exit 0
fi
echo "== $zip: run in place under Wine"
mkdir "$travail/windows"
(cd "$travail/windows" && cmake -E tar xf "$zip")
dossiers=("$travail"/windows/*/)
if [ ${#dossiers[@]} != 1 ] || [ ! -f "${dossiers[0]}facturation.exe" ]; then
  echo "failed: the .zip does not hold one folder with facturation.exe at its top" >&2
  exit 1
fi
# The Windows program ends its lines with CRLF.
perl -pe 's/\n/\r\n/' "$attendu" >"$travail/attendu-crlf.txt"
# A private Wine prefix, without the .NET and HTML engines a console program does not need.
essayer "${dossiers[0]}" "$travail/attendu-crlf.txt" env WINEPREFIX="$travail/wine" \
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine facturation.exe
echo "== $zip: facturation.exe wrote the example's invoice file in its own folder"

# The Windows program's PDF of the example day is byte for byte the Linux program's.
statut=0
(cd "${dossiers[0]}" && WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  timeout 300 wine facturation.exe --pdf 06-03-12 </dev/null >/dev/null) || statut=$?
if [ "$statut" != 0 ] || ! cmp "$travail/pdf/Facture06-03-12.pdf" "${dossiers[0]}Facture06-03-12.pdf"
then
  echo "failed: facturation.exe --pdf (status $statut) did not make the Linux program's PDF" >&2
  exit 1
fi
echo "== $zip: facturation.exe --pdf made the Linux program's PDF, byte for byte"
