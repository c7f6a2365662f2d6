#include "gui/core/GuiMovieLayer.h"

#include <memory>

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CTextBox.h"

namespace {

std::unique_ptr<GuiMovieLayer> g_movieLayerInstance;

CBaseGui* MovieLayerElement(BaseObject* control)
{
    return dynamic_cast<CBaseGui*>(control);
}

CTextBox* MovieLayerTextBox(BaseObject* control)
{
    return dynamic_cast<CTextBox*>(control);
}

}  // namespace

GuiMovieLayer::~GuiMovieLayer()
{
    ReleaseInterface();
}

bool GuiMovieLayer::LoadInterface(const std::string& path, int id)
{
    if (!g_guiManager)
        return false;
    ReleaseInterface();
    m_pInterface = g_guiManager->LoadInterfaceFile(id, path.c_str());
    if (!m_pInterface)
        return false;
    m_pInterface->Init();
    // The file only holds the sources of the movies' controls: none of them
    // may show on its own, only the clones the layers place.
    for (CBaseGui* control : m_pInterface->m_vControls) {
        if (control && control->GetParent())
            control->RemoveFromParent();
    }
    return true;
}

void GuiMovieLayer::ReleaseInterface()
{
    if (!m_pInterface)
        return;
    ::ReleaseInterface(m_pInterface, true);
    delete m_pInterface;
    m_pInterface = nullptr;
}

BaseObject* GuiMovieLayer::CloneControl(const std::string& name)
{
    if (!m_pInterface)
        return nullptr;
    CBaseGui* source = m_pInterface->FindControl(name);
    for (size_t i = 0; !source && i < m_pInterface->m_vControls.size(); ++i) {
        if (CBaseGui* control = m_pInterface->m_vControls[i])
            source = control->FindControlRecursive(name, true);
    }
    if (!source)
        return nullptr;
    CBaseGui* copy = nullptr;
    source->CloneTree(source->GetName(), copy);
    if (!copy)
        return nullptr;
    copy->HandOverSelfReference();
    return copy;
}

void GuiMovieLayer::SetFontName(BaseObject* control, const std::string& font)
{
    if (CBaseGui* element = MovieLayerElement(control))
        element->SetFontName(font);
}

void GuiMovieLayer::SetTextAlign(BaseObject* control, const std::string& align)
{
    if (CBaseGui* element = MovieLayerElement(control))
        element->SetTextAlign(align);
}

void GuiMovieLayer::SetStyle(BaseObject* control, const std::string& style)
{
    if (CBaseGui* element = MovieLayerElement(control))
        element->SetStyle(style);
}

void GuiMovieLayer::SetSingleSprite(BaseObject* control, const std::string& sprite)
{
    CBaseGui* element = MovieLayerElement(control);
    if (!element)
        return;
    element->RemoveAllAnimations();
    element->SpriteNames() = {sprite};
    element->AddAnimation({sprite});
    element->SetAnimation(0);
}

bool GuiMovieLayer::IsTextBox(BaseObject* control)
{
    return MovieLayerTextBox(control) != nullptr;
}

void GuiMovieLayer::SetTextEffect(BaseObject* control, int effect)
{
    if (CTextBox* box = MovieLayerTextBox(control))
        box->SetTextEffect(effect);
}

void GuiMovieLayer::SetEffectTime(BaseObject* control, float seconds)
{
    if (CTextBox* box = MovieLayerTextBox(control))
        box->SetEffectTime(seconds);
}

void GuiMovieLayer::SetEffectVelocity(BaseObject* control, float velocity)
{
    if (CTextBox* box = MovieLayerTextBox(control))
        box->SetBaseVelocity(velocity);
}

void GuiMovieLayer::SetParamValue(BaseObject* control, const std::string& name, const std::string& value)
{
    if (CBaseGui* element = MovieLayerElement(control))
        element->SetParamValue(name.c_str(), value.c_str());
}

std::string GuiMovieLayer::GetParamValue(BaseObject* control, const std::string& name)
{
    CBaseGui* element = MovieLayerElement(control);
    return element ? element->GetParamValue(name) : std::string();
}

void GuiMovieLayer::SetTextToken(BaseObject* control, const std::string& token)
{
    if (CBaseGui* element = MovieLayerElement(control))
        element->SetTextToken(token.c_str());
}

void InstallGuiMovieLayer()
{
    if (!g_movieLayerInstance)
        g_movieLayerInstance = std::make_unique<GuiMovieLayer>();
    g_movieLayerGui = g_movieLayerInstance.get();
}

void ReleaseGuiMovieLayer()
{
    if (g_movieLayerGui == g_movieLayerInstance.get())
        g_movieLayerGui = nullptr;
    g_movieLayerInstance.reset();
}
