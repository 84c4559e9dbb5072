# Sourced by the benchmark scripts, with racine set to the project's root: the builds they time.
#
#   construire_banc CIBLE...     the targets of the preset bench's build (build-bench/),
#                                configured and built through the preset
#   construire_programme CHEMIN  a facturation in a CMake build folder is built first

banc="$racine/build-bench"

# The build's output is shown only when it fails.
construire_ou_sortir() {
  local journal
  if ! journal=$("$@" 2>&1); then
    echo "$journal" >&2
    exit 1
  fi
}

construire_banc() {
  # The presets are found in the current folder.
  (
    cd "$racine"
    [ -f "$banc/CMakeCache.txt" ] || construire_ou_sortir cmake --preset bench
    construire_ou_sortir cmake --build --preset bench --target "$@"
  )
}

construire_programme() {
  if [ -f "$(dirname "$1")/CMakeCache.txt" ]; then
    construire_ou_sortir cmake --build "$(dirname "$1")" --target facturation
  fi
}
