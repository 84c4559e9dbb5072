#!/usr/bin/env bash
# Tries the packages as the person who installs them would, on the example day:
#   cmake/essayer-paquets.sh PAQUET.deb [PAQUET.zip [INSTALLATEUR.exe]]
# The .deb is installed (dpkg -i, as root), the installed program is run from a scratch folder
# on the example day shipped in the package, through the dialogue and as an unattended report,
# then the package is removed (dpkg -r). The .zip,
# when given and when wine is there, is unpacked and its facturation.exe run in place, in the
# unpacked folder, as a double-click would. The installer, when given and when wine is there, is
# installed, installed again and uninstalled silently (below). Each run must write the example's
# invoice file byte for byte (CRLF line ends for the Windows program) and end with status 0; the
# example day's PDF (--pdf) from the Windows program must be the Linux program's, byte for byte.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 PAQUET.deb [PAQUET.zip [INSTALLATEUR.exe]]" >&2
  exit 2
fi
racine="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(realpath "$1")"
zip="${2:+$(realpath "$2")}"
exe="${3:+$(realpath "$3")}"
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
# Runs the installed program unattended (the rest of the arguments) in a new folder $1 of the
# work folder, holding the example day: it must end with status 0 and write nothing on standard
# error, as a scheduled end of day does on a clean day.
sans_dialogue() {
  local dossier="$travail/$1" statut=0
  shift
  mkdir "$dossier"
  cp "$travail/linux/vente06-03-12.txt" "$dossier/"
  (cd "$dossier" && timeout 300 facturation "$@" </dev/null >/dev/null \
    2>"$travail/erreurs.txt") || statut=$?
  if [ "$statut" != 0 ] || [ -s "$travail/erreurs.txt" ]; then
    echo "failed: facturation $* on the example day (status $statut):" >&2
    cat "$travail/erreurs.txt" >&2
    exit 1
  fi
}
sans_dialogue planifie 06-03-12
if ! cmp "$attendu" "$travail/planifie/Facture06-03-12.txt"; then
  echo "failed: the unattended report of the example day wrote another invoice file" >&2
  exit 1
