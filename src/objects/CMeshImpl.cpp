#include "objects/CMeshImpl.h"

#include <cmath>
#include <pugixml.hpp>

#include "objects/Material.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeDistortionMesh.h"
#include "engine/resources/xml_value_readers.h"
#include "engine/core/StringUtils.h"
#include "engine/geometry/bezier_curve.h"
#include "engine/services/AutomaticTest.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "objects/RenderState.h"

namespace {

constexpr int kKeyAlt = 0x12;
constexpr int kKeyEnd = 0x23;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
constexpr uint32_t kOutlineColor = 0xFF00FFFF;

// The twirl treats the mesh as 512 x 512 pixels around its centre.
constexpr float kTwirlHalfSize = 256.0f;

}  // namespace

// ------------------------------------------------------ displacement grid --

CMeshImpl::DisplacementGrid::DisplacementGrid(int columns, int rows)
    : m_columns(columns > 0 ? columns : 0),
      m_rows(rows > 0 ? rows : 0),
      m_cells(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows))
{
}

hgeVector* CMeshImpl::DisplacementGrid::At(int col, int row)
{
    if (col < 0 || row < 0 || col >= m_columns || row >= m_rows)
        return nullptr;
    return &m_cells[static_cast<size_t>(col) * m_rows + row];
}

const hgeVector* CMeshImpl::DisplacementGrid::At(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_columns || row >= m_rows)
        return nullptr;
    return &m_cells[static_cast<size_t>(col) * m_rows + row];
}

// -------------------------------------------------------------- the mesh --

CMeshImpl::CMeshImpl(int columns, int rows, const hgeVector& frequency, const hgeVector& amplitude, int mode)
    : m_hge(HGE::Create(HGE_VERSION)),
      m_mesh(std::make_unique<hgeDistortionMesh>(columns, rows)),
      m_amplitude(amplitude),
      m_frequency(frequency),
      m_mode(mode),
      m_current(columns, rows)
{
}

CMeshImpl::~CMeshImpl()
{
    m_mesh.reset();
    if (m_hge)
        m_hge->Release();
}

bool CMeshImpl::LoadAnimation(const std::string& path)
{
    if (!m_hge)
        return false;
    // Animation files come through the file system only, never the disk
    // first.
    uint32_t size = 0;
    void* data = m_hge->Resource_Load(path.c_str(), &size);
    if (!data)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    m_hge->Resource_Free(data);
    if (!parsed)
        return false;
    const pugi::xml_node root = doc.child("Animation");
    if (!root)
        return false;

    if (root.child("Loop"))
        m_loop = XmlReadChildInt(root, "Loop", 0) != 0;
    if (root.child("LifeTime"))
        m_lifeTime = XmlReadChildFloat(root, "LifeTime", m_lifeTime);

    // The file's key frames replace any loaded before.
    m_keyFrames.clear();
    const int columns = m_mesh->GetColumns();
    const int rows = m_mesh->GetRows();
    for (pugi::xml_node step = root.child("Step"); step; step = step.next_sibling("Step")) {
        const pugi::xml_node time = step.child("Time");
        const pugi::xml_node map = step.child("Map");
        if (!time || !map)
            continue;
        // One "HxV" item per node, row by row; missing items stay (0, 0).
        const std::vector<std::string> items = SplitParamString(map.child_value(), "|", true);
        DisplacementGrid grid(columns, rows);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const size_t index = static_cast<size_t>(c) + static_cast<size_t>(r) * columns;
                if (index < items.size())
                    *grid.At(c, r) = ParsePointString(items[index], "x", hgeVector(0.0f, 0.0f));
            }
        }
        m_keyFrames[XmlReadChildFloat(step, "Time", 0.0f)] = std::move(grid);
    }

    m_mode = MODE_KEY_FRAMES;
    if (m_keyFrames.empty())
        return false;
    m_current = m_keyFrames.begin()->second;
    ApplyCurrentGrid();
    return true;
}

void CMeshImpl::SetupGrid(HTEXTURE texture, float width, float height)
{
    m_mesh->SetTexture(texture);
    m_mesh->SetTextureRect(0.0f, 0.0f, width, height);
    m_mesh->SetBlendMode(BLEND_DEFAULT);
    m_mesh->Clear(0xFFFFFFFF, 0.5f);
}

