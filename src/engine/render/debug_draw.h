// Immediate-mode drawing helpers, the clip stack and the screen background.
//
// The helpers draw lines, circles, arcs, arrows, polylines, curves, markers
// and sprites at once through the engine's primitives and keep no state.
// Each states its coordinates: "given" coordinates go to the engine as they
// are (logical screen units); "mapped" ones pass first through the scene
// zoom (SceneZoom::SceneToScreen) so that they follow the current scene.
// Widths and sprite scales that follow the zoom are multiplied by its scale.
//
// The clip stack turns logical clip rectangles into render-target pixels
// through the letterbox of the logical screen; the screen background is a
// quad whose texture scrolls and scales with the scene zoom. Both are
// process-wide and live for the whole run.
//
// Main thread, while rendering. RenderSprite is also called from the
// loading-screen thread while it holds the render lock; nothing else here
// may be.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/hge.h"

struct hgeVector;
class hgeSprite;
class VMPolygon;
struct SceneZoom;

// Whether the developers' debug drawing is on: toggled by F10 while the
// cheat flag is on. The clip outlines show only with it, the debug flag and
// the forced (command-line) cheat flag all on.
extern bool g_debugOverlaySwitch;

// ---- lines and shapes ----

// A line in given coordinates at z 0.5. With a side width, two parallel
// lines that far apart (times the scene scale) replace it; with a cap
// width, cross-bars of that length close its ends.
void DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float sideWidth = 0.0f, float capWidth = 0.0f);
// The same line, for callers that take the drawing entry by address (the
// standard material's outlines).
void DrawDebugLine(float x1, float y1, float x2, float y2, uint32_t color, float sideWidth, float capWidth);
// Across (or down) the whole design area.
void DrawHorizontalLine(float y, uint32_t color);
void DrawVerticalLine(float x, uint32_t color);
// An outline of `segments` lines around (x, y), given coordinates, starting
// and ending at (x + radius, y).
void DrawCircle(float x, float y, float radius, uint32_t color, int segments);
// A fan of triangles around the mapped centre (radius not scaled). The
// render system draws no triangles, so these stay invisible.
void DrawFilledCircle(float x, float y, float radius, uint32_t color, int segments);
// The arc between the two angles (either order) around the mapped centre:
// angle 0 points up, positive angles turn clockwise.
void DrawArc(float x, float y, float angleA, float angleB, float radius, uint32_t color, int segments);
void DrawFilledArc(float x, float y, float angleA, float angleB, float radius, uint32_t color, int segments);
// A shaft in given coordinates and a head quad (mapped) at (x2, y2).
void DrawArrow(float x1, float y1, float x2, float y2, float headSize, uint32_t color);
// Lines joining the points in order, given coordinates, and with the
// closed flag a line from the first point to the last; each point also gets
// a marker (a small filled diamond, mapped).
void DrawPolyline(std::vector<hgeVector> points, bool closed, uint32_t color);
void DrawRectOutline(float x, float y, float width, float height, uint32_t color);
// Markers only.
void DrawPoints(std::vector<hgeVector> points, uint32_t color);
// Tiny mapped markers drawn with lines.
void DrawPointDiamond(float x, float y, uint32_t color);
void DrawPointStar(float x, float y, uint32_t color);
// The Bezier curve over the control points in 101 samples (white lines,
// markers in the curve colour), the control points' markers and their
// polygon.
void DrawPointPaths(std::vector<hgeVector> points, uint32_t curveMarkerColor, uint32_t controlMarkerColor,
                    bool closed, uint32_t polygonColor);
// The open Catmull-Rom curve through the points, sampled every 10 length
// units (cyan lines and markers), then the polyline through the points.
// The second argument is not used.
void DrawPolyCurve(std::vector<hgeVector> points, uint32_t unusedColor, uint32_t markerColor, bool closed,
                   uint32_t polylineColor);
// A mapped line, or a zig-zag of `segments` pieces swinging amplitude / 2
// (times the scene scale) to either side, drawn as lines or, with a
// thickness, as one mitred band of quads.
void DrawLineTransformed(float x1, float y1, float x2, float y2, uint32_t color, int segments, float amplitude,
                         float thickness);
