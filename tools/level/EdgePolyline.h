#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

namespace clamber {

// The points of one edge collider in world units, and the shapes in it that the physics or the movement can't
// run along. Edge i runs from point i to point i + 1; a polyline whose last point is its first is closed.
class EdgePolyline {
public:
    struct Crossing {
        size_t first;  // the edges, first < second
        size_t second;
        glm::vec2 at;
        bool foldsBack;  // neighbours that run back along each other
    };
    // A run of joints turning one way, no edge longer than kSeparatingEdge between them.
    struct Corner {
        glm::vec2 at;      // the middle of its tightest part
        float turn;        // radians, of its tightest part
        float radius;      // of its tightest part; 0 when a single joint turns by the minimum asked for
        bool turnsLeft;    // the inside of the turn lies left of the direction the points run in
        glm::vec2 inward;  // unit direction from `at` into the inside of the turn
    };

    explicit EdgePolyline(std::vector<glm::vec2> points);

    const std::vector<glm::vec2>& points() const { return _points; }
    bool closed() const { return _closed; }

    // Edges shorter than `minLength`.
    std::vector<size_t> ShortEdges(float minLength) const;
    // Pairs of edges that touch or cross anywhere but at the point neighbours share. Edges shorter than
    // kCoincident are left to ShortEdges.
    std::vector<Crossing> Crossings() const;
    // Corners whose tightest part turning by `minTurn` radians has a radius below `minRadius`. A joint that alone
    // turns by `minTurn` has no rounding at all (radius 0); several short edges turning alike round the corner to
    // their length over their turn.
    std::vector<Corner> SharpCorners(float minTurn, float minRadius) const;
    // How far a ray goes before it meets an edge; infinity when it meets none.
    float RayDistance(glm::vec2 origin, glm::vec2 direction) const;

    // Points closer than this are one point.
    static constexpr float kCoincident = 1e-5f;
    // A straight stretch this long (units) between two turns makes them two corners.
    static constexpr float kSeparatingEdge = 2.0f;

private:
    // A point between two edges of real length.
    struct Joint {
        size_t point;
        size_t before;  // the points the edges lead from and to
        size_t after;
        float turn;  // radians, left positive
    };
    std::vector<Joint> Joints() const;
    // Finds the tightest part of the run joints[begin, end), starting in its first `starts` joints.
    void TightestPart(const std::vector<Joint>& joints, size_t begin, size_t end, size_t starts, float minTurn,
                      float minRadius, std::vector<Corner>& found) const;

    std::vector<glm::vec2> _points;
    bool _closed = false;
};

}  // namespace clamber
