// The GUI side of the scripted movies: the movie layer loads the movies'
// interface file, hands out clones of its controls for the layers that show
// texts and pictures, and applies what a movie's GUI template asks of them
// (font, alignment, style, one sprite, text effects, parameters, texts).
//
// Ownership: the interface file belongs to the movie layer until
// ReleaseInterface. A clone is handed over whole: CloneControl gives up the
// reference the element holds on itself since its construction
// (CBaseGui::HandOverSelfReference), so the clone comes back with count 0
// and the movie's counted pointer is its only owner. When that pointer lets
// go the clone dies once, takes its sub-controls with it and leaves the GUI
// manager's registries. Clones live on after ReleaseInterface: each holds
// its source until it goes.
//
// The one movie layer answers the media layer's MovieLayerGui service while
// it lives: start-up makes it (InstallGuiMovieLayer) and shutdown frees it
// after the movies went (ReleaseGuiMovieLayer). Main thread only.
#pragma once

#include <string>

#include "engine/services/Service.h"
#include "media/MovieSharedTemplates.h"

class CBaseGui;
class CInterface;

class GuiMovieLayer : public MovieLayerGui {
public:
    GuiMovieLayer() = default;
    GuiMovieLayer(const GuiMovieLayer&) = delete;
    GuiMovieLayer& operator=(const GuiMovieLayer&) = delete;
    ~GuiMovieLayer() override;

    bool LoadInterface(const std::string& path, int id) override;
    void ReleaseInterface() override;
    BaseObject* CloneControl(const std::string& name) override;
    void SetFontName(BaseObject* control, const std::string& font) override;
    void SetTextAlign(BaseObject* control, const std::string& align) override;
    void SetStyle(BaseObject* control, const std::string& style) override;
    void SetSingleSprite(BaseObject* control, const std::string& sprite) override;
    bool IsTextBox(BaseObject* control) override;
    void SetTextEffect(BaseObject* control, int effect) override;
    void SetEffectTime(BaseObject* control, float seconds) override;
    void SetEffectVelocity(BaseObject* control, float velocity) override;
    void SetParamValue(BaseObject* control, const std::string& name, const std::string& value) override;
    std::string GetParamValue(BaseObject* control, const std::string& name) override;
    void SetTextToken(BaseObject* control, const std::string& token) override;
    // A CTextBox or CRichText with its sprite source from the scene's
    // resources, handed over like a clone (count 0).
    MovieLayerText MakeLayerText(const MovieLayerTextDesc& desc) override;

    // The loaded interface, null before LoadInterface and after release.
    CInterface* GetInterface() const { return m_pInterface; }

private:
    CInterface* m_pInterface = nullptr;
    ScopedBind<MovieLayerGui> m_binding{*this};
};

// Makes the one movie layer (once), which answers the movies.
void InstallGuiMovieLayer();
// Frees the movie layer with its interface.
void ReleaseGuiMovieLayer();