void CMeshImpl::Update(float dt)
{
    // A blocking dialog of the game screen freezes every mesh.
    GameScreenState& screen = Service<GameScreenState>::Get();
    if (screen.HasControlCenter() && screen.IsBlockingDialogOpen())
        return;
    m_waveTime += dt;
    const float cw = m_mesh->GetCellWidth();
    const float ch = m_mesh->GetCellHeight();
    const float t = m_waveTime;
    switch (m_mode) {
    case MODE_TWIRL:
        UpdateTwirl(t, cw, ch);
        break;
    case MODE_RATIO_WAVE:
        UpdateRatioWave(t);
        break;
    case MODE_KEY_FRAMES:
        UpdateKeyFrames(dt);
        break;
    case MODE_CURVE:
        UpdateCurve(ch);
        break;
    case MODE_MANUAL:
        UpdateManual();
        break;
    default:
        UpdateWave(t);
        break;
    }
}

void CMeshImpl::UpdateWave(float t)
{
    const float vx = m_amplitude.x, vy = m_amplitude.y;
    const float sx = m_frequency.x, sy = m_frequency.y;
    for (int c = 0; c < m_mesh->GetColumns(); ++c) {
        // Neighbouring columns move in pairs.
        const float phase = static_cast<float>(c / 2);
        for (int r = 0; r < m_mesh->GetRows(); ++r) {
            const float dx = vx * std::cos(t * sx + phase);
            const float dy = vy * std::cos(t * sy + phase);
            m_mesh->SetDisplacement(c, r, dx, dy, hgeDistortionMesh::HGEDISP_NODE);
        }
    }
}

void CMeshImpl::UpdateTwirl(float t, float cw, float ch)
{
    const int columns = m_mesh->GetColumns();
    const int rows = m_mesh->GetRows();
    const float vx = m_amplitude.x, vy = m_amplitude.y;
    const float sx = m_frequency.x, sy = m_frequency.y;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const float ox = static_cast<float>(c) - static_cast<float>(columns) / 2.0f;
            const float oy = static_cast<float>(r) - static_cast<float>(rows) / 2.0f;
            const float d = std::sqrt(ox * ox + oy * oy);
            const float k = 0.1f * d * std::cos(2.0f * t);
            const float a1 = k * sx;
            const float a2 = k * sy;
            const float px = static_cast<float>(c) * cw - kTwirlHalfSize;
            const float py = static_cast<float>(r) * ch - kTwirlHalfSize;
            const float dx = (vx / kTwirlHalfSize) * (px * std::cos(a1) + py * std::sin(a1));
            const float dy = (vy / kTwirlHalfSize) * (py * std::cos(a2) - px * std::sin(a2));
            m_mesh->SetDisplacement(c, r, dx, dy, hgeDistortionMesh::HGEDISP_CENTER);
        }
    }
}

void CMeshImpl::UpdateRatioWave(float t)
{
    const float wx = std::cos(t * m_frequency.x);
    const float wy = std::cos(t * m_frequency.y);
    for (int c = 0; c < m_mesh->GetColumns(); ++c) {
        for (int r = 0; r < m_mesh->GetRows(); ++r) {
            const float f = static_cast<float>(r / (c + 1));
            m_mesh->SetDisplacement(c, r, wx * f * m_amplitude.x, wy * f * m_amplitude.y,
                                    hgeDistortionMesh::HGEDISP_NODE);
        }
    }
}

// Every node walks one pixel per update from the previous key frame's value
// toward the next one's, whatever the step; it stops once within a pixel.
void CMeshImpl::UpdateKeyFrames(float dt)
{
    auto next = m_keyFrames.upper_bound(m_animTime);
    const bool hasPrevious = next != m_keyFrames.begin() && !m_keyFrames.empty();
    auto previous = hasPrevious ? std::prev(next) : m_keyFrames.end();

    if (m_animTime > m_lifeTime) {
        // Past the life time: a looping animation starts again, another
        // one stays frozen.
        if (m_loop)
            m_animTime = 0.0f;
        return;
    }
    if (next == m_keyFrames.end()) {
        m_animTime = (m_loop ? 0.0f : m_animTime) + dt;
        return;
    }
    if (!hasPrevious) {
        m_animTime += dt;
        return;
    }

    for (int c = 0; c < m_mesh->GetColumns(); ++c) {
        for (int r = 0; r < m_mesh->GetRows(); ++r) {
            const hgeVector* target = next->second.At(c, r);
            const hgeVector* from = previous->second.At(c, r);
            hgeVector* current = m_current.At(c, r);
            if (!target || !from || !current)
                continue;
            if ((*target - *current).Length() > 1.0f && *target != *from) {
                const hgeVector way = *target - *from;
                const float length = way.Length();
                current->x += way.x / length;
                current->y += way.y / length;
                m_mesh->SetDisplacement(c, r, current->x, current->y, hgeDistortionMesh::HGEDISP_NODE);
            }
        }
    }
    m_animTime += dt;
}

