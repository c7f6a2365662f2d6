// An animated distortion mesh: a textured grid whose nodes are displaced
// every frame by a wave, a twirl, key frames read from an animation file,
// a Bezier curve (a rope bending a sprite along it) or the arrow keys.
//
// Made by CMeshImplMan::CreateMesh and owned by whoever asked for it (GUI
// elements, world objects, rope objects); set up with SetupGrid, then
// updated and drawn every frame by its owner. Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"

class hgeDistortionMesh;
struct RenderState;

class CMeshImpl {
public:
    // Deformation modes.
    enum : int {
        MODE_WAVE = 1,  // also every value without a mode of its own
        MODE_TWIRL = 2,
        MODE_RATIO_WAVE = 3,
        MODE_KEY_FRAMES = 4,
        MODE_CURVE = 5,
        MODE_MANUAL = 6,
    };

    // One displacement per node of a columns x rows grid, (0, 0) at first.
    class DisplacementGrid {
    public:
        DisplacementGrid() = default;
        DisplacementGrid(int columns, int rows);
        // The node's displacement, or null outside the grid.
        hgeVector* At(int col, int row);
        const hgeVector* At(int col, int row) const;
        int GetColumns() const { return m_columns; }
        int GetRows() const { return m_rows; }

    private:
        int m_columns = 0;
        int m_rows = 0;
        std::vector<hgeVector> m_cells;
    };

    // A columns x rows grid; `frequency` and `amplitude` drive the wave
    // modes (x horizontal, y vertical).
    CMeshImpl(int columns, int rows, const hgeVector& frequency, const hgeVector& amplitude, int mode);
    virtual ~CMeshImpl();
    CMeshImpl(const CMeshImpl&) = delete;
    CMeshImpl& operator=(const CMeshImpl&) = delete;

    // Loads key frames from an animation file (through the engine's file
    // loading); true when at least one key frame was stored. A missing or
    // malformed file, or one without the root "Animation", changes nothing.
    bool LoadAnimation(const std::string& path);
    // Puts the texture on the mesh over (0, 0, width, height) with the
    // default blend and every node at rest, white, z 0.5.
    void SetupGrid(HTEXTURE texture, float width, float height);
    // One animation step.
    void Update(float dt);
    // Draws the mesh at (x, y); with the debug-draw switch on and End held,
    // the cell outlines too.
    void RenderAt(float x, float y);
    // Hands the mesh to the state's material (corner offsets may be null).
    void Render(const RenderState& state, const float* offsets, float x, float y, float pivotX, float pivotY);

    hgeDistortionMesh* GetMesh() const { return m_mesh.get(); }
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    // The control points of the curve mode; owned by the caller, who keeps
    // them alive as long as the mesh (null: the curve mode does nothing).
    void SetCurve(const std::vector<hgeVector>* points) { m_curve = points; }
    const hgeVector& GetAmplitude() const { return m_amplitude; }
    const hgeVector& GetFrequency() const { return m_frequency; }
    float GetWaveTime() const { return m_waveTime; }
    float GetAnimTime() const { return m_animTime; }
    float GetLifeTime() const { return m_lifeTime; }
    bool IsLooping() const { return m_loop; }
    const DisplacementGrid& GetCurrentGrid() const { return m_current; }
    const std::map<float, DisplacementGrid>& GetKeyFrames() const { return m_keyFrames; }

private:
    void UpdateWave(float t);
    void UpdateTwirl(float t, float cw, float ch);
    void UpdateRatioWave(float t);
    void UpdateKeyFrames(float dt);
    void UpdateCurve(float ch);
    void UpdateManual();
    // Sets every node to its current displacement from its rest position.
    void ApplyCurrentGrid();

    HGE* m_hge;
    std::unique_ptr<hgeDistortionMesh> m_mesh;
    hgeVector m_amplitude;
    hgeVector m_frequency;
    float m_waveTime = 0.0f;
    int m_mode;
    DisplacementGrid m_current;
    std::map<float, DisplacementGrid> m_keyFrames;
    float m_animTime = 0.0f;
    float m_lifeTime = 999999.0f;
    bool m_loop = false;
    const std::vector<hgeVector>* m_curve = nullptr;
};
