#include "media/MovieSharedTemplates.h"

#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/Tween.h"
#include "objects/TweenPresets.h"
#include "objects/TweenT.h"
#include "objects/tween_templates.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

void DeclareXml(pugi::XmlDecl<TGuiParam>& d)
{
    d.Attribute("name", &TGuiParam::name);
    d.Element("pos", &TGuiParam::pos);
    d.Element("size", &TGuiParam::size);
    d.Element("width", &TGuiParam::width);
    d.Element("height", &TGuiParam::height);
    d.Element("align", &TGuiParam::align);
    d.Element("style", &TGuiParam::style);
    d.Element("font", &TGuiParam::font);
    d.Element("sprite", &TGuiParam::sprite);
    d.Element("text_effect", &TGuiParam::text_effect);
    d.Element("time_effect", &TGuiParam::time_effect);
    d.Element("base_velocity", &TGuiParam::base_velocity);
    d.Element("tween_open", &TGuiParam::tween_open);
    d.Element("tween_close", &TGuiParam::tween_close);
    d.Element("disable_text_time", &TGuiParam::disable_text_time);
    d.List("ctrls", &TGuiParam::ctrls, "gui");
}

void DeclareXml(pugi::XmlDecl<TMovieInterfaceTemplate>& d)
{
    d.Attribute("name", &TMovieInterfaceTemplate::name);
    d.List("ctrls", &TMovieInterfaceTemplate::ctrls, "gui");
}

void DeclareXml(pugi::XmlDecl<TMovieInterfaceConfig>& d)
{
    d.Element("gui_path", &TMovieInterfaceConfig::gui_path);
    d.List("movie_templates", &TMovieInterfaceConfig::movie_templates, "template");
    d.List("gui_templates", &TMovieInterfaceConfig::gui_templates, "template");
}

namespace {

// The dialogue text box of a GUI template.
constexpr const char* kMovieTextBoxName = "default_textbox";
// The control parameter that keeps a control's close tween until the layer
// hides its controls.
constexpr const char* kMovieTweenHideParam = "m_srTweenHide";

void RestartWithPreset(BaseObject* control, const std::string& presetName)
{
    control->StopAllTweens(false);
    ApplyTweenPreset(TweenPresets::Find(presetName), presetName, control, nullptr);
}

// The text box's fade: an alpha tween over the description's text time.
intrusive_ptr<Tween> StartTextFade(BaseObject* control, uint8_t alpha, int milliseconds, const char* name)
{
    intrusive_ptr<Tween> fade(CreateAlphaTween(alpha, milliseconds, 1, false, 0, kEaseInOutSin));
    if (name)
        fade->SetName(name);
    return fade;
}

struct MovieTextSwap {
    CLayer* guiLayer;
    BaseObject* control;
    int milliseconds;
};

void OnMovieTextHidden(void* context, Event*)
{
    // The token is read now, not when the swap began: a swap during the
    // fade shows the latest text.
    const auto* swap = static_cast<const MovieTextSwap*>(context);
    Service<MovieLayerGui>::Get().SetTextToken(swap->control, swap->guiLayer->m_pendingTextToken);
    swap->control->AddTween(StartTextFade(swap->control, 255, swap->milliseconds, nullptr));
}

}  // namespace

// ------------------------------------------------------- GUI templates --

BaseObject* TMovieInterfaceTemplate::BuildControl(CLayer* layer, const TGuiParam& desc) const
{
    if (!m_interfaceLoaded || !layer)
        return nullptr;
    MovieLayerGui& gui = Service<MovieLayerGui>::Get();
    intrusive_ptr<BaseObject> control(gui.CloneControl(desc.name));
    if (!control)
        return nullptr;
    ApplyGuiParam(desc, control.get());
    if (!desc.tween_open.empty())
        RestartWithPreset(control.get(), desc.tween_open);
    if (!desc.tween_close.empty())
        gui.SetParamValue(control.get(), kMovieTweenHideParam, desc.tween_close);
    // The layer keeps every control it was given, children included, and
    // lets go of them when it is released.
    layer->m_guiControls.push_back(control);
    for (const TGuiParam& child : desc.ctrls)
        if (BaseObject* built = BuildControl(layer, child))
            ::AddChild(control.get(), built);
    return control.get();
}

