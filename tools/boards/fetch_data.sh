#!/usr/bin/env bash
# Fetches world_map.gpkg (Natural Earth 10m v4.1.0, simplified) from Debian's qgis-common
# package into a cache folder outside git, without installing the package or its dependencies.
# Usage: tools/boards/fetch_data.sh [CACHE_DIR]   (default: build/map-data)
# Prints the path of the GeoPackage on its last line.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${1:-$root/build/map-data}"
gpkg="$cache/world_map.gpkg"
if [ -s "$gpkg" ]; then
  echo "$gpkg"
  exit 0
fi

mkdir -p "$cache"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# apt-get download writes into the current folder; _apt cannot write into a private temp
# folder, so let the download run as the caller there.
(cd "$work" && apt-get download -o APT::Sandbox::User=root qgis-common >&2)
dpkg -x "$work"/qgis-common_*.deb "$work/x"
found="$(find "$work/x" -name world_map.gpkg | head -n 1)"
if [ -z "$found" ]; then
  echo "fetch_data: world_map.gpkg not found in qgis-common" >&2
  exit 1
fi
cp "$found" "$gpkg.part"
ls "$work"/qgis-common_*.deb | sed 's|.*/||' >"$cache/SOURCE"
mv "$gpkg.part" "$gpkg"
echo "$gpkg"
