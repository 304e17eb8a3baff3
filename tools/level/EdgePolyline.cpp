/*
 * Measures a chain of points for edges that are too short, edges that meet where they shouldn't,
 * and turns that are too tight, and casts rays against it. The constructor settles whether the
 * chain is closed, and Crossings, Joints and SharpCorners use that to decide whether its end joins
 * its start. SharpCorners takes the joints from Joints, splits them into runs that turn one way,
 * and hands each run to TightestPart, which adds at most one corner. The points don't change after
 * construction, so the edge and point indices in the results stay valid for points().
 */
#include "EdgePolyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace clamber {
namespace {

// Joints straighter than this (radians) end a corner: sampled straight curves carry turns of float noise.
constexpr float kStraight = 1e-3f;

// Positive when `b` points to the left of `a`, 0 when they are parallel; the size is both lengths
// times the sine of the angle between them.
double Cross(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where two segments touch or cross, if they do; collinear overlaps meet in the middle of the overlap.
bool Meet(glm::dvec2 p1, glm::dvec2 p2, glm::dvec2 q1, glm::dvec2 q2, glm::vec2& at) {
    constexpr double kTolerance = 1e-9;
    glm::dvec2 d1 = p2 - p1;
    glm::dvec2 d2 = q2 - q1;
    // Scaling by both lengths makes the test below one of the angle alone, so long and short edges
    // count as parallel alike.
    double scale = glm::length(d1) * glm::length(d2);
    double denominator = Cross(d1, d2);
    if (std::abs(denominator) > kTolerance * scale) {
        // `t` and `u` are the fractions of each segment at which the lines cross; both must lie
        // within 0 and 1. For (0, 0)-(2, 0) and (1, -1)-(1, 1) the denominator is 4 and both come
        // to 2 / 4 = 0.5, which puts the crossing at (1, 0).
        double t = Cross(q1 - p1, d2) / denominator;
        double u = Cross(q1 - p1, d1) / denominator;
        if (t < -kTolerance || t > 1 + kTolerance || u < -kTolerance || u > 1 + kTolerance) {
            return false;
        }
        at = glm::vec2(p1 + t * d1);
        return true;
    }
    // Divided by below, so the first segment must have length; Crossings passes on no edge shorter
    // than kCoincident.
    double lengthSquared = glm::dot(d1, d1);
    if (std::abs(Cross(q1 - p1, d1)) > kTolerance * lengthSquared) {
        return false;  // parallel, apart
    }
    // The second segment's ends as fractions of the first, cut to 0..1. With the first from x = 0
    // to 4 and the second from 3 to 6 they are 0.75 and 1.5, the overlap is 0.75 to 1, and its
    // middle 0.875 lies at x = 3.5.
    double t0 = glm::dot(q1 - p1, d1) / lengthSquared;
    double t1 = glm::dot(q2 - p1, d1) / lengthSquared;
    double from = std::max(0.0, std::min(t0, t1));
    double to = std::min(1.0, std::max(t0, t1));
    if (from > to + kTolerance) {
        return false;
    }
    at = glm::vec2(p1 + (from + to) / 2 * d1);
    return true;
}

// A quarter turn to the left: (1, 0) becomes (0, 1).
glm::vec2 LeftOf(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

EdgePolyline::EdgePolyline(std::vector<glm::vec2> points) : _points(std::move(points)) {
    // Closing takes three points and the first one again. A path of three points that ends where
    // it began only runs out and back, and stays open.
    _closed = _points.size() > 3 && glm::length(_points.front() - _points.back()) < kCoincident;
}

std::vector<size_t> EdgePolyline::ShortEdges(float minLength) const {
    std::vector<size_t> found;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        if (glm::length(_points[i + 1] - _points[i]) < minLength) {
            found.push_back(i);
        }
    }
    return found;
}

std::vector<EdgePolyline::Crossing> EdgePolyline::Crossings() const {
    // Edges of real length, in order; neighbours in this list share a point.
    struct Segment {
        // The index in the full polyline, which differs from the place in this list once a tiny
        // edge has been left out.
        size_t edge;
        glm::dvec2 from;
        glm::dvec2 to;
        double minX;
        double maxX;
    };
    std::vector<Segment> segments;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        glm::dvec2 from = _points[i];
        glm::dvec2 to = _points[i + 1];
        if (glm::length(to - from) >= kCoincident) {
            segments.push_back({i, from, to, std::min(from.x, to.x), std::max(from.x, to.x)});
        }
    }
    std::vector<Crossing> found;
    const size_t count = segments.size();
    auto neighbours = [&](size_t a, size_t b) {
        return b == a + 1 || (_closed && a == 0 && b + 1 == count && count > 2);
    };
    // Neighbours meet only where they share a point, unless one runs back along the other.
    std::vector<std::pair<size_t, size_t>> neighbourPairs;
    for (size_t a = 0; a + 1 < count; ++a) {
        neighbourPairs.emplace_back(a, a + 1);
    }
    // With only two edges the pair (0, 1) is already in the list and would be reported twice.
    if (_closed && count > 2) {
        neighbourPairs.emplace_back(0, count - 1);
    }
    for (auto [a, b] : neighbourPairs) {
        glm::dvec2 first = segments[a].to - segments[a].from;
        glm::dvec2 second = segments[b].to - segments[b].from;
        // Dividing by the lengths leaves the sine of the turn. Near 0 with a negative dot product
        // means straight back: (0, 0)-(2, 0) followed by (2, 0)-(1, 0) gives sine 0 and dot -2.
        double sine = Cross(first, second) / (glm::length(first) * glm::length(second));
        if (std::abs(sine) < 1e-4 && glm::dot(first, second) < 0) {
            // The pair that closes the polyline shares its first point, where segment 0 begins.
            glm::dvec2 shared = b == a + 1 ? segments[a].to : segments[a].from;
            found.push_back({segments[a].edge, segments[b].edge, glm::vec2(shared), true});
        }
    }
    // Sweep along x: only edges whose x ranges overlap can meet.
    std::vector<size_t> byX(count);
    for (size_t i = 0; i < count; ++i) {
        byX[i] = i;
    }
    // In this order the inner loop can stop at the first segment that begins right of `s`, as all
    // later ones begin no further left.
    std::sort(byX.begin(), byX.end(), [&](size_t a, size_t b) { return segments[a].minX < segments[b].minX; });
    for (size_t i = 0; i < count; ++i) {
        const Segment& s = segments[byX[i]];
        for (size_t j = i + 1; j < count && segments[byX[j]].minX <= s.maxX + 1e-9; ++j) {
            // Back to the order along the polyline, which `neighbours` and Crossing's first <
            // second rely on.
            size_t a = std::min(byX[i], byX[j]);
            size_t b = std::max(byX[i], byX[j]);
            const Segment& t = segments[byX[j]];
            if (neighbours(a, b) || std::max(s.from.y, s.to.y) < std::min(t.from.y, t.to.y) - 1e-9 ||
                std::max(t.from.y, t.to.y) < std::min(s.from.y, s.to.y) - 1e-9) {
                continue;
            }
            glm::vec2 at;
            if (Meet(segments[a].from, segments[a].to, segments[b].from, segments[b].to, at)) {
                found.push_back({segments[a].edge, segments[b].edge, at, false});
            }
        }
    }
    // The sweep finds pairs by their x, so they are put in order of their edges, fold-backs among
    // them.
    std::sort(found.begin(), found.end(), [](const Crossing& x, const Crossing& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    return found;
}

std::vector<EdgePolyline::Joint> EdgePolyline::Joints() const {
    // Points that coincide with the one kept before them are skipped, so every joint has two real edges.
    std::vector<size_t> kept;
    for (size_t i = 0; i < _points.size(); ++i) {
        // Compared with the last point kept, not the one just before, so that many tiny steps
        // still add up to an edge.
        if (kept.empty() || glm::length(_points[i] - _points[kept.back()]) >= kCoincident) {
            kept.push_back(i);
        }
    }
    // The closing point repeats the first; left in, it would give the seam an edge of no length.
    if (_closed && kept.size() > 1 && glm::length(_points[kept.back()] - _points[kept.front()]) < kCoincident) {
        kept.pop_back();
    }
    std::vector<Joint> joints;
    const size_t count = kept.size();
    if (count < 3) {
        return joints;
    }
    // In a closed polyline every kept point is a joint and the indices wrap round; in an open one
    // the two ends have a single edge and are left out. Adding `count` before subtracting keeps
    // the unsigned index from going below 0.
    for (size_t k = _closed ? 0 : 1; k < (_closed ? count : count - 1); ++k) {
        size_t before = kept[(k + count - 1) % count];
        size_t after = kept[(k + 1) % count];
        glm::vec2 in = _points[kept[k]] - _points[before];
        glm::vec2 out = _points[after] - _points[kept[k]];
        // The cross and dot products share the factor of both lengths, so the angle needs no
        // normalizing. From (1, 0) to (0, 1) it is atan2(1, 0), 90° to the left.
        float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        joints.push_back({kept[k], before, after, turn});
    }
    return joints;
}

std::vector<EdgePolyline::Corner> EdgePolyline::SharpCorners(float minTurn, float minRadius) const {
    std::vector<Joint> joints = Joints();
    auto sign = [](float turn) { return turn > kStraight ? 1 : turn < -kStraight ? -1 : 0; };
    std::vector<Corner> found;
    const size_t count = joints.size();
    if (count == 0) {
        return found;
    }
    // Whether joint i goes on the corner of the joint before it.
    auto continues = [&](const std::vector<Joint>& list, size_t i) {
        // Joint 0 looks back to the last one, which makes sense only in a closed polyline; an open
        // one is never asked about joint 0.
        const Joint& before = list[(i + list.size() - 1) % list.size()];
        return sign(list[i].turn) != 0 && sign(list[i].turn) == sign(before.turn) &&
               glm::length(_points[list[i].point] - _points[before.point]) <= kSeparatingEdge;
    };
    // A closed polyline's corners may go round its first point: start at a joint that begins one.
    size_t start = 0;
    // Begun in the middle of a corner, the loop below would cut that corner in two, and each half
    // might turn too little to be found.
    if (_closed) {
        while (start < count && continues(joints, start)) {
            ++start;
        }
        if (start == count) {
            // It turns one way all round (a ring): one corner, looked at from each of its joints.
            std::vector<Joint> twice = joints;
            // Lets a part run on over the first point. With 24 joints of 15° the list holds 48,
            // and a part that starts at joint 23 goes on with 24, which is joint 0 again.
            twice.insert(twice.end(), joints.begin(), joints.end());
            TightestPart(twice, 0, count * 2, count, minTurn, minRadius, found);
            return found;
        }
    }
    std::vector<Joint> ordered;
    for (size_t i = 0; i < count; ++i) {
        ordered.push_back(joints[(start + i) % count]);
    }
    for (size_t begin = 0; begin < count;) {
        size_t end = begin + 1;
        // A joint that is all but straight belongs to no corner and is passed over alone.
        if (sign(ordered[begin].turn) != 0) {
            while (end < count && continues(ordered, end)) {
                ++end;
            }
            TightestPart(ordered, begin, end, end - begin, minTurn, minRadius, found);
        }
        begin = end;
    }
    return found;
}

// Solves origin + along * direction = point + on * edge for each edge. From (0, 0) along (2, 0),
// the edge (3, -1)-(3, 1) gives along 1.5 and on 0.5, so the distance is 1.5 * 2 = 3.
float EdgePolyline::RayDistance(glm::vec2 origin, glm::vec2 direction) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        glm::vec2 edge = _points[i + 1] - _points[i];
        float denominator = direction.x * edge.y - direction.y * edge.x;
        // A parallel edge has no single meeting point, so even one that lies along the ray is
        // passed over.
        if (std::abs(denominator) < 1e-9f) {
            continue;
        }
        glm::vec2 offset = _points[i] - origin;
        float along = (offset.x * edge.y - offset.y * edge.x) / denominator;
        float on = (offset.x * direction.y - offset.y * direction.x) / denominator;
        if (along >= 0 && on >= 0 && on <= 1) {
            nearest = std::min(nearest, along * glm::length(direction));
        }
    }
    return nearest;
}

// Slides a window along the run: joints join at `to` and leave at `from`, with `turn` and `span`
// kept up to date instead of summed anew for each start. The joints must all turn one way, since
// their turns are added without sign.
void EdgePolyline::TightestPart(const std::vector<Joint>& joints, size_t begin, size_t end, size_t starts,
                                float minTurn, float minRadius, std::vector<Corner>& found) const {
    // A ring's run is its joints twice over: parts start in the first round and span at most one.
    auto length = [&](size_t i) { return glm::length(_points[joints[i + 1].point] - _points[joints[i].point]); };
    // Starting from the limit means only a radius strictly below it is ever taken.
    float bestRadius = minRadius;
    float bestTurn = 0;
    size_t bestFrom = 0;
    size_t bestTo = 0;
    bool tight = false;
    size_t to = begin;
    float turn = 0;
    float span = 0;  // the length of the edges between the part's joints
    for (size_t from = begin; from < begin + starts; ++from) {
        if (to < from) {
            to = from;
            turn = 0;
            span = 0;
        }
        // The part [from, to) grows until it turns by the minimum.
        while (turn < minTurn && to < end && to - from < starts) {
            // The first joint of a part brings no edge; each later one brings the edge that leads
            // to it.
            if (to > from) {
                span += length(to - 1);
            }
            turn += std::abs(joints[to].turn);
            ++to;
        }
        // The run has no more joints to give, and later starts would turn no further.
        if (turn < minTurn) {
            break;
        }
        size_t joined = to - from;
        // A part of n joints has only n - 1 edges between them, so the length is scaled by n / (n
        // - 1) to match the turn. Two joints of 20° with 0.15 between them give 0.15 * 2 / (1 *
        // 0.698), about 0.43. A single joint has no length to measure and counts as 0.
        float radius = joined < 2 ? 0.0f : span * static_cast<float>(joined) / (static_cast<float>(joined - 1) * turn);
        if (radius < bestRadius) {
            bestRadius = radius;
            bestTurn = turn;
            bestFrom = from;
            bestTo = to;
            tight = true;
        }
        // Takes the first joint out before the next start, along with the edge after it if the
        // part reached that far.
        turn -= std::abs(joints[from].turn);
        if (to > from + 1) {
            span -= length(from);
        }
    }
    if (!tight) {
        return;
    }
    // The middle of the tightest part, and the way into the turn there.
    bool left = joints[bestFrom].turn > 0;
    const Joint& joint = joints[bestFrom];
    glm::vec2 at = _points[joint.point];
    glm::vec2 inward;
    if (bestTo - bestFrom == 1) {
        glm::vec2 in = glm::normalize(at - _points[joint.before]);
        glm::vec2 out = glm::normalize(_points[joint.after] - at);
        // The difference of the unit directions halves the angle on the inside: in (1, 0) and out
        // (0, 1) give (-1, 1), up and to the left. It vanishes only when the joint hardly turns,
        // and then the side of the turn is used.
        inward = out - in;
        inward = glm::length(inward) > 1e-6f ? glm::normalize(inward) : LeftOf(in) * (left ? 1.0f : -1.0f);
    } else {
        // Walks half the part's length to find its middle. With edges of 0.1 and 0.3 the half is
        // 0.2, so the middle lies 0.1 into the second edge, and `inward` stands square on that
        // edge.
        float half = 0;
        for (size_t i = bestFrom; i + 1 < bestTo; ++i) {
            half += length(i);
        }
        half /= 2;
        for (size_t i = bestFrom; i + 1 < bestTo; ++i) {
            glm::vec2 from = _points[joints[i].point];
            glm::vec2 direction = _points[joints[i + 1].point] - from;
            float edge = glm::length(direction);
            // The last edge is taken in any case, so rounding in `half` can't leave the corner
            // without a direction; the minimum below then keeps the point on the edge.
            if (half <= edge || i + 2 == bestTo) {
                direction /= edge;
                at = from + direction * std::min(half, edge);
                inward = LeftOf(direction) * (left ? 1.0f : -1.0f);
                break;
            }
            half -= edge;
        }
    }
    // The turn is stored without sign; `left` carries its side.
    found.push_back({at, bestTurn, bestRadius, left, inward});
}

}  // namespace clamber
