#include "lakes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace boardtool {

namespace {
constexpr double kEarthKm = 6371.0;

std::vector<unsigned char> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read");
  return {std::istreambuf_iterator<char>(in), {}};
}

// Little-endian values at `at`, checked against the end of the file.
template <class T>
T at(const std::vector<unsigned char>& b, size_t offset, const std::string& file) {
  if (offset + sizeof(T) > b.size()) throw std::runtime_error(file + ": cut short");
  T v;
  std::memcpy(&v, b.data() + offset, sizeof(T));
  return v;
}

// The area of a ring of longitude/latitude degrees on the sphere, km².
double ringKm2(const std::vector<Point>& ring) {
  double s = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point a = ring[i], b = ring[(i + 1) % ring.size()];
    s += (b.x - a.x) * M_PI / 180 * (2 + std::sin(a.y * M_PI / 180) + std::sin(b.y * M_PI / 180));
  }
  return std::abs(s) * kEarthKm * kEarthKm / 2;
}

// "Great Lakes:Superior, Huron, Michigan" -> "Great Lakes"; "Lake Victoria:2" -> "Lake Victoria";
// "Rybinsk Res." -> "Rybinsk Reservoir".
std::string lakeName(const std::string& entry) {
  std::string name = entry.substr(0, entry.find(':'));
  if (name == "?" || name.empty()) return "an unnamed lake";
  if (const auto res = name.find("Res."); res != std::string::npos)
    name.replace(res, 4, "Reservoir");
  return name;
}

// The layer draws the Aral Sea as it was before it dried up; most of that is desert now.
bool leftAsLand(const std::string& name) {
  return name == "Aral Sea";
}
}  // namespace

std::vector<Lake> readLakes(const std::string& folder, double minKm2) {
  const std::string lFile = folder + "/lakes.L", gFile = folder + "/lakes.G",
                    nFile = folder + "/lakes.N";
  const auto L = readAll(lFile), G = readAll(gFile);
  // Polylines: a header (coordinate type, count), then per line its offset, point count, the
  // regions on its two sides and its box; the points are float pairs in radians.
  const auto lineCount = at<std::int32_t>(L, 4, lFile);
  std::vector<std::vector<Point>> lines;
  for (std::int32_t i = 0; i < lineCount; ++i) {
    const size_t h = 8 + 28 * static_cast<size_t>(i);
    const auto offset = at<std::int32_t>(L, h, lFile), pairs = at<std::int32_t>(L, h + 4, lFile);
    std::vector<Point> pts;
    for (std::int32_t k = 0; k < pairs; ++k) {
      const size_t p = static_cast<size_t>(offset) + 8 * static_cast<size_t>(k);
      pts.push_back({at<float>(L, p, lFile) * 180 / M_PI, at<float>(L, p + 4, lFile) * 180 / M_PI});
    }
    lines.push_back(std::move(pts));
  }
  // Names: "name<TAB>polygon number" per line.
  std::map<int, std::string> names;
  {
    std::ifstream in(nFile);
    if (!in) throw std::runtime_error(nFile + ": cannot read");
    std::string line;
    while (std::getline(in, line)) {
      const auto tab = line.rfind('\t');
      if (tab != std::string::npos) names[std::stoi(line.substr(tab + 1))] = line.substr(0, tab);
    }
  }
  // Polygons: a count, then per polygon its offset, line count and box; at the offset, the
  // signed numbers of its lines (negative: walked backwards).
  struct Outline {
    std::string name;
    Geom polygon;
    double km2;
  };
  std::vector<Outline> rings;
  const auto polygonCount = at<std::uint16_t>(G, 0, gFile);
  for (int g = 0; g < polygonCount; ++g) {
    const size_t h = 2 + 24 * static_cast<size_t>(g);
    const auto offset = at<std::int32_t>(G, h, gFile);
    const auto count = at<std::uint16_t>(G, h + 4, gFile);
    std::vector<Point> ring;
    for (int k = 0; k < count; ++k) {
      const auto id = at<std::int32_t>(G, static_cast<size_t>(offset) + 4 * k, gFile);
      const size_t index = static_cast<size_t>(std::abs(id)) - 1;
      if (id == 0 || index >= lines.size()) throw std::runtime_error(gFile + ": bad line number");
      std::vector<Point> seg = lines[index];
      if (id < 0) std::reverse(seg.begin(), seg.end());
      ring.insert(ring.end(), seg.begin(), seg.end());
    }
    if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
      ring.pop_back();
    if (ring.size() < 3) continue;
    Geom polygon = polygonal(own(GEOSMakeValid_r(geos(), polygonFromRings({ring}).get()), "lake"));
    rings.push_back({names.count(g + 1) ? names[g + 1] : "", std::move(polygon), ringKm2(ring)});
  }
  // Even-odd: largest first, a polygon inside water is an island in it.
  std::sort(rings.begin(), rings.end(),
            [](const Outline& a, const Outline& b) { return a.km2 > b.km2; });
  std::vector<Lake> lakes;
  for (Outline& r : rings) {
    bool island = false;
    for (Lake& l : lakes)
      if (GEOSContains_r(geos(), l.water.get(), r.polygon.get()) == 1) {
        l.water = subtract(l.water.get(), r.polygon.get());
        l.km2 -= r.km2;
        island = true;
        break;
      }
    if (!island && r.km2 >= minKm2 && !leftAsLand(lakeName(r.name)))
      lakes.push_back({lakeName(r.name), std::move(r.polygon), r.km2});
  }
  return lakes;
}

std::vector<std::string> cutLakes(std::vector<Region>& regions, const std::vector<Lake>& lakes,
                                  std::vector<Geom>* water) {
  std::map<std::string, double> cut;  // km² by lake, over all regions
  for (Region& r : regions) {
    const Box rb = envelope(r.geom.get());
    for (const Lake& l : lakes) {
      if (!envelope(l.water.get()).intersects(rb)) continue;
      Geom wet = polygonal(intersect(r.geom.get(), l.water.get()));
      if (isEmpty(wet.get())) continue;
      const double share = area(wet.get()) / area(l.water.get());
      r.geom = polygonal(subtract(r.geom.get(), l.water.get()));
      if (water && !r.inset) water->push_back(std::move(wet));
      cut[l.name] += share * l.km2;
    }
  }
  std::vector<std::string> notes;
  for (const auto& [name, km2] : cut) {
    if (km2 < 1) continue;
    char text[160];
    std::snprintf(text, sizeof text, "cut out %s (%.0f km² of it)", name.c_str(), km2);
    notes.push_back(text);
  }
  return notes;
}

}  // namespace boardtool
