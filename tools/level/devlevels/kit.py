"""Builds whole level scenes: the scope, camera, touch panel, hint bird, background and standalone overlay around a
`level` object holding the level controller, the player and every level object.

A level script makes a `Level`, adds pieces with its methods (each returns the object it added) and calls
`write()`. Pieces are placements of the level art's templates (`templates/level/<name>`) wherever a template
fits; pieces whose size, route or timing is the level's own (wide crumbling blocks, platform routes, shuttling
floors, turning blocks, the updraft) are built here in the same look. References inside the level are id paths
from the scene's root, so every piece's id must be unique under `level`; `add` checks that. Every coin, pickup and
checkpoint gets a persistent `LevelObjectId` (on its placement), handed out from 2 upwards in the order the
pieces are added, and the `LevelObjectIdManager` on the level remembers the last one, so ids stay stable as long
as pieces are only appended.
"""
import json
import math
import os

from geometry import counter_clockwise, rounded, triangulate, vertex_normals
from looks import BOUNCY, INK, SLIPPERY, TEAL, TEAL_DARK, TEAL_DEEP, hex_to_rgba, mix, ramp

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TEMPLATES = "templates/level/"
# The level art's light comes from above and a little from the front: a normal (x, y) faces it by 0.944 y.
FACING_UP = 0.944


def comp(type_, **fields):
    return dict(type=type_, **fields)

# A sign's text is a term of assets/localization/terms.csv, so it follows the player's language: the English
# text the scripts write maps to its term here (add a row to both when a new sign is written).
SIGN_TERMS = {
    "Tap to jump!": "sign_tap_to_jump",
    "Jump up to the ledge!": "sign_jump_to_ledge",
    "Tap twice: turn in the air and catch the bar!": "sign_turn_and_catch_bar",
    "Icy roof: tap, don't hold!": "sign_icy_roof",
    "Cracking ice: keep moving!": "sign_cracking_ice",
    "Drop into the wind!": "sign_drop_into_wind",
    "Hold the jump over the walkers!": "sign_hold_over_walkers",
    "Hold the jump to land on top!": "sign_hold_to_land_on_top",
    "Tap to jump for the coins!": "sign_jump_for_coins",
}


def sign_text(text):
    """The components of a sign's text: the English text (the default language) and the term that translates it."""
    if text not in SIGN_TERMS:
        raise ValueError(f"the sign text {text!r} has no term: add it to SIGN_TERMS and to terms.csv")
    return [comp("TextRenderer", _text=text, _fontSize=0.5, _color=INK, _sortingOrder=8),
            comp("LocalizedText", _term=SIGN_TERMS[text])]



def place(id, template, position, rotation=None, components=(), name=None):
    """A placement of a level art template; `components` are added to the copy's root."""
    obj = {"id": id, "template": {"asset": TEMPLATES + template}, "transform": {"position": list(position)}}
    if rotation is not None:
        obj["transform"]["rotation"] = rotation
    if components:
        obj["components"] = list(components)
    if name:
        obj["name"] = name
    return obj


def mesh(vertices, colours, triangles):
    return {"_vertices": [[round(x, 4), round(y, 4)] for x, y in vertices],
            "_colors": [c if isinstance(c, list) else hex_to_rgba(c) for c in colours],
            "_triangles": [i for t in triangles for i in t]}


def quad(w, h, bottom, top, cx=0.0, cy=0.0):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return mesh([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], [bottom, bottom, top, top], [(0, 1, 2), (0, 2, 3)])


def renderer(order=0, layer=None):
    c = comp("MeshRenderer", _sortingOrder=order)
    if layer:
        c["_sortingLayer"] = layer
    return c