// Bends the grid along the curve: each column sits on the curve, its nodes
// spread along the curve's normal there, the middle row on the curve.
void CMeshImpl::UpdateCurve(float ch)
{
    if (!m_curve)
        return;
    const int columns = m_mesh->GetColumns();
    const int rows = m_mesh->GetRows();
    hgeVector previous;
    for (int c = 0; c < columns; ++c) {
        // A single column sits at the curve's start.
        const float at = columns > 1 ? static_cast<float>(c) / static_cast<float>(columns - 1) : 0.0f;
        const hgeVector point = EvalBezier(*m_curve, at);
        hgeVector tangent = c == 0 ? EvalBezier(*m_curve, 1.0f / static_cast<float>(columns)) - point
                                   : point - previous;
        hgeVector normal(tangent.y, -tangent.x);
        const float length = tangent.Length();
        if (length != 0.0f) {
            normal.x /= length;
            normal.y /= length;
        }
        for (int r = 0; r < rows; ++r) {
            const float offset = static_cast<float>(rows / 2 - r) * ch;
            const hgeVector place = point + normal * offset;
            m_mesh->SetDisplacement(c, r, place.x, place.y, hgeDistortionMesh::HGEDISP_TOPLEFT);
        }
        previous = point;
    }
}

// A developer's tool for shaping a mesh by hand: the arrows shear the first
// cell, Alt makes the steps bigger.
void CMeshImpl::UpdateManual()
{
    if (m_hge) {
        const float step = m_hge->Input_GetKeyState(kKeyAlt) ? 3.0f : 1.0f;
        auto add = [this](int col, int row, float dx, float dy) {
            if (hgeVector* d = m_current.At(col, row)) {
                d->x += dx;
                d->y += dy;
            }
        };
        auto shear = [&](float dx, float dy) {
            add(0, 0, dx, dy);
            add(1, 1, dx, dy);
            add(1, 0, -dx, -dy);
            add(0, 1, -dx, -dy);
        };
        if (m_hge->Input_GetKeyState(kKeyUp))
            shear(step, 0.0f);
        if (m_hge->Input_GetKeyState(kKeyDown))
            shear(-step, 0.0f);
        if (m_hge->Input_GetKeyState(kKeyLeft))
            shear(0.0f, step);
        if (m_hge->Input_GetKeyState(kKeyRight))
            shear(0.0f, -step);
    }
    ApplyCurrentGrid();
}

void CMeshImpl::ApplyCurrentGrid()
{
    for (int c = 0; c < m_mesh->GetColumns(); ++c) {
        for (int r = 0; r < m_mesh->GetRows(); ++r) {
            if (const hgeVector* d = m_current.At(c, r))
                m_mesh->SetDisplacement(c, r, d->x, d->y, hgeDistortionMesh::HGEDISP_NODE);
        }
    }
}

void CMeshImpl::RenderAt(float x, float y)
{
    m_mesh->Render(x, y);
    if (!m_hge || !Service<AutomaticTest>::Get().IsDebugDraw() || !m_hge->Input_GetKeyState(kKeyEnd))
        return;
    for (int i = 0; i + 1 < m_mesh->GetRows(); ++i) {
        for (int j = 0; j + 1 < m_mesh->GetColumns(); ++j) {
            const hgeVertex* corners[4] = {m_mesh->GetNode(j, i), m_mesh->GetNode(j + 1, i),
                                           m_mesh->GetNode(j + 1, i + 1), m_mesh->GetNode(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                const hgeVertex& a = *corners[k];
                const hgeVertex& b = *corners[(k + 1) % 4];
                DrawLine(a.x + x, a.y + y, b.x + x, b.y + y, kOutlineColor, 0.0f, 0.0f);
            }
        }
    }
}

void CMeshImpl::Render(const RenderState& state, const float* offsets, float x, float y, float pivotX, float pivotY)
{
    if (state.material)
        state.material->DrawMesh(m_mesh.get(), state, offsets, x, y, pivotX, pivotY);
}
