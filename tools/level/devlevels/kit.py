"""Builds whole level scenes: the scope, camera, touch panel, hint bird and standalone overlay around a `level`
object holding the level controller, the player and every level object.

A level script makes a `Level`, adds pieces with its methods (each returns the object it added) and calls
`write()`. References inside the level are id paths from the scene's root, so every piece's id must be unique
under `level`; the methods check that. Every coin, pickup and checkpoint gets a persistent `LevelObjectId`,
handed out from 2 upwards in the order the pieces are added, and the `LevelObjectIdManager` on the level
remembers the last one, so ids stay stable as long as pieces are only appended.
"""
import json
import math
import os

from geometry import counter_clockwise, rounded, triangulate, vertex_normals
from looks import GOLD, HAZARD, HAZARD_DARK, HAZARD_EDGE, INK, TEAL, TEAL_DARK, TEAL_DEEP, hex_to_rgba, mix

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def comp(type_, **fields):
    return dict(type=type_, **fields)


def mesh(vertices, colours, triangles):
    return {"_vertices": [[round(x, 4), round(y, 4)] for x, y in vertices],
            "_colors": [c if isinstance(c, list) else hex_to_rgba(c) for c in colours],
            "_triangles": [i for t in triangles for i in t]}


def quad(w, h, bottom, top, cx=0.0, cy=0.0):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return mesh([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], [bottom, bottom, top, top], [(0, 1, 2), (0, 2, 3)])


def disc(radius, inner, outer, segments=24, cx=0.0, cy=0.0):
    verts = [(cx, cy)] + [(cx + radius * math.cos(2 * math.pi * i / segments),
                           cy + radius * math.sin(2 * math.pi * i / segments)) for i in range(segments)]
    cols = [inner] + [outer] * segments
    tris = [(0, 1 + i, 1 + (i + 1) % segments) for i in range(segments)]
    return mesh(verts, cols, tris)


