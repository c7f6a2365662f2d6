// The progress bar: a GUI element that draws a fill sprite clipped to a
// fraction of its width, the fraction running after the set value at a
// fixed speed. Made by class name from interface files; game code finds it
// by name (the hidden-object bar "hidden_progress_bar") and sets its value.
//
// Ownership: the bar owns its fill drawer; the fill sprite belongs to the
// element's resource script. Main thread only.
#pragma once

#include <memory>

#include "gui/core/CBaseGui.h"

class hgeSprite;

class CProgressBar : public CBaseGui {
public:
    // Draws the fill for a fraction of the whole (0 to 1).
    class CProgressIndicator {
    public:
        virtual ~CProgressIndicator() = default;
        virtual void Render(const RenderState& state, float fraction) = 0;
    };

    // Draws the fill sprite clipped to the fraction of its width.
    class CClipProgressIndicator : public CProgressIndicator {
    public:
        explicit CClipProgressIndicator(hgeSprite* sprite) : m_pSprite(sprite) {}
        void Render(const RenderState& state, float fraction) override;

    private:
        hgeSprite* m_pSprite;  // the resource script's
    };

    CProgressBar();
    ~CProgressBar() override;

    void Release() override;
    bool Init() override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    void Reset() override {}

    // The value to show (1 = full width); immediate skips the run.
    virtual void SetProgress(float value, bool immediate);
    virtual void RenderIndicator(const RenderState& state);

    float GetTarget() const { return m_fTarget; }
    float GetShown() const { return m_fShown; }
    bool HasIndicator() const { return m_pIndicator != nullptr; }
    void SetAnimate(bool animate) { m_bAnimate = animate; }

private:
    float m_fTarget = 0.0f;
    float m_fShown = 0.0f;
    std::unique_ptr<CProgressIndicator> m_pIndicator;
    bool m_bAnimate = true;
    float m_fSpeed = 0.5f;  // units per second
};
