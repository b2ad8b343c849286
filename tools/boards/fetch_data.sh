#!/usr/bin/env bash
# Fetches the boards tool's data into a cache folder outside git, without installing the
# packages or their dependencies:
#   world_map.gpkg   Natural Earth 10m v4.1.0, simplified, from Debian's qgis-common;
#   lakes/lakes.*    the lakes layer of the R package maps, from Debian's r-cran-maps.
# Usage: tools/boards/fetch_data.sh [CACHE_DIR]   (default: build/map-data)
# Prints the path of the GeoPackage on its last line.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${1:-$root/build/map-data}"
gpkg="$cache/world_map.gpkg"
lakes="$cache/lakes"
mkdir -p "$cache"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# apt-get download writes into the current folder; _apt cannot write into a private temp
# folder, so let the download run as the caller there.
download() {  # PACKAGE: unpacked into $work/PACKAGE
  (cd "$work" && apt-get download -o APT::Sandbox::User=root "$1" >&2)
  dpkg -x "$work/$1"_*.deb "$work/$1"
  ls "$work/$1"_*.deb | sed 's|.*/||' >>"$cache/SOURCE"
}

if [ ! -s "$gpkg" ]; then
  download qgis-common
  found="$(find "$work/qgis-common" -name world_map.gpkg | head -n 1)"
  if [ -z "$found" ]; then
    echo "fetch_data: world_map.gpkg not found in qgis-common" >&2
    exit 1
  fi
  cp "$found" "$gpkg.part"
  mv "$gpkg.part" "$gpkg"
fi

if [ ! -s "$lakes/lakes.G" ]; then
  download r-cran-maps
  found="$(find "$work/r-cran-maps" -path '*/mapdata/lakes.G' | head -n 1)"
  if [ -z "$found" ]; then
    echo "fetch_data: the lakes layer (mapdata/lakes.G) not found in r-cran-maps" >&2
    exit 1
  fi
  mkdir -p "$lakes.part"
  cp "$(dirname "$found")"/lakes.{L,G,N} "$lakes.part/"
  rm -rf "$lakes"
  mv "$lakes.part" "$lakes"
fi
echo "$gpkg"
