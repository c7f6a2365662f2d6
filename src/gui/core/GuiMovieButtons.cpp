#include "gui/core/GuiMovieButtons.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "media/CLayer.h"
#include "media/MovieDialogAnswers.h"
#include "objects/RenderState.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/StaticText.h"

namespace {

std::unique_ptr<GuiMovieButtons> g_movieButtonsInstance;

CBaseGui* MovieBtnElement(CEventObject* object)
{
    return dynamic_cast<CBaseGui*>(object);
}

// ---------------------------------------------------- continue button --

CEventObject* MovieBtnCreate(const std::vector<CParams>& description)
{
    hgeResourceManager* sprites = Service<StageLink>::Get().Resources();
    auto* button = new CButton();
    button->SetSpriteSource(sprites);
    std::vector<hgeSprite*> frames;
    bool anySprite = false;
    float x = 0.0f;
    float y = 0.0f;
    for (const CParams& entry : description) {
        const char* value = entry.value.c_str();
        if (entry.parameter == "spt") {
            anySprite = true;
            frames.push_back(sprites ? sprites->GetSprite(value) : nullptr);
        } else if (entry.parameter == "x") {
            x = static_cast<float>(std::atof(value));
        } else if (entry.parameter == "y") {
            y = static_cast<float>(std::atof(value));
        } else if (entry.parameter == "width") {
            button->SetWidth(static_cast<float>(std::atof(value)));
        } else if (entry.parameter == "height") {
            button->SetHeight(static_cast<float>(std::atof(value)));
        } else if (entry.parameter != "text_token") {
            button->SetParamValue(entry.parameter.c_str(), value);
        }
    }
    button->SetPosition(x, y);
    button->Init();
    if (anySprite) {
        // A name the resources do not know gives no frame.
        for (hgeSprite* sprite : frames)
            if (sprite)
                button->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
        button->SetAnimation(0);
        if (hgeSprite* first = frames.front()) {
            float tx = 0.0f, ty = 0.0f, tw = 0.0f, th = 0.0f;
            first->GetTextureRect(&tx, &ty, &tw, &th);
            button->SetTextureRect(static_cast<int>(tx), static_cast<int>(ty), static_cast<int>(tw),
                                   static_cast<int>(th));
        }
    }
    for (const CParams& entry : description)
        if (entry.parameter == "text_token")
            button->SetTextToken(entry.value.c_str());
    return button;
}

void MovieBtnUpdate(CEventObject* object, float dt)
{
    if (CBaseGui* button = MovieBtnElement(object))
        button->Update(dt);
}

void MovieBtnRender(CEventObject* object, const RenderState& movieState, int opacity)
{
    CBaseGui* button = MovieBtnElement(object);
    if (!button)
        return;
    button->SetOpacity(static_cast<uint8_t>(opacity & 0xFF));
    // The button keeps its screen place for the mouse; only its picture
    // follows the movie's matrix.
    RenderState state = movieState;
    const hgeVector& position = button->GetPosition();
    state.m[4] = movieState.MapX(position.x, position.y);
    state.m[5] = movieState.MapY(position.x, position.y);
    state.alpha = static_cast<uint8_t>(movieState.alpha * (opacity & 0xFF) / 255);
    button->Render(state);
}

bool MovieBtnHasFrames(CEventObject* object)
{
    CBaseGui* button = MovieBtnElement(object);
    if (!button)
        return false;
    const FrameAnimation* animation = button->GetCurrentAnimation();
    return animation && !animation->frames.empty();
}

void MovieBtnDestroy(CEventObject* object)
{
    if (CBaseGui* button = MovieBtnElement(object))
        DestroyElement(button);
}

int MovieBtnTextEffect(BaseObject* text)
{
    const auto* box = dynamic_cast<CTextBox*>(text);
    return box ? box->GetTextEffect() : 0;
}

// ----------------------------------------------------- answer buttons --

CEventObject* MovieBtnFindAnswer(CLayer* layer, const std::string& name)
{
    if (!layer)
        return nullptr;
    for (const intrusive_ptr<BaseObject>& control : layer->m_guiControls) {
        if (control && control->GetName() == name)
            if (auto* button = dynamic_cast<CButton*>(control.get()))
                return button;
    }
    return nullptr;
}

CBaseGui* MovieBtnSkipButton()
{
    return g_guiManager ? g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), "ButtonSkip") : nullptr;
}

}  // namespace

// ---------------------------------------------------- continue button --

CEventObject* GuiMovieButtons::Create(const std::vector<CParams>& description)
{
    return MovieBtnCreate(description);
}

void GuiMovieButtons::Update(CEventObject* button, float dt)
{
    MovieBtnUpdate(button, dt);
}

void GuiMovieButtons::Render(CEventObject* button, const RenderState& movieState, int opacity)
{
    MovieBtnRender(button, movieState, opacity);
}

bool GuiMovieButtons::HasFrames(CEventObject* button)
{
    return MovieBtnHasFrames(button);
}

void GuiMovieButtons::Destroy(CEventObject* button)
{
    MovieBtnDestroy(button);
}

int GuiMovieButtons::TextEffect(BaseObject* text)
{
    return MovieBtnTextEffect(text);
}

// ----------------------------------------------------- answer buttons --

CEventObject* GuiMovieButtons::FindButton(CLayer* layer, const std::string& name)
{
    return MovieBtnFindAnswer(layer, name);
}

void GuiMovieButtons::SetButtonVisible(CEventObject* button, bool visible)
{
    if (CBaseGui* element = MovieBtnElement(button))
        element->SetVisible(visible);
}

void GuiMovieButtons::SetButtonEnabled(CEventObject* button, bool enabled)
{
    if (CBaseGui* element = MovieBtnElement(button))
        element->SetEnable(enabled);
}

void GuiMovieButtons::SetButtonTextToken(CEventObject* button, const std::string& token)
{
    if (CBaseGui* element = MovieBtnElement(button))
        element->SetTextToken(token.c_str());
}

void GuiMovieButtons::SetButtonText(CEventObject* button, const std::wstring& text)
{
    if (CBaseGui* element = MovieBtnElement(button))
        element->SetText(text);
}

bool GuiMovieButtons::GetSkipButtonVisible(bool* visible)
{
    CBaseGui* skip = MovieBtnSkipButton();
    if (skip && visible)
        *visible = skip->IsVisible();
    return skip != nullptr;
}

void GuiMovieButtons::SetSkipButtonVisible(bool visible)
{
    if (CBaseGui* skip = MovieBtnSkipButton())
        skip->SetVisible(visible);
}

void GuiMovieButtons::SetTextToken(BaseObject* text, const std::string& token)
{
    if (auto* element = dynamic_cast<CBaseGui*>(text))
        element->SetTextToken(token.c_str());
}

// ------------------------------------------------------ the one owner --

void InstallGuiMovieButtons()
{
    if (!g_movieButtonsInstance)
        g_movieButtonsInstance = std::make_unique<GuiMovieButtons>();
}

void ReleaseGuiMovieButtons()
{
    g_movieButtonsInstance.reset();
}