void TMovieInterfaceTemplate::ApplyGuiParam(const TGuiParam& desc, BaseObject* control)
{
    if (!control)
        return;
    MovieLayerGui& gui = Service<MovieLayerGui>::Get();
    if (!desc.font.empty())
        gui.SetFontName(control, desc.font);
    if (!desc.align.empty())
        gui.SetTextAlign(control, desc.align);
    if (!desc.style.empty())
        gui.SetStyle(control, desc.style);
    // One coordinate is enough to place a control.
    if (desc.pos.x != TGuiParam::kUnsetPos || desc.pos.y != TGuiParam::kUnsetPos)
        control->SetPosition(desc.pos);
    if (desc.size.x != TGuiParam::kUnsetPos || desc.size.y != TGuiParam::kUnsetPos)
        control->SetSize(static_cast<float>(static_cast<int>(desc.size.x)),
                         static_cast<float>(static_cast<int>(desc.size.y)));
    // Width and height come after the size, so they win over it.
    if (desc.width != -1)
        control->SetWidth(static_cast<float>(desc.width));
    if (desc.height != -1)
        control->SetHeight(static_cast<float>(desc.height));
    if (!desc.sprite.empty())
        gui.SetSingleSprite(control, desc.sprite);
    if (!gui.IsTextBox(control))
        return;
    if (desc.text_effect != -1)
        gui.SetTextEffect(control, desc.text_effect);
    if (desc.time_effect != -1.0f)
        gui.SetEffectTime(control, desc.time_effect);
    if (desc.base_velocity != -1.0f)
        gui.SetEffectVelocity(control, desc.base_velocity);
}

BaseObject* TMovieInterfaceTemplate::FindLayerControl(const CLayer* layer, const std::string& name)
{
    const CMovieImpl* movie = layer ? layer->GetMovie() : nullptr;
    const CLayer* guiLayer = movie ? movie->GetGuiLayer() : nullptr;
    if (!guiLayer)
        return nullptr;
    for (const intrusive_ptr<BaseObject>& control : guiLayer->m_guiControls)
        if (control->GetName() == name)
            return control.get();
    return nullptr;
}

namespace {

const TGuiParam* FindGuiParamIn(const std::vector<TGuiParam>& list, const std::string& name)
{
    for (const TGuiParam& desc : list)
        if (desc.name == name)
            return &desc;
    for (const TGuiParam& desc : list)
        if (const TGuiParam* found = FindGuiParamIn(desc.ctrls, name))
            return found;
    return nullptr;
}

}  // namespace

const TGuiParam* TMovieInterfaceTemplate::FindGuiParam(const std::string& name) const
{
    return FindGuiParamIn(ctrls, name);
}

void TMovieInterfaceTemplate::SwapText(CLayer* layer, const std::string& token) const
{
    BaseObject* control = FindLayerControl(layer, kMovieTextBoxName);
    const TGuiParam* desc = FindGuiParam(kMovieTextBoxName);
    if (!control || !desc)
        return;
    CLayer* guiLayer = layer->GetMovie()->GetGuiLayer();
    guiLayer->m_pendingTextToken = token;
    control->StopAllTweens(false);
    intrusive_ptr<Tween> fade = StartTextFade(control, 0, desc->disable_text_time, "hide_text");
    auto swap = std::make_shared<MovieTextSwap>(MovieTextSwap{guiLayer, control, desc->disable_text_time});
    MovieTextSwap* raw = swap.get();
    fade->OnComplete(EventListener(raw, &OnMovieTextHidden, std::move(swap)));
    control->AddTween(fade);
}