def band_mesh(points, closed, palette, rim):
    """The look of a piece of ground: the inside filled from the palette's body colour at the surface to its
    shade ten units down, and a rim band along the outline lit by how much the surface faces up."""
    verts, cols, tris = [], [], []
    if closed:
        def depth(p):
            return max(q[1] for q in points if abs(q[0] - p[0]) < 1.5) - p[1]

        tris += triangulate(points)
        verts += points
        cols += [ramp(palette, 0.3 - 0.6 * min(1.0, depth(p) / 10)) for p in points]
    normals = vertex_normals(points, closed)
    base = len(verts)
    for p, n in zip(points, normals):
        verts.append(p)
        cols.append(ramp(palette, FACING_UP * n[1]))
        verts.append((p[0] - n[0] * rim, p[1] - n[1] * rim))
        cols.append(ramp(palette, min(0.3, FACING_UP * n[1])))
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

    def ground(self, outline, id=None, radius=0.7, radii=None, rim=0.45, order=0, palette=None):
        """A closed piece of ground from its corner points (any winding; (x, y, r) gives a corner its own
        radius, 0 keeps it sharp), every corner rounded."""
        id = id or self.unique("ground")
        points = counter_clockwise(rounded(outline, radius, closed=True, radii=radii))
        return self.add({"id": id, "name": "Ground", "layer": "Ground",
                         "components": [comp("EdgeCollider2D", _points=[list(p) for p in points + [points[0]]]),
                                        comp("MeshFilter", _mesh=band_mesh(points, True, palette or self.look, rim)),
                                        renderer(order)]})

    def strip(self, points, id, thickness, palette, extra=(), radius=0.7, order=1, position=None,
              name="Surface"):
        """An open surface drawn as a band `thickness` to the left of the way its points run (negative: right)."""
        pts = rounded(points, radius) if len(points) > 2 else points
        shaped = [(x, y) for x, y in pts]
        band = band_mesh(shaped if thickness > 0 else list(reversed(shaped)), False, palette, abs(thickness))
        obj = {"id": id, "name": name, "layer": "Ground",
               "components": [comp("EdgeCollider2D", _points=[list(p) for p in pts]), *extra,
                              comp("MeshFilter", _mesh=band), renderer(order)]}
        if position:
            obj["transform"] = {"position": list(position)}
        return self.add(obj)

    def unholdable(self, points, id=None):
        """A surface that can't be held, drawn as ice or steel: a ceiling the runner is turned away from."""
        return self.strip(points, id or self.unique("slick"), 0.5, SLIPPERY,
                          extra=[comp("SurfaceMovementParamsContainer",
                                      _params={"asset": "data/movement/ceiling_no_hold"})],
                          name="UnholdableCeiling")

    def bounce_pad(self, x, y, rotation=0, id=None):
        """A 3-unit bounce pad standing on (x, y): it throws a falling runner along its own up at 18 units/s."""
        return self.add(place(id or self.unique("pad"), "bounce_pad", (x, y), rotation, name="BouncePad"))

    def spline_ground(self, points, id=None, form="data/geometry/tube_form", scale=0.6, palette=None,
                      per_segment=10, order=1):
        """Ground generated from a spline: its mesh swept along it and shaded by the palette, its collider
        sampled from it."""
        id = id or self.unique("spline")
        palette = palette or self.look
        return self.add({"id": id, "name": "SplineGround", "layer": "Ground",
                         "components": [
                             comp("Spline2dController", _points=points),
                             comp("MeshFilter"), renderer(order),
                             comp("Spline2dMeshGenerator", _meshForm={"asset": form},
                                  _shading={"asset": palette["shading"]},
                                  _meshRenderer=self.ref(id, "MeshRenderer"), _meshFilter=self.ref(id, "MeshFilter"),
                                  _scale=scale, _pointsPerSegment=per_segment),
                             comp("EdgeCollider2D"),
                             comp("Spline2dToCollider", _edgeCollider=self.ref(id, "EdgeCollider2D"),
                                  _pointsPerSegment=per_segment)]})

    # ---- collectibles ------------------------------------------------------------------------------------

    def coin(self, x, y):
        return self.add(place(self.unique("coin"), "coin", (x, y), components=[self.object_id()]))

    def coins(self, start, end, count):
        """`count` coins evenly from `start` to `end`."""
        for i in range(count):
            t = i / (count - 1) if count > 1 else 0
            self.coin(round(start[0] + (end[0] - start[0]) * t, 3), round(start[1] + (end[1] - start[1]) * t, 3))

    def coin_arc(self, center, radius, start_deg, end_deg, count):
        for i in range(count):
            a = math.radians(start_deg + (end_deg - start_deg) * i / max(1, count - 1))
            self.coin(round(center[0] + radius * math.cos(a), 3), round(center[1] + radius * math.sin(a), 3))

    def pickup(self, effect, x, y):
        """A pickup of `effect` ("shield", "magnet", "coin2x"), its duration the template's."""
        return self.add(place(self.unique(effect), "pickup_" + effect, (x, y), components=[self.object_id()]))

    # ---- hazards -----------------------------------------------------------------------------------------

    def spikes(self, x, y, width, rotation=0, id=None):
        """A row of spikes standing on (x, y), at least `width` wide (in pieces of 3.6 and 1.2), pointing along
        the rotation's up."""
        id = id or self.unique("spikes")
        wide = int((width + 0.01) // 3.6)
        narrow = max(0, math.ceil((width - wide * 3.6) / 1.2 - 0.01))
        pieces = ["spikes_wide"] * wide + ["spikes"] * narrow
        total = wide * 3.6 + narrow * 1.2
        children, left = [], -total / 2
        for i, piece in enumerate(pieces):
            w = 3.6 if piece == "spikes_wide" else 1.2
            children.append(place(f"part{i}", piece, (round(left + w / 2, 3), 0)))
            left += w
        return self.add({"id": id, "name": "Spikes", "transform": {"position": [x, y], "rotation": rotation},
                         "children": children})

    def thorns(self, x0, x1, y):
        """A pit floor of spikes from x0 to x1 (their ground below them): falling in ends the run."""
        width = abs(x1 - x0)
        self.spikes((x0 + x1) / 2, y, math.floor(width / 1.2 + 0.01) * 1.2)

    def fire_vent(self, x, y, rotation=0, id=None):
        """A vent on the ground that blows a flame 2.5 units up for 1.2 s every 2.8 s (from level load)."""
        return self.add(place(id or self.unique("vent"), "fire_vent", (x, y), rotation, name="FireVent"))

    def crumbling(self, x, y, width, lifetime=0.5, id=None):
        """A row of `width` crumbling blocks (1 × 1, centred on (x, y)) that give way together once the player
        has been on or beside them for `lifetime` seconds in all."""
        id = id or self.unique("crumble")
        n = max(1, round(width))
        tiles = []
        for i in range(n):
            tiles.append({"id": f"tile{i}", "transform": {"position": [-n / 2 + 0.5 + i, 0]},
                          "components": [comp("Animator",
                                              _controller={"asset": "data/templates/level/animators/crumbling_block"})],
                          "children": [
                              {"id": "block", "components": [
                                  comp("SpriteRenderer", _sprite={"asset": "art/level/crumble_block_0"},
                                       _size=[1.04, 1.04], _sortingOrder=2)]},
                              {"id": "debris", "components": [
                                  comp("SpriteRenderer", _sprite={"asset": "art/level/crumble_debris"}, _size=[1, 1],
                                       _color=[1, 1, 1, 0], _sortingOrder=2)]}]})
        return self.add({"id": id, "name": "CrumblingBlocks", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _size=[n, 1]),
                             comp("DestructibleObject", _triggerCollider=self.ref(id + "/sensor", "Collider2D"),
                                  _collider=self.ref(id, "Collider2D"), _totalLifetime=lifetime),
                             comp("DestructibleObjectAnimation",
                                  _animators=[self.ref(f"{id}/tile{i}", "Animator") for i in range(n)],
                                  _destructibleObject=self.ref(id, "DestructibleObject")),
                             comp("DestructbleGround")],
                         "children": [{"id": "sensor", "layer": "Trigger",
                                       "components": [comp("BoxCollider2D", _isTrigger=True, _size=[n + 0.4, 2.4])]}]
                         + tiles})

    def fall_out(self, x0, x1, y=-30, id="fallOut"):
        """A hazard under the whole level from x0 to x1: a runner that leaves the level falls into it and the run
        ends, rather than falling for ever."""
        return self.add({"id": id, "name": "FallOut", "layer": "Hazard",
                         "transform": {"position": [(x0 + x1) / 2, y]},
                         "components": [comp("BoxCollider2D", _isTrigger=True, _size=[abs(x1 - x0), 4]),
                                        comp("DamageTrigger", _collider=self.ref(id, "Collider2D"))]})

    # ---- springs, flows, moving things -------------------------------------------------------------------

    def spring(self, x, y, rotation=0, id=None):
        """A spring standing on (x, y) that throws the player along its own up at 19 units/s."""
        return self.add(place(id or self.unique("spring"), "spring", (x, y), rotation, name="Spring"))

    def air_flow(self, x, y, width, height, force, modifier=0.5, id=None):
        """An updraft zone standing on (x, y), in the look of the level art's air column."""
        id = id or self.unique("flow")
        return self.add({"id": id, "name": "AirFlow", "layer": "Trigger", "transform": {"position": [x, y]},
                         "components": [
                             comp("BoxCollider2D", _isTrigger=True, _size=[width, height], _offset=[0, height / 2]),
                             comp("AirFlow", _force=list(force), _initialSpeedModifer=modifier)],
                         "children": [
                             {"id": "column", "components": [
                                 comp("MeshFilter", _mesh=quad(width, height, [0.62, 0.95, 0.92, 0.3],
                                                               [0.85, 1, 1, 0], cy=height / 2)),
                                 renderer(-1)]},
                             {"id": "streaks", "transform": {"position": [0, 1.2]}, "components": [
                                 comp("ParticleSystem", _rateOverTime=6 * width, _lifetime=[1.2, 1.6],
                                      _speed=[7, 9], _size=[0.9, 1.3], _endSize=1.2, _startColor=[1, 1, 1, 0.9],
                                      _endColor=[0.8, 1, 1, 0], _direction=90, _spread=0, _radius=width * 0.4,
                                      _maxParticles=int(12 * width), _image={"asset": "art/level/air_streak"},
                                      _sortingOrder=-1)]},
                             {"id": "vent", "components": [
                                 comp("SpriteRenderer", _sprite={"asset": "art/level/air_vent"},
                                      _size=[width + 0.2, 0.6], _pivot=[0.5, 0], _sortingOrder=1)]}]})

    def moving_surface(self, x, y, points, end, period, offset=0.0, id=None, thickness=0.4):
        """A surface that moves from (x, y) to `end` and back every `period` seconds, carrying its riders."""
        id = id or self.unique("mover")
        self.add({"id": id + "End", "transform": {"position": list(end)}})
        return self.strip(points, id, thickness, BOUNCY, position=(x, y), name="MovingSurface",
                          extra=[comp("StickySurface"),
                                 comp("MovingSurface", _stickySurface=self.ref(id, "StickySurface"),
                                      _endPoint=self.ref(id + "End"), _timeline="PingPong", _period=period,
                                      _timeOffset=offset)])

    def rotating_block(self, x, y, size, degrees_per_second, start=0.0, id=None):
        """A rounded square block centred on (x, y), turning about its centre and carrying its riders."""
        id = id or self.unique("block")
        h = size / 2
        points = counter_clockwise(rounded([(-h, -h), (h, -h), (h, h), (-h, h)], 0.6, closed=True))
        return self.add({"id": id, "name": "RotatingSurface", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("EdgeCollider2D", _points=[list(p) for p in points + [points[0]]]),
                             comp("StickySurface"),
                             comp("RotatingSurface", _degreePerSecond=degrees_per_second, _currentRotation=start),
                             comp("MeshFilter", _mesh=band_mesh(points, True, BOUNCY, 0.35)), renderer(1)],
                         "children": [{"id": "hub", "components": [
                             comp("SpriteRenderer", _sprite={"asset": "art/level/surface_hub"}, _size=[0.8, 0.8],
                                  _sortingOrder=2)]}]})

    def wait_trigger(self, x, y, width=0.6, height=2, id=None):
        """Stops the runner at (x, y) until the next tap."""
        id = id or self.unique("wait")
        return self.add({"id": id, "name": "WaitForTap", "layer": "Trigger",
                         "transform": {"position": [x, y + height / 2]},
                         "components": [comp("BoxCollider2D", _isTrigger=True, _size=[width, height]),
                                        comp("PlayerStateTrigger", _targetState="IdleBeforeWalk",
                                             _ignoreWhileJumping=True, _multipleUse=False)]})

    def moving_platform(self, x, y, end, speed, id=None):
        """A 2.4-unit platform that starts from (x, y) towards `end` when the player lands on it, then shuttles."""
        id = id or self.unique("platform")
        self.add({"id": id + "End", "transform": {"position": list(end)}})
        return self.add({"id": id, "name": "MovingPlatform", "layer": "Ground", "transform": {"position": [x, y]},
                         "components": [
                             comp("Rigidbody2D", _bodyType="Kinematic"),
                             comp("BoxCollider2D", _size=[2.4, 0.4]),
                             comp("MovingPlatform", _rigidBody=self.ref(id, "Rigidbody2D"),
                                  _mainCollider=self.ref(id, "Collider2D"),
                                  _contactCollider=self.ref(id + "/contact", "Collider2D"),
                                  _target=self.ref(id + "End"), _speed=speed)],
                         "children": [{"id": "contact", "layer": "Trigger", "transform": {"position": [0, 0.55]},
                                       "components": [
                                           comp("BoxCollider2D", _size=[2.2, 0.5], _isTrigger=True),
                                           comp("MovingPlatformContact", _center=self.ref(id + "/contact"),
                                                _platform=self.ref(id, "MovingPlatform"))]},
                                      place("model", "parts/moving_platform_model", (0, -0.04))]})

    # ---- checkpoints, finish, portals --------------------------------------------------------------------

    def checkpoint(self, x, y, id=None):
        """A checkpoint standing on (x, y); after a death the run goes on from it, with the clock at 10 s."""
        return self.add(place(id or self.unique("checkpoint"), "checkpoint", (x, y), components=[self.object_id()],
                              name="CheckPoint"))

    def finish(self, x, y, id="finish"):
        """The finish gate standing on (x, y)."""
        return self.add(place(id, "level_finish", (x, y), name="Finish"))

    def portal(self, x, y, segment, portal_id, id="portal"):
        """A portal ring centred on (x, y) into segment `segment`, arriving at receiver `portal_id`."""
        return self.add(place(id, "portal", (x, y), name="Portal", components=[
            comp("Portal", _targetLevelSegment=segment, _targetPortalId=portal_id)]))

    def receiver(self, x, y, portal_id, id="receiver"):
        """Where a player coming through portal `portal_id` appears: (x, y) is the spawn point."""
        return self.add(place(id, "portal_receiver", (x, y), name="PortalReceiver", components=[
            comp("PortalReceiver", _portalId=portal_id, _spawnPosition=self.ref(id + "/spawn"))]))

    # ---- enemies -----------------------------------------------------------------------------------------

    def hive(self, x, y, id=None):
        """A hive at (x, y); up to three bees swarm out while the player is within 6 units across and 5 up or
        down of it."""
        return self.add(place(id or self.unique("hive"), "hive", (x, y), name="Hive"))

    def shooter(self, x, y, facing_right=False, id=None):
        """A turret standing on (x, y), firing at the player within 7 units across, 2 below and 6 above."""
        return self.add(place(id or self.unique("shooter"), "shooter", (x, y), [0, 180, 0] if facing_right else None,
                              name="Shooter"))

    def walker(self, x, y, id=None):
        """A walker pacing the ground at (x, y): 3 units left and back every 4 s."""
        return self.add(place(id or self.unique("walker"), "side_walker", (x, y), name="Walker"))

    # ---- tutorial and camera -----------------------------------------------------------------------------

    def tutorial(self, x, y, tutorial_id, text, id=None):
        """A tutorial marker standing on (x, y): entering it announces `tutorial_id` and shows the tap hint; a
        sign above it says what to do."""
        id = id or self.unique("tutorial")
        self.add(place(id, "tutorial_tap", (x, y + 2), name="Tutorial", components=[
            comp("TutorialCollider", _tutorialId=tutorial_id)]))
        w = 0.3 * len(text) + 0.8
        return self.add({"id": id + "Sign", "transform": {"position": [x, y + 5.6]},
                         "components": [comp("MeshFilter", _mesh=quad(w, 0.9, "#FFF6DC", "#FFFDF4")), renderer(7)],
                         "children": [{"id": "text", "components": sign_text(text)}]})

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
                         "components": [comp("BoxCollider2D", _isTrigger=True, _size=[abs(x1 - x0), abs(y1 - y0)]),
                                        comp("SplineCameraZone", _spline=self.ref(id + "Track", "Spline2dController"),
                                             _collider=self.ref(id, "Collider2D"))]})

    # ---- decoration --------------------------------------------------------------------------------------

    def branch(self, x, y, length=5.5, id=None):
        """A bare branch reaching out at height y, for a hive to hang from."""
        id = id or self.unique("branch")
        half = length / 2
        return self.add({"id": id, "name": "Branch", "transform": {"position": [x, y]},
                         "components": [comp("MeshFilter", _mesh=mesh([(-half, 0.15), (half, 0.25), (half, -0.05),
                                                                       (-half, -0.15)],
                                                                      ["#5B4226", "#7A5A36", "#5B4226", "#4A3520"],
                                                                      [(0, 1, 2), (0, 2, 3)])), renderer(5)]})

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
        return {"objects": [
            # The backgrounds are laid out for a camera resting 2 units above the ground the player starts on.
            {"id": "background", "template": {"asset": look["background"]}, "transform": {"position": [x, y - 0.5]}},
            {"id": "scope", "components": [comp("GameSceneInstaller",
                                                _testModeInstallers=[{"asset": "installers/standalone_level"}],
                                                _testModeObjects={"ref": "standalone"},
                                                _levelContextContainer={"ref": "level"},
                                                _touchPanel={"ref": "touchPanel", "component": "TouchPanel"},
                                                _camera={"ref": "camera", "component": "LevelCamera"},
                                                _hint={"ref": "bird"})]},
            {"id": "camera", "name": "Main Camera", "transform": {"position": [x, y + 1.5, -11]},
             "components": [comp("Camera", _fieldOfView=60, _backgroundColor=look["clear"]),
                            comp("LevelCamera", _camera={"ref": "camera", "component": "Camera"},
                                 _params={"asset": "data/camera/level_camera"})]},
            {"id": "ui", "components": [comp("Canvas")],
             "children": [{"id": "touch", "components": [
                 comp("RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _sizeDelta=[0, 0]),
                 comp("Image", _color=[1, 1, 1, 0])]}]},
            {"id": "touchPanel", "components": [comp("TouchPanel", _targetPanel={"ref": "ui/touch",
                                                                                 "component": "RectTransform"})]},
            {"id": "bird", "template": {"asset": TEMPLATES + "hint_bird"}},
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


