#pragma once

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// Fills opaque triangles with vertex colours straight into an ARGB8888 surface, a scanline at a time:
// several times faster than the software renderer's general triangle path, which tests every pixel of each
// triangle's bounding box. Pixel centres decide coverage, so triangles sharing an edge leave no gap and
// draw no pixel twice. Nothing outside `clip` is touched. Returns false (drawing nothing) for a surface of
// another format.
bool FillOpaqueTriangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount);

}  // namespace engine
