#!/usr/bin/env python3
"""Turns an OpenStreetMap road extract in GeoJSON into what the simulation reads.

  city-data.py osm GEOJSON OUT.osm
      OpenStreetMap XML for Routino's planetsplitter: the roads a car may use,
      with a node every 5 m or less along every way, so that the router snaps
      a point to the nearest road rather than to a far node of a long segment.
      Ways that share a coordinate share its node.

  city-data.py clip GEOJSON MIN_LNG,MIN_LAT,MAX_LNG,MAX_LAT OUT.geojson
      The roads a car may use that have a vertex inside the box, whole, as a
      smaller GeoJSON extract of the same form.

Both keep only the tags the router and the simulation read. Python 3 standard
library only.
"""

import json
import math
import os
import sys
from xml.sax.saxutils import quoteattr

CAR_HIGHWAYS = {
    "motorway", "motorway_link", "trunk", "trunk_link", "primary", "primary_link",
    "secondary", "secondary_link", "tertiary", "tertiary_link", "unclassified",
    "residential", "living_street", "service", "road",
}
KEPT_TAGS = {
    "highway", "oneway", "junction", "bridge", "tunnel", "layer", "maxspeed", "access",
    "vehicle", "motor_vehicle", "motorcar", "name", "ref", "service", "lanes",
}
NODE_SPACING_METRES = 5.0
EARTH_RADIUS_METRES = 6371000.0


def fail(message):
    sys.exit(f"city-data.py: {message}")


def read_extract(path):
    try:
        with open(path, encoding="utf-8") as f:
            extract = json.load(f)
    except (OSError, ValueError) as error:
        fail(f"{path}: {error}")
    if extract.get("type") != "FeatureCollection":
        fail(f"{path}: not a GeoJSON FeatureCollection")
    return extract


def car_roads(extract):
    """(way id, kept tags, [(lng, lat), ...]) of every road a car may use."""
    roads = []
    for feature in extract["features"]:
        geometry = feature.get("geometry") or {}
        tags = feature.get("properties") or {}
        if geometry.get("type") != "LineString" or tags.get("highway") not in CAR_HIGHWAYS:
            continue
        if tags.get("area") == "yes":
            continue
        way_id = int(str(feature.get("id", tags.get("@id", ""))).rsplit("/", 1)[-1])
        kept = {k: str(v) for k, v in sorted(tags.items()) if k in KEPT_TAGS}
        points = [(float(c[0]), float(c[1])) for c in geometry["coordinates"]]
        if len(points) >= 2:
            roads.append((way_id, kept, points))
    return roads


def metres_between(a, b):
    mean_lat = math.radians((a[1] + b[1]) / 2.0)
    dx = math.radians(b[0] - a[0]) * math.cos(mean_lat)
    dy = math.radians(b[1] - a[1])
    return EARTH_RADIUS_METRES * math.hypot(dx, dy)


def write_osm(roads, out):
    node_ids = {}
    nodes = []
    ways = []
    next_id = 1

    def new_node(point):
        nonlocal next_id
        nodes.append((next_id, point))
        next_id += 1
        return next_id - 1

    def shared_node(point):
        if point not in node_ids:
            node_ids[point] = new_node(point)
        return node_ids[point]

    for way_id, tags, points in roads:
        refs = [shared_node(points[0])]
        for a, b in zip(points, points[1:]):
            pieces = max(1, math.ceil(metres_between(a, b) / NODE_SPACING_METRES))
            for k in range(1, pieces):
                t = k / pieces
                refs.append(new_node((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)))
            refs.append(shared_node(b))
        ways.append((way_id, tags, refs))

    out.write("<?xml version='1.0' encoding='UTF-8'?>\n")
    out.write('<osm version="0.6" generator="city-data.py">\n')
    for node_id, (lng, lat) in nodes:
        out.write(f'<node id="{node_id}" lat="{lat:.8f}" lon="{lng:.8f}" version="1"/>\n')
    for way_id, tags, refs in ways:
        out.write(f'<way id="{way_id}" version="1">\n')
        for ref in refs:
            out.write(f'<nd ref="{ref}"/>\n')
        for key, value in tags.items():
            out.write(f"<tag k={quoteattr(key)} v={quoteattr(value)}/>\n")
        out.write("</way>\n")
    out.write("</osm>\n")
    return len(nodes), len(ways)


def clip(extract, roads, box):
    min_lng, min_lat, max_lng, max_lat = box
    inside = lambda p: min_lng <= p[0] <= max_lng and min_lat <= p[1] <= max_lat
    features = []
    for way_id, tags, points in roads:
        if any(inside(p) for p in points):
            features.append({
                "type": "Feature",
                "id": f"way/{way_id}",
                "properties": tags,
                "geometry": {"type": "LineString", "coordinates": [list(p) for p in points]},
            })
    features.sort(key=lambda f: int(f["id"].split("/")[1]))
    return {
        "type": "FeatureCollection",
        "copyright": extract.get("copyright", ""),
        "timestamp": extract.get("timestamp", ""),
        "features": features,
    }


def main(argv):
    if len(argv) == 4 and argv[1] == "osm":
        roads = car_roads(read_extract(argv[2]))
        with open(argv[3] + ".part", "w", encoding="utf-8") as out:
            node_count, way_count = write_osm(roads, out)
        os.replace(argv[3] + ".part", argv[3])
        print(f"city-data.py: {way_count} ways, {node_count} nodes -> {argv[3]}")
    elif len(argv) == 5 and argv[1] == "clip":
        try:
            box = [float(v) for v in argv[3].split(",")]
        except ValueError:
            box = []
        if len(box) != 4 or box[0] >= box[2] or box[1] >= box[3]:
            fail(f"bad box {argv[3]!r}: want MIN_LNG,MIN_LAT,MAX_LNG,MAX_LAT")
        extract = read_extract(argv[2])
        clipped = clip(extract, car_roads(extract), box)
        with open(argv[4], "w", encoding="utf-8") as out:
            json.dump(clipped, out, ensure_ascii=False, separators=(",", ":"))
            out.write("\n")
        print(f"city-data.py: {len(clipped['features'])} ways -> {argv[4]}")
    else:
        fail("usage: city-data.py osm GEOJSON OUT.osm | clip GEOJSON MIN_LNG,MIN_LAT,MAX_LNG,MAX_LAT OUT.geojson")


if __name__ == "__main__":
    main(sys.argv)
