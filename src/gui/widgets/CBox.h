// The box: a chest, drawer or cupboard on the game screen that opens and
// shuts. Its GUI objects can be taken only while it stands open; while it
// is shut they are marked shut in (the element's spare byte). It opens by
// its button, by "BXM_OPEN"/"BXM_CLOSE", or by hovering with the style
// "BXS_OPENINTERSECTMOUSE", plays an opening and a closing movie, shows the
// animation of its state, and can sparkle hint particles on a target.
//
// Ownership: the two movies and the hint emitters belong to the box; the
// objects, the mask sprite and the hint target are only looked at. A clone
// makes its own movies and starts without emitters.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"

class CMovieImpl;
class hgeSprite;

class CBox : public CBaseGui {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOpening = 1;
    static constexpr int kOpen = 2;
    static constexpr int kClosing = 3;

    // Why the box stands open.
    static constexpr int kByCommand = 0;
    static constexpr int kByHint = 1;
    static constexpr int kByHover = 2;

    // One of the box's two movies, made from its name.
    struct BoxMovie {
        std::string name;
        CMovieImpl* movie = nullptr;
        bool under = false;  // drawn under the box picture
    };

    // A hint emitter placed on the hint target.
    struct HintParticle {
        int32_t reserved = 0;
        int32_t handle = -1;
        hgeVector position;
    };

    CBox();
    ~CBox() override;

    bool HitTest(const hgeVector& screenPoint) override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    bool SwapWith(CAnimObject* other, int childState) override;
    CBaseGui* Clone() override;
    bool IsUnderMouse() override;
    void ReadXmlParam(const pugi::xml_node& node) override;
    bool ProcessMessage(const GuiMessage& message) override;

    // The element the hint particles sparkle on; the plain box has none.
    virtual CBaseGui* GetHintTarget() { return nullptr; }

    void Open(int reason, CBaseGui* target);
    void Close();
    void Toggle();
    // No contained object is in the middle of something (being moved).
    bool AllObjectsIdle();
    void AddHintParticle(CBaseGui* element);
    void StopHintParticles();
    void DestroyHintParticles();

    int GetState() const { return m_nState; }
    int GetOpenReason() const { return m_nOpenReason; }
    bool IsHovered() override { return m_bHovered; }
    const std::vector<CBaseGui*>& GetObjects() const { return m_vObjects; }
    const std::vector<HintParticle>& GetHintParticles() const { return m_vHintParticles; }
    const BoxMovie& GetOpenMovie() const { return m_openMovie; }
    const BoxMovie& GetCloseMovie() const { return m_closeMovie; }

    // One untextured alpha-blended quad of four corners in the given order,
    // every corner in the colour (the buttons' debug outlines).
    static void FillQuad(const hgeVector corners[4], uint32_t colour);

    static void OnButtonClicked(void* sender, void* box);

private:
    void ShutObjectsIn(bool shut);
    static void StartMovie(BoxMovie& movie);
    static bool MovieDone(BoxMovie& movie, float dt);
    void RenderMovieOf(BoxMovie& movie);
    void ReleaseBoxMovies();

    bool m_bHovered = false;
    int32_t m_nState = kClosed;
    hgeSprite* m_pBoxMask = nullptr;
    bool m_bUpdated = false;
    hgeVector m_vLastMouse;
    std::vector<std::string> m_vObjectNames;
    std::vector<CBaseGui*> m_vObjects;
    BoxMovie m_openMovie;
    BoxMovie m_closeMovie;
    float m_fPause = 0.0f;
    float m_fHoverTime = 0.0f;
    int32_t m_nOpenReason = kByCommand;
    std::vector<HintParticle> m_vHintParticles;
    CBaseGui* m_pHintTarget = nullptr;
    float m_fHintCheckCountdown = 0.5f;
    float m_fHintCheckPeriod = 0.5f;
};
