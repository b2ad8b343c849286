"""The map-zoom category: short clips that fly from the whole world down to one country, drawn
frame by frame with cairo from Natural Earth's shapes and encoded by ffmpeg twice from the same
frames: Ogg Theora (`XX.ogv`, the clip the questions name) and, for browsers, which do not play
Theora, WebM VP9 (`XX.webm` beside it).

The map is a plate carrée whose horizontal scale shrinks towards the country's latitude as the
view closes in, so the world starts whole and the country ends in its true shape. The zoom is
exponential in scale, and the centre moves so that the country stays in sight all the way.
"""

import math
from pathlib import Path

import cairo

from media_tools import progress, run
from questions import VIDEO, category, country_question

WIDTH, HEIGHT = 320, 180
FPS = 20
ZOOM_FRAMES, HOLD_FRAMES = 40, 10  # 2 s of flight, then half a second on the country
START_HEIGHT = 190.0  # degrees of latitude in view at the start: the whole world
MARGIN = 1.4  # the final view is this many times the country's extent
MIN_END_HEIGHT = 5.0  # degrees, so that a small country keeps some neighbours in view

OCEAN = (0.16, 0.43, 0.59)
LAND = (0.91, 0.85, 0.65)
BORDER = (0.42, 0.44, 0.36)
TARGET = (0.91, 0.44, 0.32)
TARGET_EDGE = (0.55, 0.15, 0.08)

THEORA = ["-c:v", "libtheora", "-q:v", "6"]
# VP9 in constant-quality mode on one thread (so that a run remakes the same bytes): at this
# quality a map zoom takes about half the Theora clip's bytes and comes out cleaner.
VP9 = ["-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "32", "-deadline", "good", "-cpu-used", "1"]
VP9 += ["-row-mt", "0", "-threads", "1"]

# Point-dropping tolerances in degrees; each frame uses the coarsest that is finer than a pixel.
LEVELS = [0.0, 0.02, 0.08, 0.3, 1.0]

# The countries that get a clip: large and small, on every continent, the 180th meridian
# included (Russia, New Zealand).
ZOOM_COUNTRIES = [
    "MX", "BR", "AR", "CA", "IS", "GB", "IT", "ES", "MA", "TD",
    "ZA", "KE", "TR", "KZ", "MN", "IN", "NP", "TH", "JP", "NZ", "AU", "RU",
]  # fmt: skip


def _decimate(ring, tol):
    if tol == 0:
        return ring
    out = [ring[0]]
    for p in ring[1:]:
        if abs(p[0] - out[-1][0]) > tol or abs(p[1] - out[-1][1]) > tol:
            out.append(p)
    return out if len(out) >= 3 else []


class WorldDrawing:
    """The world's shapes at several levels of detail, drawn into views."""

    def __init__(self, world):
        self.parts = []  # (country NAME, Polygon, [rings per level])
        for name, polygons in world.items():
            for poly in polygons:
                levels = [[_decimate(r, t) for r in poly.rings] for t in LEVELS]
                self.parts.append((name, poly, levels))

    def draw(self, ctx, target, lon_c, lat_c, height, kx):
        s = HEIGHT / height  # pixels per degree of latitude
        level = max(i for i, t in enumerate(LEVELS) if t <= 0.7 / s)
        half_w = WIDTH / 2 / (s * kx) + 1
        half_h = HEIGHT / 2 / s + 1
        ctx.set_source_rgb(*OCEAN)
        ctx.paint()
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        # Neighbours first, the country on top so its outline is whole.
        for is_target in (False, True):
            for name, poly, rings_by_level in self.parts:
                if (name == target) != is_target:
                    continue
                x0, y0, x1, y1 = poly.bbox
                shift = 360.0 * round((lon_c - (x0 + x1) / 2) / 360.0)
                if x1 + shift < lon_c - half_w or x0 + shift > lon_c + half_w:
                    continue
                if y1 < lat_c - half_h or y0 > lat_c + half_h:
                    continue
                drawn = False
                for ring in rings_by_level[level]:
                    if not ring:
                        continue
                    drawn = True
                    for i, (lon, lat) in enumerate(ring):
                        x = WIDTH / 2 + (lon + shift - lon_c) * kx * s
                        y = HEIGHT / 2 - (lat - lat_c) * s
                        (ctx.move_to if i == 0 else ctx.line_to)(x, y)
                    ctx.close_path()
                if not drawn:
                    continue
                ctx.set_source_rgb(*(TARGET if is_target else LAND))
                ctx.fill_preserve()
                ctx.set_source_rgb(*(TARGET_EDGE if is_target else BORDER))
                ctx.set_line_width(1.0 if is_target else 0.5)
                ctx.stroke()


def _target_view(polygons):
    """Centre and latitude height of the final view: the country's main parts (those of at
    least a fiftieth of the largest part's area), taken on the largest part's side of the 180th
    meridian."""
    largest = max(polygons, key=lambda p: p.area())
    mid = (largest.bbox[0] + largest.bbox[2]) / 2
    boxes = []
    for p in polygons:
        if p.area() < largest.area() / 50:
            continue
        shift = 360.0 * round((mid - (p.bbox[0] + p.bbox[2]) / 2) / 360.0)
        boxes.append((p.bbox[0] + shift, p.bbox[1], p.bbox[2] + shift, p.bbox[3]))
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[2] for b in boxes)
    y1 = max(b[3] for b in boxes)
    lon_c, lat_c = (x0 + x1) / 2, (y0 + y1) / 2
    kx = math.cos(math.radians(lat_c))
    height = max(y1 - y0, (x1 - x0) * kx * HEIGHT / WIDTH) * MARGIN
    return lon_c, lat_c, max(height, MIN_END_HEIGHT), kx


