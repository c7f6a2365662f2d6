// A picture control that changes its image by itself every few seconds,
// with a cross-fade, through a list of images, and that the player can
// click to see the current image enlarged: the enlargement grows out of the
// control's place to its own point, may play a particle movie while it is
// up, and shrinks back on a click on it (or anywhere, when so configured).
//
// Not a control of its own: a dialog holds one, hands it the parent
// control's click and calls its update and drawing. The sprites belong to
// the dialog's interface resources; the zoom movie belongs to the movie
// manager and is given back when the image dies.
//
// Zoom states: 0 none -> 1 zooming in (click) -> 2 enlarged (both scales
// at 1) -> 3 zooming out (click) -> 0. The cross-fade runs only in state 0.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CBaseGui;
class CInterface;
class CMovieImpl;
class hgeSprite;

namespace pugi {
class xml_node;
}

class ZoomableImage {
public:
    static constexpr int kZoomNone = 0;
    static constexpr int kZoomingIn = 1;
    static constexpr int kZoomed = 2;
    static constexpr int kZoomingOut = 3;
    // Alpha per second of the image fading in over the parent.
    static constexpr float kFadeSpeed = 400.0f;

    struct Image {
        std::string spriteName;
        hgeSprite* sprite = nullptr;
        std::string zoomedSpriteName;
        hgeSprite* zoomedSprite = nullptr;
        hgeVector zoomedPos;
    };

    explicit ZoomableImage(CInterface* owner) : m_pInterface(owner) {}
    ~ZoomableImage();
    ZoomableImage(const ZoomableImage&) = delete;
    ZoomableImage& operator=(const ZoomableImage&) = delete;

    // Reads one "zoomable_image" element. True.
    bool Load(const pugi::xml_node& element);
    // Fills the parent control with the sprite (scaled to its rectangle).
    void SetParentImage(hgeSprite* sprite);
    void Update(float dt);
    void StartZoom();
    void StartZoomOut();
    // Back to no zoom with the parent shown; every Show of the dialog.
    void Reset();
    bool BlocksDialogUpdate() const { return !m_bNotBlocking && m_nZoomState != kZoomNone; }
    // The next image fading in over the parent, once the parent is drawn.
    void DrawFadeImage(BaseObject* child);
    void DrawZoom();

    // Names the parent control; its screen position is taken now.
    void SetParent(CBaseGui* parent);
    // Appends an image; the first one goes on the parent.
    void AddImage(const Image& image);

    CBaseGui* GetParent() const { return m_pParent; }
    const std::vector<Image>& GetImages() const { return m_vImages; }
    int GetCurrentIndex() const { return m_nCurrent; }
    int GetZoomState() const { return m_nZoomState; }
    float GetFadeAlpha() const { return m_fFadeAlpha; }
    float GetTime() const { return m_fTime; }
    const hgeVector& GetZoomPosition() const { return m_vZoomPos; }
    const hgeVector& GetZoomScale() const { return m_vZoomScale; }
    hgeSprite* GetZoomSprite() const { return m_pZoomSprite; }
    int GetSwitchTime() const { return m_nSwitchTime; }
    float GetZoomSpeed() const { return m_fZoomSpeed; }
    bool ClosesByAnyClick() const { return m_bCloseByAnyClick; }
    bool KeepsParentSprite() const { return m_bKeepParentSprite; }
    CMovieImpl* GetZoomMovie() const { return m_pZoomMovie; }

private:
    int NextIndex() const;
    // One step of the zoom towards the target scale; true once both
    // components have arrived.
    bool StepZoom(float dt, float targetX, float targetY);

    CInterface* m_pInterface = nullptr;
    int32_t m_nSwitchTime = 1;
    float m_fZoomSpeed = 100.0f;
    CBaseGui* m_pParent = nullptr;
    hgeVector m_vParentPos;
    std::vector<Image> m_vImages;
    int32_t m_nCurrent = -1;
    float m_fTime = 0.0f;
    float m_fFadeAlpha = 0.0f;
    int32_t m_nZoomState = kZoomNone;
    hgeSprite* m_pZoomSprite = nullptr;
    hgeVector m_vZoomPos;
    hgeVector m_vZoomScale{1.0f, 1.0f};
    bool m_bCloseByAnyClick = false;
    bool m_bKeepParentSprite = false;
    bool m_bNotBlocking = false;
    CMovieImpl* m_pZoomMovie = nullptr;
};
