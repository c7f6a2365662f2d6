#include "gui/core/GuiMovieLayer.h"

#include <cstdlib>
#include <memory>

#include "gamedata/Localization.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CTextBox.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"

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

constexpr float kMovieTextPi = 3.14159265358979f;

bool MovieTextBothSet(const hgeVector& v)
{
    return v.x != 0.0f && v.y != 0.0f;
}

// Sizes the control as an interface file's "size" does.
void MovieTextSize(CBaseGui* control, const hgeVector& size)
{
    control->SetIntegerSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

hgeResourceManager* MovieTextResources()
{
    return Service<StageLink>::Get().Resources();
}

// The text box of a layer that names a known font or gives textbox
// parameters: centred multi-line text, sized and placed by the game's
// settings, then the preset, then the layer's own parameters in order.
MovieLayerText MakeMovieTextBox(const MovieLayerTextDesc& desc)
{
    MovieLayerText made;
    auto* box = new CTextBox();
    box->SetSpriteSource(MovieTextResources());
    // Init applies the "font" parameter once more: an unknown game font
    // there would take the preset's font away again.
    if (GetFont(desc.gameFont))
        box->SetParamValue("font", desc.gameFont.c_str());
    box->SetStyle("TS_ALIGNHCENTER | TS_ALIGNVCENTER | TS_MULTILINE");
    if (MovieTextBothSet(desc.gameSize))
        MovieTextSize(box, desc.gameSize);
    if (const CMovieParam* preset = desc.preset) {
        box->SetFontName(preset->font);
        box->SetStyle(preset->align);
        if (preset->width != 0)
            box->SetIntegerSize(preset->width, -1);
        if (preset->height != 0)
            box->SetIntegerSize(-1, preset->height);
        made.hasOffset = true;
        made.offset = preset->text_box_position_offset;
    }
    if (MovieTextBothSet(desc.posOffset)) {
        made.hasOffset = true;
        made.offset = desc.posOffset;
    }
    float angle = 0.0f;
    for (const CParams& param : desc.textbox) {
        const char* value = param.value.c_str();
        if (param.parameter == "width")
            box->SetIntegerSize(std::atoi(value), -1);
        else if (param.parameter == "height")
            box->SetIntegerSize(-1, std::atoi(value));
        else if (param.parameter == "angle")
            angle = static_cast<float>(std::atof(value)) * kMovieTextPi / 180.0f;
        else if (param.parameter == "style")
            box->SetStyle(param.value);
        else if (param.parameter == "scale")
            box->SetUniformScale(static_cast<float>(std::atof(value)));
        else
            box->SetParamValue(param.parameter.c_str(), value);
    }
    box->Init();
    box->SetText(ExpandTextMacros(InsertVoiceSymbol(Localization::GetText(desc.token.c_str()), false)));
    box->StoreTextToken(desc.token);
    box->SetRotation(angle);
    box->HandOverSelfReference();
    made.control = box;
    return made;
}

// The rich text of a plain layer text: the game's font, alignment and size,
// overridden by the layer's; a text of several lines moves by the game's
// offset for that many lines.
MovieLayerText MakeMovieRichText(const MovieLayerTextDesc& desc)
{
    MovieLayerText made;
    auto* rich = new CRichText();
    rich->SetSpriteSource(MovieTextResources());
    if (!desc.gameFont.empty())
        rich->SetParamValue("font_name", desc.gameFont.c_str());
    if (!desc.gameAlign.empty())
        rich->SetParamValue("align", desc.gameAlign.c_str());
    if (MovieTextBothSet(desc.gameSize))
        MovieTextSize(rich, desc.gameSize);
    if (!desc.font.empty())
        rich->SetParamValue("font_name", desc.font.c_str());
    if (!desc.align.empty())
        rich->SetParamValue("align", desc.align.c_str());
    if (desc.size.x != 0.0f || desc.size.y != 0.0f)
        MovieTextSize(rich, desc.size);
    rich->Init();
    const std::wstring text = InsertVoiceSymbol(Localization::GetText(desc.token.c_str()), false);
    rich->SetText(text);
    rich->StoreTextToken(desc.token);
    const int lines = rich->GetVisibleLineCount();
    if (lines > 0) {
        if (static_cast<size_t>(lines) <= desc.gameLineOffsets.size()) {
            const hgeVector& offset = desc.gameLineOffsets[static_cast<size_t>(lines - 1)];
            rich->SetExtraOffset(offset.x, offset.y);
        }
        if (MovieTextBothSet(desc.posOffset))
            rich->SetExtraOffset(desc.posOffset.x, desc.posOffset.y);
    }
    rich->HandOverSelfReference();
    made.control = rich;
    return made;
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

MovieLayerText GuiMovieLayer::MakeLayerText(const MovieLayerTextDesc& desc)
{
    // The game's font when the library knows it, else the preset's.
    BitMapFont* font = GetFont(desc.gameFont);
    if (!font && desc.preset)
        font = GetFont(desc.preset->font);
    if (font || !desc.textbox.empty())
        return MakeMovieTextBox(desc);
    return MakeMovieRichText(desc);
}

void InstallGuiMovieLayer()
{
    if (!g_movieLayerInstance)
        g_movieLayerInstance = std::make_unique<GuiMovieLayer>();
}

void ReleaseGuiMovieLayer()
{
    g_movieLayerInstance.reset();
}