def _frames(drawing, target, polygons, frame_dir: Path):
    lon1, lat1, h1, kx1 = _target_view(polygons)
    lon0, lat0, h0 = lon1, 10.0, START_HEIGHT  # the world, turned to the country's longitude
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(surface)
    for f in range(ZOOM_FRAMES + HOLD_FRAMES):
        t = min(f / (ZOOM_FRAMES - 1), 1.0)
        e = t * t * (3 - 2 * t)
        h = h0 * (h1 / h0) ** e
        # Closing in on the country as on a fixed point: the centre's distance to the
        # country's centre shrinks with the view.
        w = (h / h0 - h1 / h0) / (1 - h1 / h0)
        lat_c = lat1 + (lat0 - lat1) * w
        kx = 1 + (kx1 - 1) * e
        drawing.draw(ctx, target, lon0, lat_c, h, kx)
        surface.write_to_png(str(frame_dir / f"{f:03d}.png"))


def _encode(frame_dir: Path, codec, out: Path):
    run(
        ["ffmpeg", "-y", "-loglevel", "error", "-framerate", str(FPS)]
        + ["-i", str(frame_dir / "%03d.png"), "-an"]
        + codec
        + ["-pix_fmt", "yuv420p", "-map_metadata", "-1", "-fflags", "+bitexact"]
        + ["-flags:v", "+bitexact", str(out)]
    )


def _frames_kept(clip: Path):
    """How many frames the Theora clip shows before it ends. libtheora writes a frame equal to
    the one before as an empty packet, and Ogg leaves those out, so a clip whose last frames
    repeat the held country ends at the last frame that was written (2 to 2.5 s)."""
    probe = ["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0"]
    return round(float(run(probe + [str(clip)]).stdout) * FPS)


def map_zoom(countries, world, content: Path, media_rel: str, work: Path):
    out_dir = content / media_rel
    out_dir.mkdir(parents=True, exist_ok=True)
    drawing = WorldDrawing(world)
    by_code = {c.code: c for c in countries}
    names = [c.name for c in countries]
    questions = []
    for code in ZOOM_COUNTRIES:
        c = by_code[code]
        map_name = c.map_name
        frame_dir = work / f"zoom-{code}"
        frame_dir.mkdir(parents=True, exist_ok=True)
        _frames(drawing, map_name, world[map_name], frame_dir)
        name = f"{code.lower()}.ogv"
        clip = out_dir / name
        _encode(frame_dir, THEORA, clip)
        # The web clip shows the same frames for as long, so both end alike.
        _encode(frame_dir, VP9 + ["-frames:v", str(_frames_kept(clip))], clip.with_suffix(".webm"))
        progress(f"  map zoom: {c.name}")
        questions.append(
            country_question(
                "Which country does the map zoom in on?",
                VIDEO,
                c,
                names,
                f"zoom:{code}",
                video=f"{media_rel}/{name}",
            )
        )
    progress(f"  map zoom: {len(questions)} clips in {media_rel}")
    return category("Map Zoom", questions)
