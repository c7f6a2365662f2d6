// The rate-game dialog: a dialog with one picture whose image changes by
// itself with a cross-fade and that the player can click, a second after
// the dialog appeared, to see the image enlarged. The pictures and the zoom
// come from the dialog's "data_file" (a "params" element holding
// "zoomable_image" elements; the last one is kept).
//
// While the enlargement is up the dialog does only the zoom's update: it
// neither closes on clicks nor on Escape.
//
// Ownership: the dialog owns its zoomable image. Main thread only.
#pragma once

#include <memory>

#include "gui/core/CXDialog.h"

class ZoomableImage;

class CRateGameDialog : public CXDialog {
public:
    // The picture takes clicks only this long after Show.
    static constexpr float kClickDelay = 1.0f;

    CRateGameDialog();
    ~CRateGameDialog() override;

    bool Init() override;
    void Show() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    void OnLinkedObjectChanged(BaseObject* child) override;
    CBaseGui* Clone() override;

    // The parent picture was clicked.
    void OnPictureClicked();

    ZoomableImage* GetZoomable() const { return m_pZoomable.get(); }
    float GetElapsed() const { return m_fElapsed; }

private:
    std::unique_ptr<ZoomableImage> m_pZoomable;
    float m_fElapsed = 0.0f;
};
