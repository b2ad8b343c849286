"""The world's country shapes from Natural Earth's world_map.gpkg (a GeoPackage: a SQLite file
whose geometries are a short header followed by standard WKB), as lists of rings of
(longitude, latitude) points."""

import sqlite3
import struct
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Polygon:
    rings: list  # outer ring first, then holes; each a list of (lon, lat)
    bbox: tuple  # (min lon, min lat, max lon, max lat) of the outer ring

    def area(self):
        """Area of the outer ring in square degrees (enough to rank a country's parts)."""
        ring = self.rings[0]
        s = 0.0
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            s += x0 * y1 - x1 * y0
        return abs(s) / 2


def _gpkg_wkb(blob):
    """Skips the GeoPackage header: magic, version, flags, srs id and the envelope."""
    if blob[:2] != b"GP":
        raise ValueError("not a GeoPackage geometry")
    flags = blob[3]
    envelope_doubles = {0: 0, 1: 4, 2: 6, 3: 6, 4: 8}[(flags >> 1) & 0x07]
    return blob[8 + 8 * envelope_doubles :]


class _WkbReader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def _take(self, fmt):
        values = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += struct.calcsize(fmt)
        return values

    def geometry(self):
        (order,) = self._take("B")
        e = "<" if order == 1 else ">"
        (kind,) = self._take(e + "I")
        kind %= 1000  # ISO WKB Z/M variants are not expected; plain 2D is read as is
        if kind == 3:
            return [self._polygon(e)]
        if kind == 6:
            (n,) = self._take(e + "I")
            return [p for _ in range(n) for p in self.geometry()]
        raise ValueError(f"unexpected WKB geometry type {kind}")

    def _polygon(self, e):
        (n_rings,) = self._take(e + "I")
        rings = []
        for _ in range(n_rings):
            (n,) = self._take(e + "I")
            flat = self._take(e + "d" * (2 * n))
            rings.append(list(zip(flat[0::2], flat[1::2])))
        xs = [p[0] for p in rings[0]]
        ys = [p[1] for p in rings[0]]
        return Polygon(rings, (min(xs), min(ys), max(xs), max(ys)))


def load_world(gpkg: Path):
    """{country NAME: [Polygon, ...]} for every country of the map."""
    db = sqlite3.connect(f"file:{gpkg}?mode=ro", uri=True)
    try:
        world = {}
        for name, blob in db.execute("SELECT NAME, geom FROM countries WHERE geom IS NOT NULL"):
            world.setdefault(name, []).extend(_WkbReader(_gpkg_wkb(blob)).geometry())
        return world
    finally:
        db.close()