void TMovieInterfaceTemplate::HideText(CLayer* layer) const
{
    BaseObject* control = FindLayerControl(layer, kMovieTextBoxName);
    const TGuiParam* desc = FindGuiParam(kMovieTextBoxName);
    if (!control || !desc)
        return;
    control->StopAllTweens(false);
    control->AddTween(StartTextFade(control, 0, desc->disable_text_time, "hide_reset_text"));
}

// ------------------------------------------------------------ settings --

MovieInterfaceSettings::~MovieInterfaceSettings()
{
    ReleaseInterface();
}

bool MovieInterfaceSettings::Load(const std::string& path)
{
    TMovieInterfaceConfig config;
    if (!LoadBoundFile(config, path.c_str()))
        return false;
    // A movie's layers always come from its own file.
    for (TVeskarMovie& shared : config.movie_templates)
        shared.Layers.clear();
    m_config = std::move(config);
    for (TMovieInterfaceTemplate& gui : m_config.gui_templates)
        gui.m_interfaceLoaded = m_interfaceLoaded;
    if (m_interfaceLoaded)
        return false;
    if (!Service<MovieLayerGui>::Get().LoadInterface(m_config.gui_path, kInterfaceId))
        return false;
    m_interfaceLoaded = true;
    for (TMovieInterfaceTemplate& gui : m_config.gui_templates)
        gui.m_interfaceLoaded = true;
    return true;
}

bool MovieInterfaceSettings::ApplyTemplate(TVeskarMovie& movie) const
{
    if (movie.template_name.empty())
        return true;
    const TVeskarMovie* shared = FindTemplate(movie.template_name);
    if (!shared)
        return false;
    std::string name = std::move(movie.name);
    std::string templateName = std::move(movie.template_name);
    movie = *shared;
    movie.name = std::move(name);
    movie.template_name = std::move(templateName);
    return true;
}

const TMovieInterfaceTemplate* MovieInterfaceSettings::BuildLayerControls(CLayer* layer,
                                                                          const std::string& name) const
{
    if (!m_interfaceLoaded || !layer)
        return nullptr;
    const TMovieInterfaceTemplate* gui = FindGuiTemplate(name);
    // Controls are built once per layer; a second show keeps the first set.
    if (!gui || !layer->m_guiControls.empty())
        return nullptr;
    for (const TGuiParam& desc : gui->ctrls)
        if (BaseObject* control = gui->BuildControl(layer, desc))
            ::AddChild(layer, control);
    return gui;
}

void MovieInterfaceSettings::HideLayerControls(CLayer* layer) const
{
    if (!layer)
        return;
    // Hiding only fades: the controls stay on the layer until it goes.
    for (const intrusive_ptr<BaseObject>& control : layer->m_guiControls) {
        const std::string preset = Service<MovieLayerGui>::Get().GetParamValue(control.get(), kMovieTweenHideParam);
        if (!preset.empty())
            RestartWithPreset(control.get(), preset);
    }
}

void MovieInterfaceSettings::ReleaseInterface()
{
    if (m_interfaceLoaded)
        Service<MovieLayerGui>::Get().ReleaseInterface();
    m_interfaceLoaded = false;
    for (TMovieInterfaceTemplate& gui : m_config.gui_templates)
        gui.m_interfaceLoaded = false;
}

const TVeskarMovie* MovieInterfaceSettings::FindTemplate(const std::string& name) const
{
    for (const TVeskarMovie& shared : m_config.movie_templates) {
        if (shared.name == name)
            return &shared;
    }
    return nullptr;
}

const TMovieInterfaceTemplate* MovieInterfaceSettings::FindGuiTemplate(const std::string& name) const
{
    for (const TMovieInterfaceTemplate& gui : m_config.gui_templates)
        if (gui.name == name)
            return &gui;
    return nullptr;
}