// A square outline of side `size` placed against (x, y) as the anchor's
// cell of a 3 x 3 grid reads (1 top-left ... 5 centre ... 9 bottom-right;
// any other value is top-left).
void DrawAnchoredSquare(float x, float y, float size, uint32_t color, int anchor);
// The placed polygon's edges, closed; nothing below two points.
void DrawPolygonOutline(VMPolygon polygon, uint32_t color);
// A half-transparent grey over the whole logical screen.
void DrawScreenShade();
// Covers what the zoom's screen shows outside its world rectangle.
void DrawOutsideSceneBands(const SceneZoom& zoom, uint32_t color);

// ---- sprites ----
// With a colour, the sprite is drawn in it and then gets the former colour
// of its corner 0 on all four corners.

void RenderSprite(hgeSprite* sprite, float x, float y, float rotation, float hscale, float vscale,
                  const uint32_t* color = nullptr);
// Mapped position, scales times the scene scale.
void RenderSpriteScaled(hgeSprite* sprite, float x, float y, float rotation, float hscale, float vscale,
                        const uint32_t* color = nullptr);
// Mapped position at the scene scale.
void RenderSpriteAtScale(hgeSprite* sprite, float x, float y, const uint32_t* color = nullptr);
// The sprite stretched along the line as long as it is (given coordinates).
void DrawSpriteLine(hgeSprite* sprite, float x1, float y1, float x2, float y2, const uint32_t* color = nullptr);
// The sprite as a band from (x1, y1) to (x2, y2), as wide as its texture
// rectangle (mapped).
void DrawSpriteBand(hgeSprite* sprite, float x1, float y1, float x2, float y2, const uint32_t* color = nullptr);
// The quad with its four positions mapped through the scene zoom.
void RenderQuadTransformed(hgeQuad quad);
// An untextured, alpha-blended quad at four given (logical screen) corners,
// z 0.5, drawn through the zoom-mapped path: the corners are first mapped
// back into scene units so that the mapping lands them where given.
void DrawScreenQuad(const float xs[4], const float ys[4], uint32_t color);

// ---- clipping ----

// Clips to a logical rectangle, turned into pixels of the current render
// target with the letterbox of the logical screen, as the profile's screen
// fill lays it out (Service<ScreenFillSetting>). Without a current profile
// the clipping stays as it was.
void SetClipping(const hgeVector& position, const hgeVector& size);
void SetClippingXYWH(int x, int y, int width, int height);
// Clips to the whole current render target.
void ResetClipping();

struct ClipRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The process-wide stack of clip rectangles (logical coordinates). A pushed
// rectangle is applied as it is, not intersected with those below it.
class ClipStack {
public:
    static void Push(float x, float y, float width, float height);
    static void PushRect(const ClipRect& rect);
    // Applies the rectangle below, or the whole target when none is left;
    // nothing on an empty stack.
    static void Pop();
    static size_t Size();
};

// ---- screen background ----

// The process-wide background quad, textured with the scene's background
// texture and scrolled with the scene zoom, and the background sprite the
// scenes set.
class ScreenBackground {
public:
    // The sprite's hot spot becomes (0, 0); `first` is kept only when not
    // 0; a given frame list is copied.
    static void SetSprite(hgeSprite* sprite, int first, int second, const std::vector<HTEXTURE>* frames = nullptr);
    static void SetTexture(const HTEXTURE* texture);
    // Texture coordinates from the scene zoom (every frame).
    static void UpdateTexCoords();
    static void ClearFrames();
    // Places the quad over the scene zoom's screen.
    static void InitQuad();

    static const hgeQuad& GetQuad();
    static hgeSprite* GetSprite();
    static int GetFirstValue();
    static int GetSecondValue();
    static const std::vector<HTEXTURE>& GetFrames();
    // The size texture coordinates are computed by (1024 x 1024 at start).
    static void SetTextureSize(float width, float height);
};
