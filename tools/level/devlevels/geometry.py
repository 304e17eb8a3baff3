"""Outlines for level ground: rounded corners the movement can follow, and the triangles that fill them.

Every point is an (x, y) tuple in world units. Corners are rounded with short segments: the movement follows
convex ones smoothly when neighbouring segments turn by 5 degrees or less, and takes concave ones best at a
radius of about 0.7 (docs/movement.md, "Level geometry that runs well").
"""
import math

CONCAVE_RADIUS = 0.7
MAX_TURN = 5.0


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _mul(a, s):
    return (a[0] * s, a[1] * s)


def _len(a):
    return math.hypot(a[0], a[1])


def _norm(a):
    length = _len(a)
    return (a[0] / length, a[1] / length)


def _cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def arc(center, radius, start_deg, end_deg, max_turn=MAX_TURN):
    """Points on a circle from one angle to another (degrees, counter-clockwise when end > start), ends included."""
    steps = max(1, math.ceil(abs(end_deg - start_deg) / max_turn))
    return [(center[0] + radius * math.cos(math.radians(start_deg + (end_deg - start_deg) * i / steps)),
             center[1] + radius * math.sin(math.radians(start_deg + (end_deg - start_deg) * i / steps)))
            for i in range(steps + 1)]


def _corner(prev, corner, nxt, radius, max_turn):
    d1 = _norm(_sub(corner, prev))
    d2 = _norm(_sub(nxt, corner))
    turn = math.degrees(math.atan2(_cross(d1, d2), _dot(d1, d2)))
    if abs(turn) < 1e-6 or radius <= 0:
        return [corner]
    # The arc may use at most half of each neighbouring segment, so two rounded corners never overlap.
    room = min(_len(_sub(corner, prev)), _len(_sub(nxt, corner))) * 0.5
    tangent = radius * math.tan(math.radians(abs(turn)) / 2)
    if tangent > room:
        radius *= room / tangent
        tangent = room
    start = _sub(corner, _mul(d1, tangent))
    left = (-d1[1], d1[0]) if turn > 0 else (d1[1], -d1[0])
    center = _add(start, _mul(left, radius))
    a0 = math.degrees(math.atan2(start[1] - center[1], start[0] - center[0]))
    return arc(center, radius, a0, a0 + turn, max_turn)


def rounded(points, radius=CONCAVE_RADIUS, closed=False, radii=None, max_turn=MAX_TURN):
    """The polyline through `points` with every corner replaced by an arc of `radius`, or of its own radius
    where a point is given as (x, y, r) or radii[i] is set; 0 keeps a corner sharp. Open polylines keep their
    end points."""
    if radii is not None and len(radii) != len(points):
        raise ValueError(f"{len(points)} points but {len(radii)} radii")
    own = [p[2] if len(p) > 2 else None for p in points]
    points = [(p[0], p[1]) for p in points]
    n = len(points)
    out = []
    for i in range(n):
        r = own[i] if own[i] is not None else radius if radii is None or radii[i] is None else radii[i]
        if not closed and (i == 0 or i == n - 1):
            out.append(points[i])
            continue
        out.extend(_corner(points[i - 1], points[i], points[(i + 1) % n], r, max_turn))
    return [(round(x, 4), round(y, 4)) for x, y in _dedupe(out, closed)]


def _dedupe(points, closed):
    out = []
    for p in points:
        if not out or _len(_sub(p, out[-1])) > 1e-4:
            out.append(p)
    if closed and len(out) > 1 and _len(_sub(out[0], out[-1])) <= 1e-4:
        out.pop()
    return out


def signed_area(points):
    return 0.5 * sum(_cross(points[i], points[(i + 1) % len(points)]) for i in range(len(points)))


def counter_clockwise(points):
    return points if signed_area(points) > 0 else list(reversed(points))


def _inside_triangle(p, a, b, c):
    return _cross(_sub(b, a), _sub(p, a)) >= 0 and _cross(_sub(c, b), _sub(p, b)) >= 0 and \
        _cross(_sub(a, c), _sub(p, c)) >= 0


def triangulate(points):
    """Ear clipping of a simple counter-clockwise polygon: a list of index triples, counter-clockwise."""
    idx = list(range(len(points)))
    triangles = []
    guard = 0
    while len(idx) > 3 and guard < 10 * len(points) * len(points):
        guard += 1
        clipped = False
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = points[i0], points[i1], points[i2]
            if _cross(_sub(b, a), _sub(c, b)) <= 1e-9:
                continue
            if any(_inside_triangle(points[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            triangles.append((i0, i1, i2))
            del idx[k]
            clipped = True
            break
        if not clipped:
            raise ValueError("can't triangulate: the outline crosses itself near " + str(points[idx[0]]))
    triangles.append(tuple(idx))
    return triangles


def vertex_normals(points, closed):
    """Each point's outward normal for a counter-clockwise outline: the right side of the direction of travel,
    averaged over the two segments meeting there."""
    n = len(points)
    normals = []
    for i in range(n):
        segs = []
        if closed or i > 0:
            segs.append(_norm(_sub(points[i], points[i - 1])))
        if closed or i < n - 1:
            segs.append(_norm(_sub(points[(i + 1) % n], points[i])))
        d = _norm((sum(s[0] for s in segs), sum(s[1] for s in segs)))
        normals.append((d[1], -d[0]))
    return normals


def sample_bezier(points, per_segment=10):
    """A spline of {Position, LeftTangent, RightTangent} records (handles relative to their anchor), sampled as a
    polyline: used to place things along spline ground."""
    out = []
    for a, b in zip(points, points[1:]):
        p0 = a["Position"]
        p1 = _add(p0, a["RightTangent"])
        p3 = b["Position"]
        p2 = _add(p3, b["LeftTangent"])
        for i in range(per_segment):
            t = i / per_segment
            u = 1 - t
            out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                        u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    out.append(tuple(points[-1]["Position"]))
    return out