def ring(r0, r1, inner, outer, segments=32):
    verts, cols, tris = [], [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        verts += [(r0 * math.cos(a), r0 * math.sin(a)), (r1 * math.cos(a), r1 * math.sin(a))]
        cols += [inner, outer]
    for i in range(segments):
        a, b, c, d = 2 * i, 2 * i + 1, (2 * i + 2) % (2 * segments), (2 * i + 3) % (2 * segments)
        tris += [(a, c, b), (b, c, d)]
    return mesh(verts, cols, tris)


def renderer(order=0, layer=None):
    c = comp("MeshRenderer", _sortingOrder=order)
    if layer:
        c["_sortingLayer"] = layer
    return c


def band_mesh(points, closed, look, rim):
    """The ground's look for an outline: the inside filled deep, a rim band lighter where the surface faces up
    and shaded where it faces down."""
    verts, cols, tris = [], [], []
    if closed:
        # The inside darkens with depth below the surface above it, to fill_deep some ten units down.
        def depth(p):
            return max(q[1] for q in points if abs(q[0] - p[0]) < 1.5) - p[1]

        tris += triangulate(points)
        verts += points
        cols += [mix(look["fill"], look.get("fill_deep", look["fill"]), min(1.0, depth(p) / 10)) for p in points]
    normals = vertex_normals(points, closed)
    base = len(verts)
    for p, n in zip(points, normals):
        t = (n[1] + 1) / 2
        verts.append(p)
        cols.append(mix(look["shade"], look["light"], t ** 1.5))
        verts.append((p[0] - n[0] * rim, p[1] - n[1] * rim))
        cols.append(mix(look["fill"], look["shade"], 0.25 * (1 - t)))
    count = len(points) if closed else len(points) - 1
    for i in range(count):
        a, b = base + 2 * i, base + 2 * ((i + 1) % len(points))
        tris += [(a, b, a + 1), (a + 1, b, b + 1)]
    return mesh(verts, cols, tris)


class Level:
    def __init__(self, address, look, three_stars, two_stars, player_at, title):
        self.address = address
        self.look = look
        self.title = title
        self.three_stars = three_stars
        self.two_stars = two_stars
        self.player_at = player_at
        self.children = []
        self._ids = set()
        self._last_object_id = 1
        self.finish_at = None

    # ---- bookkeeping -------------------------------------------------------------------------------------

    def ref(self, path, component=None):
        r = {"ref": "level/" + path}
        if component:
            r["component"] = component
        return r

    def add(self, obj):
        if obj["id"] in self._ids:
            raise ValueError(f"{self.address}: two pieces are called {obj['id']}")
        self._ids.add(obj["id"])
        self.children.append(obj)
        return obj

    def unique(self, stem):
        n = 0
        while f"{stem}{n}" in self._ids:
            n += 1
        return f"{stem}{n}"

    def object_id(self):
        self._last_object_id += 1
        return comp("LevelObjectId", _id=self._last_object_id, _obtainedId=True)

    # ---- ground ------------------------------------------------------------------------------------------

    def ground(self, outline, id=None, radius=0.7, radii=None, rim=0.45, order=0, params=None, layer="Ground"):
        """A closed piece of ground from its corner points (any winding), every corner rounded."""
        id = id or self.unique("ground")
        points = counter_clockwise(rounded(outline, radius, closed=True, radii=radii))
        components = [comp("EdgeCollider2D", _points=[list(p) for p in points + [points[0]]])]
        if params:
            components.append(comp("SurfaceMovementParamsContainer", _params={"asset": params}))
        components += [comp("MeshFilter", _mesh=band_mesh(points, True, self.look, rim)), renderer(order)]
        return self.add({"id": id, "name": "Ground", "layer": layer, "components": components})

    def strip(self, points, id, thickness, surface, fill, extra=(), radius=0.7, order=1, position=None,
              name="Surface"):
        """An open surface drawn as a band `thickness` to the left of the way its points run."""
        pts = rounded(points, radius) if len(points) > 2 else points
        obj = {"id": id, "name": name, "layer": "Ground",
               "components": [comp("EdgeCollider2D", _points=[list(p) for p in pts]), *extra,
                              comp("MeshFilter"), renderer(order),
                              comp("EdgeSurfaceMesh", _thickness=thickness, _surfaceColor=surface, _fillColor=fill)]}
        if position:
            obj["transform"] = {"position": list(position)}
        return self.add(obj)

    def unholdable(self, points, id=None):
        """A surface that can't be held: a ceiling the runner is turned away from."""
        return self.strip(points, id or self.unique("slick"), 0.5, "#D6E4EE", "#6E8AA0",
                          extra=[comp("SurfaceMovementParamsContainer",
                                      _params={"asset": "data/movement/ceiling_no_hold"})],
                          name="UnholdableCeiling")

    def bounce_surface(self, points, id=None, direction=None, speed=None, thickness=-0.6):
        fields = {}
        if direction is not None:
            fields.update(_useCustomDirection=True, _customDirection=list(direction))
        if speed is not None:
            fields.update(_useCustomSpeed=True, _customSpeed=speed)
        return self.strip(points, id or self.unique("bouncer"), thickness, TEAL, TEAL_DARK,
                          extra=[comp("BouncingSurface", **fields)], name="BouncingSurface", radius=0.3)

    def spline_ground(self, points, id=None, form="data/geometry/tube_form", scale=0.6, light=None, shade=None,
                      endings=True, per_segment=10, order=1):
        """Ground generated from a spline: its mesh swept along it, its collider sampled from it."""
        id = id or self.unique("spline")
        look = self.look
        obj = {"id": id, "name": "SplineGround", "layer": "Ground",
               "components": [
                   comp("Spline2dController", _points=points),
                   comp("MeshFilter"), renderer(order),
                   comp("Spline2dMeshGenerator", _meshForm={"asset": form},
                        _meshRenderer=self.ref(id, "MeshRenderer"), _meshFilter=self.ref(id, "MeshFilter"),
                        _scale=scale, _pointsPerSegment=per_segment,
                        _lightColor=hex_to_rgba(light or look["light"]), _shadeColor=hex_to_rgba(shade or look["shade"])),
                   comp("EdgeCollider2D"),
                   comp("Spline2dToCollider", _edgeCollider=self.ref(id, "EdgeCollider2D"),
                        _pointsPerSegment=per_segment)]}
        if endings:
            obj["children"] = [
                {"id": "start", "components": [comp("Spline2dEnding", _start=True),
                                               comp("SpriteRenderer", _sprite={"asset": "art/geometry/tube_end"},
                                                    _size=[2 * scale, 2 * scale], _sortingOrder=order + 1)]},
                {"id": "end", "components": [comp("Spline2dEnding", _start=False),
                                             comp("SpriteRenderer", _sprite={"asset": "art/geometry/tube_end"},
                                                  _size=[2 * scale, 2 * scale], _sortingOrder=order + 1)]}]
        return self.add(obj)

    # ---- collectibles ------------------------------------------------------------------------------------

    def coin(self, x, y):
        id = self.unique("coin")
        return self.add({"id": id, "name": "Coin", "layer": "Collectible", "transform": {"position": [x, y]},
                         "components": [
                             comp("CircleCollider2D", _isTrigger=True, _radius=0.35),
                             comp("CollectibleCoin", _collider=self.ref(id, "Collider2D"), _amount=1),
                             comp("AudioSource", _clip={"asset": "audio/coin"}),
                             comp("CollectibleGraphics", _modelContainer=self.ref(id + "/model"),
                                  _collectSound=self.ref(id, "AudioSource")),
                             self.object_id()],
                         "children": [{"id": "model", "components": [
                             comp("SpriteRenderer", _sprite={"asset": "art/icons/coin"}, _size=[0.6, 0.6],
                                  _sortingOrder=5)]}]})

    def coins(self, start, end, count):
        """`count` coins evenly from `start` to `end`."""
        for i in range(count):
            t = i / (count - 1) if count > 1 else 0
            self.coin(round(start[0] + (end[0] - start[0]) * t, 3), round(start[1] + (end[1] - start[1]) * t, 3))

    def coin_arc(self, center, radius, start_deg, end_deg, count):
        for i in range(count):
            a = math.radians(start_deg + (end_deg - start_deg) * i / max(1, count - 1))
            self.coin(round(center[0] + radius * math.cos(a), 3), round(center[1] + radius * math.sin(a), 3))

    PICKUPS = {"Shield": ("art/character/shield_bubble", 0.9), "Magnet": ("art/character/magnet_field", 0.9),
               "Coin2X": ("art/character/coin2x_badge", 0.8)}

    def pickup(self, effect, x, y, duration=8):
        id = self.unique(effect.lower())
        sprite, size = self.PICKUPS[effect]
        return self.add({"id": id, "name": "Pickup" + effect, "layer": "Collectible",
                         "transform": {"position": [x, y]},
                         "components": [
                             comp("CircleCollider2D", _isTrigger=True, _radius=0.45),
                             comp("PickupEffect", _characterEffectType=effect, _duration=duration),
                             comp("AudioSource", _clip={"asset": "audio/pickup"}),
                             comp("CollectibleGraphics", _modelContainer=self.ref(id + "/model"),
                                  _collectSound=self.ref(id, "AudioSource")),
                             self.object_id()],
                         "children": [
                             {"id": "glow", "components": [comp("MeshFilter", _mesh=disc(0.6, [1, 0.95, 0.6, 0.55],
                                                                                        [1, 0.9, 0.4, 0])),
                                                          renderer(4)]},
                             {"id": "model", "components": [
                                 comp("SpriteRenderer", _sprite={"asset": sprite}, _size=[size, size],
                                      _sortingOrder=5)]}]})

    # ---- hazards -----------------------------------------------------------------------------------------

    def spikes(self, x, y, width, rotation=0, id=None, height=0.55):
        """A strip of spikes standing on (x, y), pointing along the rotation's up."""
        id = id or self.unique("spikes")
        n = max(1, round(width / 0.4))
        step = width / n
        verts, cols, tris = [], [], []
        for i in range(n):
            x0 = -width / 2 + i * step
            base = len(verts)
            # Lit on the left, shaded on the right, with a pale tip.
            verts += [(x0, 0), (x0 + step / 2, 0), (x0 + step, 0), (x0 + step / 2, height * 0.78),
                      (x0 + step / 2, height)]
            cols += [HAZARD, HAZARD, HAZARD_DARK, HAZARD, HAZARD_EDGE]
            tris += [(base, base + 1, base + 3), (base + 1, base + 2, base + 3), (base, base + 3, base + 4),
                     (base + 3, base + 2, base + 4)]
        return self.add({"id": id, "name": "Spikes", "layer": "Hazard",
                         "transform": {"position": [x, y], "rotation": rotation},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[width - 0.1, height * 0.7],
                                  _offset=[0, height * 0.35]),
                             comp("DamageTrigger", _collider=self.ref(id, "Collider2D"), _damage=1),
                             comp("MeshFilter", _mesh=mesh(verts, cols, tris)), renderer(3)]})

    def thorns(self, x0, x1, y):
        """A pit floor of spikes from x0 to x1 with its ground below: falling in ends the run."""
        self.spikes((x0 + x1) / 2, y, abs(x1 - x0))

    def repeating_hazard(self, x, y, on, off, width=1.2, height=2.4, rotation=0, id=None):
        """A vent on the ground that blows a flame up for `on` seconds every `on + off` seconds (from level load)."""
        id = id or self.unique("flame")
        w, h = width, height
        flame = mesh([(-w / 2, 0), (w / 2, 0), (w * 0.2, h * 0.7), (0, h), (-w * 0.2, h * 0.7)],
                     [HAZARD, HAZARD, HAZARD_EDGE, [1, 0.95, 0.85, 0.9], HAZARD_EDGE],
                     [(0, 1, 2), (0, 2, 4), (4, 2, 3)])
        vent = mesh([(-w * 0.65, -0.05), (w * 0.65, -0.05), (w * 0.5, 0.3), (-w * 0.5, 0.3)],
                    ["#4A4A58", "#4A4A58", "#7A7A8C", "#7A7A8C"], [(0, 1, 2), (0, 2, 3)])
        return self.add({"id": id, "name": "RepeatingHazard", "transform": {"position": [x, y], "rotation": rotation},
                         "components": [comp("RepetitiveTrigger", _gameObject=self.ref(id + "/flame"),
                                             _activeTime=on, _inactiveTime=off),
                                        comp("MeshFilter", _mesh=vent), renderer(4)],
                         "children": [{"id": "flame", "layer": "Hazard", "transform": {"position": [0, 0.25]},
                                       "components": [
                                           comp("BoxCollider2D", _isTrigger=True, _size=[w * 0.6, h * 0.9],
                                                _offset=[0, h * 0.45]),
                                           comp("DamageTrigger", _collider=self.ref(id + "/flame", "Collider2D")),
                                           comp("MeshFilter", _mesh=flame), renderer(3)]}]})

    def crumbling(self, x, y, width, lifetime=0.5, height=0.6, id=None):
        """A block that crumbles once the player has stood on it for `lifetime` seconds in all."""
        id = id or self.unique("crumble")
        w, h = width, height
        look = self.look
        r = min(0.25, h / 2)
        outline = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
        points = counter_clockwise(rounded(outline, r, closed=True, max_turn=15))
        cracks = mesh([(-w * 0.2, h / 2), (-w * 0.1, 0), (-w * 0.05, h / 2), (w * 0.25, -h / 2), (w * 0.15, 0),
                       (w * 0.2, -h / 2)],
                      [look["crumble_dark"]] * 6, [(0, 1, 2), (3, 5, 4)])
        return self.add({"id": id, "name": "CrumblingBlock", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("EdgeCollider2D", _points=[list(p) for p in points + [points[0]]]),
                             comp("DestructibleObject", _triggerCollider=self.ref(id + "/sensor", "Collider2D"),
                                  _collider=self.ref(id, "Collider2D"), _totalLifetime=lifetime),
                             comp("DestructibleObjectAnimation", _animators=[self.ref(id + "/look", "Animator")],
                                  _destructibleObject=self.ref(id, "DestructibleObject")),
                             comp("DestructbleGround")],
                         "children": [
                             {"id": "sensor", "layer": "Trigger",
                              "components": [comp("BoxCollider2D", _isTrigger=True, _size=[w + 0.4, h + 1.4])]},
                             {"id": "look", "components": [
                                 comp("Animator", _controller={"asset": "levels/dev/anim/crumbling"})],
                              "children": [{"id": "block", "components": [
                                  comp("MeshFilter", _mesh=mesh(points, [look["crumble"]] * len(points),
                                                                triangulate(points))), renderer(2)],
                                  "children": [{"id": "cracks", "components": [comp("MeshFilter", _mesh=cracks),
                                                                               renderer(3)]}]}]}]})

    # ---- springs, flows, moving things -------------------------------------------------------------------

    def spring(self, x, y, direction=(0, 1), speed=19, rotation=0, width=1.2, id=None):
        """A pad that throws the player along `direction` (in the pad's frame) at `speed`."""
        id = id or self.unique("spring")
        w = width
        coil = mesh([(-w * 0.35, 0), (w * 0.35, 0), (w * 0.35, 0.3), (-w * 0.35, 0.3)],
                    [TEAL_DEEP] * 4, [(0, 1, 2), (0, 2, 3)])
        pad = mesh([(-w / 2, 0.28), (w / 2, 0.28), (w / 2, 0.5), (-w / 2, 0.5)],
                   [TEAL_DARK, TEAL_DARK, TEAL, TEAL], [(0, 1, 2), (0, 2, 3)])
        return self.add({"id": id, "name": "Spring", "layer": "Trigger",
                         "transform": {"position": [x, y], "rotation": rotation},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[w, 0.6], _offset=[0, 0.3]),
                             comp("BouncingTrigger", _customJumpSpeed=speed, _usePlayerDirection=False,
                                  _customDirection=list(direction)),
                             comp("MeshFilter", _mesh=coil), renderer(3)],
                         "children": [{"id": "pad", "components": [comp("MeshFilter", _mesh=pad), renderer(4)]}]})

    def air_flow(self, x, y, width, height, force, modifier=0.5, id=None):
        """An updraft zone: (x, y) is its bottom centre."""
        id = id or self.unique("flow")
        streaks = []
        verts, cols, tris = [], [], []
        for i in range(5):
            sx = -width / 2 + width * (i + 0.5) / 5
            base = len(verts)
            verts += [(sx - 0.06, 0.3), (sx + 0.06, 0.3), (sx + 0.06, height * 0.8), (sx - 0.06, height * 0.8)]
            cols += [[1, 1, 1, 0.35], [1, 1, 1, 0.35], [1, 1, 1, 0], [1, 1, 1, 0]]
            tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
        return self.add({"id": id, "name": "AirFlow", "layer": "Trigger",
                         "transform": {"position": [x, y + height / 2]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[width, height]),
                             comp("AirFlow", _force=list(force), _initialSpeedModifer=modifier),
                             comp("MeshFilter", _mesh=quad(width, height, [0.6, 0.95, 1, 0.4], [0.85, 1, 1, 0.04])),
                             renderer(-1)],
                         "children": [
                             {"id": "streaks", "transform": {"position": [0, -height / 2]},
                              "components": [comp("MeshFilter", _mesh=mesh(verts, cols, tris)), renderer(-1),
                                             comp("CycleMovement", _target=self.ref(id + "/streaks"),
                                                  _finalPoint=self.ref(id + "/streaksEnd"), _time=0.8)]},
                             {"id": "streaksEnd", "transform": {"position": [0, -height / 2 + height * 0.2]}},
                             {"id": "vent", "transform": {"position": [0, -height / 2]},
                              "components": [comp("MeshFilter", _mesh=quad(width + 0.3, 0.3, TEAL_DEEP, TEAL_DARK,
                                                                           cy=0.05)), renderer(3)]}]})

    def moving_surface(self, x, y, points, end, period, offset=0.0, id=None, thickness=0.35):
        """A surface that moves from (x, y) to `end` and back every `period` seconds, carrying its riders."""
        id = id or self.unique("mover")
        self.add({"id": id + "End", "transform": {"position": list(end)}})
        return self.strip(points, id, thickness, TEAL, TEAL_DARK, position=(x, y), name="MovingSurface",
                          extra=[comp("StickySurface"),
                                 comp("MovingSurface", _stickySurface=self.ref(id, "StickySurface"),
                                      _endPoint=self.ref(id + "End"), _timeline="PingPong", _period=period,
                                      _timeOffset=offset)])

    def rotating_surface(self, x, y, points, degrees_per_second, start=0.0, id=None, thickness=0.35):
        id = id or self.unique("wheel")
        return self.strip(points, id, thickness, TEAL, TEAL_DARK, position=(x, y), name="RotatingSurface",
                          extra=[comp("StickySurface"),
                                 comp("RotatingSurface", _degreePerSecond=degrees_per_second,
                                      _currentRotation=start)])

    def rotating_block(self, x, y, size, degrees_per_second, start=0.0, id=None):
        """A rounded square block centred on (x, y), turning about its centre and carrying its riders."""
        id = id or self.unique("block")
        h = size / 2
        points = counter_clockwise(rounded([(-h, -h), (h, -h), (h, h), (-h, h)], 0.6, closed=True))
        look = {"fill": TEAL_DEEP, "shade": TEAL_DARK, "light": TEAL}
        return self.add({"id": id, "name": "RotatingSurface", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("EdgeCollider2D", _points=[list(p) for p in points + [points[0]]]),
                             comp("StickySurface"),
                             comp("RotatingSurface", _degreePerSecond=degrees_per_second, _currentRotation=start),
                             comp("MeshFilter", _mesh=band_mesh(points, True, look, 0.35)), renderer(1)]})

    def wait_trigger(self, x, y, width=0.6, height=2, id=None):
        """Stops the runner at (x, y) until the next tap."""
        id = id or self.unique("wait")
        return self.add({"id": id, "name": "WaitForTap", "layer": "Trigger",
                         "transform": {"position": [x, y + height / 2]},
                         "components": [comp("BoxCollider2D", _isTrigger=True, _size=[width, height]),
                                        comp("PlayerStateTrigger", _targetState="IdleBeforeWalk",
                                             _ignoreWhileJumping=True, _multipleUse=False)]})

    def moving_platform(self, x, y, width, end, speed, id=None):
        """A platform that starts from (x, y) towards `end` when the player lands on it, then shuttles."""
        id = id or self.unique("platform")
        self.add({"id": id + "End", "transform": {"position": list(end)}})
        w = width
        return self.add({"id": id, "name": "MovingPlatform", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("Rigidbody2D", _bodyType="Kinematic"),
                             comp("BoxCollider2D", _size=[w, 0.4]),
                             comp("MovingPlatform", _rigidBody=self.ref(id, "Rigidbody2D"),
                                  _mainCollider=self.ref(id, "Collider2D"),
                                  _contactCollider=self.ref(id + "/contact", "Collider2D"),
                                  _target=self.ref(id + "End"), _speed=speed),
                             comp("MeshFilter", _mesh=quad(w, 0.4, TEAL_DARK, TEAL)), renderer(2)],
                         "children": [{"id": "contact", "layer": "Trigger", "transform": {"position": [0, 0.55]},
                                       "components": [
                                           comp("BoxCollider2D", _size=[w - 0.2, 0.5], _isTrigger=True),
                                           comp("MovingPlatformContact", _center=self.ref(id + "/contact"),
                                                _platform=self.ref(id, "MovingPlatform"))]}]})

    # ---- checkpoints, finish, portals --------------------------------------------------------------------

    def checkpoint(self, x, y, start_time=0, spawn=(-1.0, 0.5), id=None):
        """A checkpoint post standing on (x, y); the run goes on from `spawn` (relative) after a death."""
        id = id or self.unique("checkpoint")
        pole = quad(0.16, 2.2, "#5B6B7A", "#8FA3B5", cy=1.1)
        flag = mesh([(0.08, 2.2), (1.0, 1.9), (0.08, 1.6)], ["#D0D0D0"] * 3, [(0, 2, 1)])
        return self.add({"id": id, "name": "CheckPoint", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[1.2, 2.4], _offset=[0, 1.2]),
                             comp("CheckPoint", _collider=self.ref(id, "Collider2D"),
                                  _spawnPoint=self.ref(id + "/spawn"), _startTime=start_time),
                             comp("CheckPointGraphics", _checkPoint=self.ref(id, "CheckPoint"),
                                  _redIndicator=self.ref(id + "/red"), _greenIndicator=self.ref(id + "/green")),
                             comp("AudioSource", _clip={"asset": "audio/checkpoint"}),
                             comp("MeshFilter", _mesh=pole), renderer(3),
                             self.object_id()],
                         "children": [
                             {"id": "spawn", "transform": {"position": list(spawn)}},
                             {"id": "red", "components": [comp("MeshFilter", _mesh=mesh(
                                 [(0.08, 2.2), (-0.9, 1.9), (0.08, 1.6)], [HAZARD, HAZARD_EDGE, HAZARD],
                                 [(0, 1, 2)])), renderer(4)]},
                             {"id": "green", "active": False, "components": [comp("MeshFilter", _mesh=mesh(
                                 [(0.08, 2.2), (-0.9, 1.9), (0.08, 1.6)], [TEAL_DARK, TEAL, TEAL_DARK],
                                 [(0, 1, 2)])), renderer(4)]},
                             {"id": "base", "components": [comp("MeshFilter", _mesh=quad(0.7, 0.2, "#3C4A58",
                                                                                         "#5B6B7A", cy=0.1)),
                                                          renderer(4)]}]})

    def finish(self, x, y, id="finish"):
        """The finish gate standing on (x, y)."""
        self.finish_at = (x, y)
        posts = mesh([(-1.3, 0), (-1.05, 0), (-1.05, 3.2), (-1.3, 3.2), (1.05, 0), (1.3, 0), (1.3, 3.2), (1.05, 3.2)],
                     ["#B8860B", "#B8860B", GOLD, GOLD] * 2, [(0, 1, 2), (0, 2, 3), (4, 5, 6), (4, 6, 7)])
        verts, cols, tris = [], [], []
        for i in range(8):
            for j in range(2):
                x0, y0 = -1.05 + i * 0.2625, 2.5 + j * 0.35
                base = len(verts)
                verts += [(x0, y0), (x0 + 0.2625, y0), (x0 + 0.2625, y0 + 0.35), (x0, y0 + 0.35)]
                c = "#FFFFFF" if (i + j) % 2 == 0 else INK
                cols += [c] * 4
                tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
        return self.add({"id": id, "name": "Finish", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[2.0, 3.0], _offset=[0, 1.5]),
                             comp("AudioSource", _clip={"asset": "audio/finish"}),
                             comp("LevelFinish", _collider=self.ref(id, "Collider2D"),
                                  _finishSound=self.ref(id, "AudioSource")),
                             comp("MeshFilter", _mesh=posts), renderer(3)],
                         "children": [{"id": "banner", "components": [comp("MeshFilter", _mesh=mesh(verts, cols, tris)),
                                                                     renderer(4)]}]})

    def portal(self, x, y, segment, portal_id, id="portal"):
        """A portal ring centred on (x, y) into segment `segment`, arriving at receiver `portal_id`."""
        return self.add({"id": id, "name": "Portal", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("CircleCollider2D", _isTrigger=True, _radius=0.8),
                             comp("Portal", _targetLevelSegment=segment, _targetPortalId=portal_id),
                             comp("MeshFilter", _mesh=disc(1.1, [0.75, 1, 0.98, 0.9], [0.2, 0.7, 0.8, 0.2])),
                             renderer(2)],
                         "children": [{"id": "ring", "components": [
                             comp("MeshFilter", _mesh=ring(1.0, 1.3, TEAL, TEAL_DEEP)), renderer(3),
                             comp("RotateZ", _speed=-90)]}]})

    def receiver(self, x, y, portal_id, id="receiver"):
        """Where a player coming through portal `portal_id` appears: (x, y) is the spawn point."""
        return self.add({"id": id, "name": "PortalReceiver", "transform": {"position": [x, y]},
                         "components": [comp("PortalReceiver", _portalId=portal_id,
                                             _spawnPosition=self.ref(id + "/at")),
                                        comp("MeshFilter", _mesh=ring(0.9, 1.15, TEAL, TEAL_DEEP)), renderer(-1)],
                         "children": [{"id": "at"}]})

    # ---- enemies -----------------------------------------------------------------------------------------

    def hive(self, x, y, zone, count=2, rate=1.2, id=None):
        """A hive hanging at (x, y); bees swarm out while the player is inside `zone` (x0, y0, x1, y1)."""
        id = id or self.unique("hive")
        x0, y0, x1, y1 = zone
        return self.add({"id": id, "name": "Hive", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[x1 - x0, y1 - y0],
                                  _offset=[(x0 + x1) / 2 - x, (y0 + y1) / 2 - y]),
                             comp("Hive", _collider=self.ref(id, "Collider2D"),
                                  _flyingEnemyTemplate={"asset": "data/enemies/bee"}, _spawnRate=rate,
                                  _spawnCount=count, _spawnPoint=self.ref(id + "/spawn"))],
                         "children": [{"id": "spawn", "transform": {"position": [0, -0.6]}},
                                      {"id": "model", "components": [
                                          comp("SpriteRenderer", _sprite={"asset": "art/enemies/hive"},
                                               _size=[1.4, 1.7], _sortingOrder=6)]}]})

    def shooter(self, x, y, zone, cooldown=1.6, speed=6, id=None):
        """A turret at (x, y) that fires at the player inside `zone` (x0, y0, x1, y1)."""
        id = id or self.unique("shooter")
        x0, y0, x1, y1 = zone
        return self.add({"id": id, "name": "Shooter", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[x1 - x0, y1 - y0],
                                  _offset=[(x0 + x1) / 2 - x, (y0 + y1) / 2 - y]),
                             comp("ShootingEnemy", _detectArea=self.ref(id, "Collider2D"),
                                  _bulletTemplate={"asset": "data/enemies/bullet"},
                                  _bulletSpawnPoint=self.ref(id + "/muzzle"), _bulletSpeed=speed, _cooldown=cooldown,
                                  _layerMask={"_layerNames": ["Ground", "Player"]}),
                             comp("AudioSource", _clip={"asset": "audio/click"}),
                             comp("ShootingEnemyAnimation", _shootingEnemy=self.ref(id, "ShootingEnemy"),
                                  _shootSound=self.ref(id, "AudioSource"))],
                         "children": [{"id": "muzzle", "transform": {"position": [0.9, 0.1]}},
                                      {"id": "model", "transform": {"rotation": [0, 180, 0]}, "components": [
                                          comp("SpriteRenderer", _sprite={"asset": "art/enemies/shooter"},
                                               _size=[1.6, 1.6], _sortingOrder=6)]}]})

    def walker(self, x, y, end_x, time, id=None):
        """A walker pacing on the floor at height y between x and end_x, one way in `time` seconds."""
        id = id or self.unique("walk")
        return self.add({"id": id, "name": "Walker", "transform": {"position": [x, y + 0.45]},
                         "components": [comp("SideWalkingEnemy", _enemy=self.ref(id + "/walker"),
                                             _targetPosition=self.ref(id + "/end"), _time=time)],
                         "children": [
                             {"id": "walker", "layer": "Hazard", "components": [
                                 comp("BoxCollider2D", _size=[1.1, 0.8], _isTrigger=True),
                                 comp("DamageTrigger", _collider=self.ref(id + "/walker", "Collider2D"))],
                              "children": [{"id": "model", "components": [
                                  comp("SpriteRenderer", _sprite={"asset": "art/enemies/side_walker"},
                                       _size=[1.4, 1.1], _sortingOrder=6)]}]},
                             {"id": "end", "transform": {"position": [end_x - x, 0]}}]})

    # ---- tutorial and camera -----------------------------------------------------------------------------

    def tutorial(self, x, y, width, height, tutorial_id, text, text_at, id=None):
        """A tutorial marker: entering the zone (bottom centre x, y) announces `tutorial_id` and grows a sign."""
        id = id or self.unique("tutorial")
        return self.add({"id": id, "name": "Tutorial", "layer": "Trigger",
                         "transform": {"position": [x, y + height / 2]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[width, height]),
                             comp("TutorialCollider", _tutorialId=tutorial_id),
                             comp("TutorialZone", _tutorial=self.ref(id + "/sign"))],
                         "children": [{"id": "sign", "transform": {"position": [text_at[0] - x,
                                                                                text_at[1] - y - height / 2]},
                                       "components": [comp("MeshFilter", _mesh=self._sign_board(len(text))),
                                                      renderer(7)],
                                       "children": [{"id": "text", "components": [
                                           comp("TextRenderer", _text=text, _fontSize=0.55, _color=INK,
                                                _sortingOrder=8)]},
                                           {"id": "pulse", "transform": {"position": [0, -0.9]},
                                            "components": [comp("ScaleAnimation", _target=self.ref(id + "/sign/pulse"),
                                                                _minScale=0.8, _maxScale=1.15, _scaleTime=0.4),
                                                           comp("MeshFilter", _mesh=self._finger()), renderer(8)]}]}]})

    @staticmethod
    def _sign_board(chars):
        w = 0.34 * chars + 0.8
        return quad(w, 1.0, "#FFF6DC", "#FFFDF4")

    @staticmethod
    def _finger():
        return disc(0.28, [1, 0.6, 0.2, 1], [1, 0.8, 0.4, 0.6], 16)

    def camera_zone(self, zone, track, id=None):
        """While the player is inside `zone` (x0, y0, x1, y1) the camera runs along `track` (world points)."""
        id = id or self.unique("cameraZone")
        x0, y0, x1, y1 = zone
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        spline = []
        for i, p in enumerate(track):
            prev = track[max(0, i - 1)]
            nxt = track[min(len(track) - 1, i + 1)]
            tx, ty = (nxt[0] - prev[0]) * 0.15, (nxt[1] - prev[1]) * 0.15
            spline.append({"Position": [p[0] - cx, p[1] - cy], "LeftTangent": [-tx, -ty], "RightTangent": [tx, ty]})
        self.add({"id": id + "Track", "transform": {"position": [cx, cy]},
                  "components": [comp("Spline2dController", _points=spline, _tangentScale=1)]})
        return self.add({"id": id, "name": "CameraZone", "layer": "Trigger", "transform": {"position": [cx, cy]},
                         "components": [comp("BoxCollider2D", _isTrigger=True, _size=[x1 - x0, y1 - y0]),
                                        comp("SplineCameraZone", _spline=self.ref(id + "Track", "Spline2dController"),
                                             _collider=self.ref(id, "Collider2D"))]})

    # ---- decoration --------------------------------------------------------------------------------------

    def sign(self, x, y, text, size=0.5, id=None):
        id = id or self.unique("sign")
        return self.add({"id": id, "transform": {"position": [x, y]},
                         "components": [comp("TextRenderer", _text=text, _fontSize=size, _color=self.look["text"],
                                             _sortingOrder=-5)]})

    def tree(self, x, y, height=6.0, id=None):
        """A far silhouette of a tree (jungle) or a fir (snow), behind everything that plays."""
        id = id or self.unique("tree")
        look = self.look
        far = hex_to_rgba(look["far"], look["far_alpha"])
        h = height
        if look["name"] == "snow":
            verts = [(-0.2, 0), (0.2, 0), (0.2, h * 0.3), (-0.2, h * 0.3)]
            tris = [(0, 1, 2), (0, 2, 3)]
            for k, (w, y0, y1) in enumerate([(1.6, 0.25, 0.6), (1.25, 0.5, 0.85), (0.85, 0.72, 1.0)]):
                base = len(verts)
                verts += [(-w, h * y0), (w, h * y0), (0, h * y1)]
                tris.append((base, base + 1, base + 2))
        else:
            verts = [(-0.25, 0), (0.25, 0), (0.18, h * 0.7), (-0.18, h * 0.7)]
            tris = [(0, 1, 2), (0, 2, 3)]
            for cx, cy, r in [(0, h * 0.78, h * 0.2), (-h * 0.17, h * 0.68, h * 0.15), (h * 0.17, h * 0.7, h * 0.15)]:
                base = len(verts)
                verts.append((cx, cy))
                for i in range(16):
                    a = 2 * math.pi * i / 16
                    verts.append((cx + r * math.cos(a), cy + r * 0.8 * math.sin(a)))
                tris += [(base, base + 1 + i, base + 1 + (i + 1) % 16) for i in range(16)]
        return self.add({"id": id, "name": "Tree", "transform": {"position": [x, y]},
                         "components": [comp("MeshFilter", _mesh=mesh(verts, [far] * len(verts), tris)),
                                        renderer(-20)]})

    def bush(self, x, y, size=1.4, id=None):
        id = id or self.unique("bush")
        return self.add({"id": id, "name": "Bush", "transform": {"position": [x, y + size * 0.3]},
                         "components": [comp("SpriteRenderer", _sprite={"asset": "art/gallery/bush"},
                                             _size=[size * 1.4, size], _sortingOrder=-2)]})

    # ---- the whole scene ---------------------------------------------------------------------------------

    def player(self):
        x, y = self.player_at
        return {"id": "player", "name": "Player", "layer": "Player", "transform": {"position": [x, y]},
                "components": [
                    comp("Rigidbody2D", _bodyType="Kinematic", _interpolate=True),
                    comp("CircleCollider2D", _radius=0.45, _isTrigger=True),
                    comp("StickyMovementController", _contactDistance=0.3, _groundOffset=0.5,
                         _defaultParams={"asset": "data/movement/player_default"}, _manualRun=True,
                         _layerMask={"_layerNames": ["Ground"]}),
                    comp("Magnet", _collider=self.ref("player/magnet", "Collider2D"),
                         _effect=self.ref("player/graphics/markers/magnet/field")),
                    comp("Player", _stickyMovementController=self.ref("player", "StickyMovementController"),
                         _collider=self.ref("player", "Collider2D"), _graphicsContainer=self.ref("player/graphics"),
                         _playerParameters={"asset": "data/player/player_parameters"},
                         _magnet=self.ref("player", "Magnet"),
                         _coin2xEffect=self.ref("player/graphics/markers/coin2x", "CharacterEffectGraphics"),
                         _shieldEffect=self.ref("player/graphics/markers/shield", "CharacterEffectGraphics"))],
                "children": [{"id": "graphics", "template": {"asset": "data/character/player_graphics"}},
                             {"id": "magnet", "layer": "Player",
                              "components": [comp("CircleCollider2D", _radius=3, _isTrigger=True)]}]}

    def scene(self):
        look = self.look
        x, y = self.player_at
        level = {"id": "level", "name": self.title,
                 "components": [comp("MainGameMode", _threeStarsTime=self.three_stars, _twoStarsTime=self.two_stars),
                                comp("LevelObjectIdManager", _lastId=self._last_object_id)],
                 "children": [self.player()] + self.children}
        sky = {"id": "sky", "transform": {"position": [0, 0, 11]},
               "components": [comp("MeshFilter", _mesh=quad(64, 40, look["sky_bottom"], look["sky_top"])),
                              renderer(0, "Background")]}
        return {"objects": [
            {"id": "scope", "components": [comp("GameSceneInstaller",
                                                _testModeInstallers=[{"asset": "installers/standalone_level"}],
                                                _testModeObjects={"ref": "standalone"},
                                                _levelContextContainer={"ref": "level"},
                                                _touchPanel={"ref": "touchPanel", "component": "TouchPanel"},
                                                _camera={"ref": "camera", "component": "LevelCamera"},
                                                _hint={"ref": "bird"})]},
            {"id": "camera", "name": "Main Camera", "transform": {"position": [x, y + 1.5, -11]},
             "components": [comp("Camera", _fieldOfView=60, _backgroundColor=look["background"]),
                            comp("LevelCamera", _camera={"ref": "camera", "component": "Camera"},
                                 _params={"asset": "data/camera/level_camera"})],
             "children": [sky]},
            {"id": "ui", "components": [comp("Canvas")],
             "children": [{"id": "touch", "components": [
                 comp("RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _sizeDelta=[0, 0]),
                 comp("Image", _color=[1, 1, 1, 0])]}]},
            {"id": "touchPanel", "components": [comp("TouchPanel", _targetPanel={"ref": "ui/touch",
                                                                                 "component": "RectTransform"})]},
            {"id": "bird", "components": [comp("Bird", _modelContainer={"ref": "bird/model"}, _offset=2)],
             "children": [{"id": "model", "active": False, "components": [
                 comp("SpriteRenderer", _sprite={"asset": "art/enemies/bird"}, _size=[1.0, 0.9], _sortingOrder=9)]}]},
            level,
            {"id": "standalone", "components": [comp("Canvas", _sortingOrder=50),
                                                comp("StandaloneLevelOverlay",
                                                     _text={"ref": "standalone/status", "component": "Text"})],
             "children": [{"id": "status", "components": [
                 comp("RectTransform", _anchorMin=[0, 1], _anchorMax=[1, 1], _pivot=[0.5, 1],
                      _anchoredPosition=[0, -16], _sizeDelta=[-48, 56]),
                 comp("Text", _text="", _fontSize=34, _color=INK, _raycastTarget=False,
                      _horizontalAlignment="Left", _verticalAlignment="Middle")]}]},
        ]}

    def write(self):
        path = os.path.join(REPO, "assets", self.address + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(self.scene(), out, indent=1)
            out.write("\n")
        return path