fi
# The example day's PDF from the installed program, kept to compare with the Windows program's.
sans_dialogue pdf --pdf 06-03-12
if [ ! -s "$travail/pdf/Facture06-03-12.pdf" ]; then
  echo "failed: facturation --pdf on the example day made no PDF" >&2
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
  echo "== $zip $exe: wine is not installed, the Windows packages are not tried"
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
wine_zip=(env WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
essayer "${dossiers[0]}" "$travail/attendu-crlf.txt" "${wine_zip[@]}" wine facturation.exe
echo "== $zip: facturation.exe wrote the example's invoice file in its own folder"

# The Windows program's PDF of the example day is byte for byte the Linux program's.
statut=0
(cd "${dossiers[0]}" && timeout 300 "${wine_zip[@]}" wine facturation.exe --pdf 06-03-12 \
  </dev/null >/dev/null) || statut=$?
if [ "$statut" != 0 ] || ! cmp "$travail/pdf/Facture06-03-12.pdf" "${dossiers[0]}Facture06-03-12.pdf"
then
  echo "failed: facturation.exe --pdf (status $statut) did not make the Linux program's PDF" >&2
  exit 1
fi
echo "== $zip: facturation.exe --pdf made the Linux program's PDF, byte for byte"

if [ -z "$exe" ]; then
  exit 0
fi
# The installer, as a store's administrator would run it, silently: to a folder of the test's
# choosing (a space in its name), twice (the second time adding the program's folder to the
# PATH), then uninstalled. A prefix of its own, whose user's
# Documents (a link to HOME in a new prefix) is a scratch folder, never the caller's home; no
# menu entries made for the Linux desktop.
echo "== $exe: silent installation under Wine"
maison="$travail/maison"
mkdir "$maison"
vin=(env HOME="$maison" WINEPREFIX="$travail/wine-installateur" WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
programme="$travail/Programmes du magasin/facturation"
programme_windows="Z:${programme//\//\\}"
# /D= takes the rest of the command line as it is, unquoted: given as one argument, Wine would
# quote it for its space. In words, it is joined back with single spaces as typed.
read -ra dossier_choisi <<<"/D=$programme_windows"
installer() {
  "${vin[@]}" wine "$exe" /S "$@" "${dossier_choisi[@]}"
  "${vin[@]}" wineserver -w
}
chemin() {
  "${vin[@]}" wine reg query 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' \
    /v Path | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p'
}
"${vin[@]}" wineboot --init
chemin_avant="$(chemin)"
installer
if [ -z "$chemin_avant" ] || [ "$(chemin)" != "$chemin_avant" ]; then
  echo "failed: the PATH changed without the option (\"$chemin_avant\" before)" >&2
  exit 1
fi
for f in facturation.exe guide.txt LICENSE.txt vente06-03-12.txt Desinstaller.exe; do
  if [ ! -f "$programme/$f" ]; then
    echo "failed: the installer did not put $f in the chosen folder" >&2
    exit 1
  fi
done
utilisateur="$("${vin[@]}" wine cmd /c 'echo %USERNAME%' | tr -d '\r')"
c_utilisateur="$travail/wine-installateur/drive_c/users/$utilisateur"
documents="$(realpath "$c_utilisateur/Documents")"
if [ "${documents#"$maison"}" = "$documents" ]; then
  echo "failed: the prefix's Documents ($documents) is not in the test's HOME" >&2
  exit 1
fi
ventes="$documents/Facturation"
if ! cmp "$programme/vente06-03-12.txt" "$ventes/vente06-03-12.txt"; then
  echo "failed: the working folder Documents\\Facturation did not get the example day" >&2
  exit 1
fi
# The Start menu's shortcuts, read by an independent reader of the .lnk format.
menu="$c_utilisateur/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Facturation"
raccourci() {
  local lnk="$menu/$1.lnk" champ="$2" attendu="$3" lu
  if [ ! -f "$lnk" ]; then
    echo "failed: no shortcut $1 in the Start menu's folder Facturation" >&2
    exit 1
  fi
  lu="$(lnkinfo "$lnk" | sed -n "s/^[[:space:]]*$champ[[:space:]]*: //p")"
  if [ "${lu,,}" != "${attendu,,}" ]; then
    echo "failed: shortcut $1: $champ is \"$lu\", not \"$attendu\"" >&2
    exit 1
  fi
}
raccourci Facturation "Local path" "$programme_windows\\facturation.exe"
raccourci Facturation "Working directory" "C:\\users\\$utilisateur\\Documents\\Facturation"
raccourci Guide "Local path" "$programme_windows\\guide.txt"
raccourci Desinstaller "Local path" "$programme_windows\\Desinstaller.exe"
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\facturation'
if ! "${vin[@]}" wine reg query "$cle" /v UninstallString | tr -d '\r' |
  grep -qF "\"$programme_windows\\Desinstaller.exe\""; then
  echo "failed: the uninstaller is not listed in the installed programs" >&2
  exit 1
fi
# The installed program, started in the working folder as its shortcut starts it.
essayer "$ventes" "$travail/attendu-crlf.txt" "${vin[@]}" wine "$programme/facturation.exe"
echo "== $exe: installed program wrote the example's invoice file in Documents\\Facturation;" \
  "installed again over a changed sales file, with the PATH option"
printf 'changement du magasin\r\n' >>"$ventes/vente06-03-12.txt"
cp -p "$ventes/vente06-03-12.txt" "$travail/vente-changee.txt"
# The working folder's files as the store left them: its changed sales file, its invoice file.
dossier_intact() {
  if ! cmp "$travail/vente-changee.txt" "$ventes/vente06-03-12.txt" ||
    ! cmp "$travail/attendu-crlf.txt" "$ventes/Facture06-03-12.txt"; then
    echo "failed: $1 changed or removed the working folder's files" >&2
    exit 1
  fi
}
installer /CHEMIN
if [ "$(chemin)" != "$chemin_avant;$programme_windows" ]; then
  echo "failed: /CHEMIN did not add the program's folder to the PATH: $(chemin)" >&2
  exit 1
fi
dossier_intact "installing again"
echo "== $exe: silent uninstallation"
desinstaller() {
  "${vin[@]}" wine "$programme/Desinstaller.exe" /S
  "${vin[@]}" wineserver -w
}
desinstaller
if [ -e "$programme" ] || [ -e "$menu" ]; then
  echo "failed: the uninstaller left the program's folder or the Start menu's folder" >&2
  exit 1
fi
if "${vin[@]}" wine reg query "$cle" >/dev/null 2>&1; then
  echo "failed: the uninstaller left its entry in the installed programs" >&2
  exit 1
fi
if [ "$(chemin)" != "$chemin_avant" ]; then
  echo "failed: the uninstaller did not give the PATH back as it was: $(chemin)" >&2
  exit 1
fi
dossier_intact "the uninstaller"
# A working folder that holds the store's own days, not the example's, gets no example either.
mv "$ventes/vente06-03-12.txt" "$ventes/vente07-03-12.txt"
installer
if [ -e "$ventes/vente06-03-12.txt" ]; then
  echo "failed: the installer put the example day beside the store's sales file" >&2
  exit 1
fi
desinstaller
echo "== $exe: installed, installed again and uninstalled; the working folder kept its files" \
  "and got the example day only while it had no sales file"
