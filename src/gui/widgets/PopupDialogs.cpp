// The popup dialogs: the list, its display record and the nine-slice
// drawing of one popup.

#include "gui/widgets/PopupDialogs.h"

#include <memory>

#include "engine/core/StringUtils.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/FontLibrary.h"
#include "media/CMovieManager.h"
#include "platform/Platform.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/GameParams.h"
#include "xml/bound_xml_loader.h"

namespace {

const char* const kPopupFile = "Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml";
constexpr float kPopupNowhere = 9999.0f;
// How long a missing popup file is left alone before it is read again.
constexpr uint32_t kPopupRetryMs = 1000;

struct PopupRequestRecord {
    std::string dialog;
    std::string text;
    int count = 0;
};

PopupRequestRecord g_popupRequest;
std::unique_ptr<PopupDialogs> g_popupDialogs;
bool g_popupReadFailed = false;
uint32_t g_popupFailedAt = 0;
PopupRetryClock g_popupClock = nullptr;

uint32_t PopupNow()
{
    return g_popupClock ? g_popupClock() : platform::GetTicks();
}

hgeResourceManager* PopupMainResources()
{
    return Service<StageLink>::Get().Resources();
}

float PopupFrameDelta()
{
    return g_pHGE ? g_pHGE->Timer_GetDelta(0) : 0.0f;
}

// One popup's frame piece edges: the texture's columns or rows.
void PopupSetVertex(hgeVertex& v, float x, float y)
{
    v.x = x;
    v.y = y;
}

// The horizontal (or vertical) place of an extra sprite from its flag.
float PopupFlagOffset(int flag, float low, float high, float offset)
{
    switch (flag) {
    case 0:
        return low + offset;
    case 1:
        return (high - low) * 0.5f + offset;
    case 2:
        return high + offset;
    default:
        return 0.0f;
    }
}

void PopupSplitParam(const std::string& param, PopupRequest& request)
{
    // Exactly "name|token"; anything else asks for nothing.
    const size_t bar = param.find('|');
    if (bar == std::string::npos || param.find('|', bar + 1) != std::string::npos)
        return;
    request.name = param.substr(0, bar);
    request.text = param.substr(bar + 1);
}

void PopupRecordRequest(const std::string& param)
{
    const size_t bar = param.find('|');
    g_popupRequest.dialog = param.substr(0, bar);
    g_popupRequest.text = bar == std::string::npos ? std::string() : param.substr(bar + 1);
    ++g_popupRequest.count;
}

}  // namespace

// ------------------------------------------------------- one popup --

CPopupDialogRuntime::CPopupDialogRuntime(const CPopupDialog& description) : CPopupDialog(description)
{
}

void CPopupDialogRuntime::BuildNineSlice(HTEXTURE texture)
{
    m_pBitmapFont = GetFont(font);
    m_pHgeFont = nullptr;
    if (!m_pBitmapFont) {
        if (hgeResourceManager* main = PopupMainResources())
            m_pHgeFont = main->GetFont(font.c_str());
    }

    if (!texture || !g_pHGE)
        return;
    const float tw = static_cast<float>(g_pHGE->Texture_GetWidth(texture));
    const float th = static_cast<float>(g_pHGE->Texture_GetHeight(texture));
    if (tw == 0.0f || th == 0.0f)
        return;

    const hgeRect& tl = rect_top_left;
    const hgeRect& br = rect_bottom_right;
    const float u[4] = {tl.x1 / tw, (tl.x1 + tl.x2) / tw, br.x1 / tw, (br.x1 + br.x2) / tw};
    const float v[4] = {tl.y1 / th, (tl.y1 + tl.y2) / th, br.y1 / th, (br.y1 + br.y2) / th};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            hgeQuad& quad = m_quads[r * 3 + c];
            const float us[4] = {u[c], u[c + 1], u[c + 1], u[c]};
            const float vs[4] = {v[r], v[r], v[r + 1], v[r + 1]};
            for (int k = 0; k < 4; ++k) {
                quad.v[k].tx = us[k];
                quad.v[k].ty = vs[k];
                quad.v[k].z = 0.5f;
                quad.v[k].col = 0xFFFFFFFF;
            }
            quad.tex = texture;
            quad.blend = BLEND_ALPHABLEND;
        }
    }
    m_texture = texture;
}

int CPopupDialogRuntime::GetAlpha() const
{
    if (fade && m_progress < 1.0f)
        return static_cast<int>(static_cast<float>(alpha) * m_progress);
    return alpha;
}

void CPopupDialogRuntime::Render(float x, float y, const std::wstring& text)
{
    if (text != m_currentText) {
        m_anchor = hgeVector(x, y);
        m_progress = 0.0f;
        if (fade)
            alpha = 0;
        m_currentText.clear();
    }
    if (text.empty())
        return;

    if (m_progress < 1.0f) {
        // No grow-in time shows the popup whole at once (a division by it
        // would leave the progress undefined).
        if (fadeTime > 0.0f)
            m_progress += PopupFrameDelta() / fadeTime;
        else
            m_progress = 1.0f;
        if (fade)
            alpha = static_cast<int>(m_progress * 255.0f);
        if (m_progress >= 1.0f) {
            m_progress = 1.0f;
            alpha = 255;
        }
    }
    m_currentText = text;

    if (m_pHgeFont || m_pBitmapFont) {
        float lines = 1.0f;
        for (wchar_t ch : text) {
            if (ch == L'\r' || ch == L'\n')
                lines += 1.0f;
        }
        float width = 0.0f;
        float height = 0.0f;
        if (m_pBitmapFont) {
            height = m_pBitmapFont->GetHeight(1.0f, false) * lines;
            width = m_pBitmapFont->GetTextWidth(text, 1.0f);
        } else {
            height = m_pHgeFont->GetHeight() * m_pHgeFont->GetScale() * lines;
            width = m_pHgeFont->GetStringWidth(text.c_str(), true);
        }
        Layout(width, height);
    }

    const uint32_t alphaBits = static_cast<uint32_t>(GetAlpha() & 0xFF) << 24;
    if (m_texture) {
        for (hgeQuad& quad : m_quads) {
            for (hgeVertex& v : quad.v)
                v.col = (v.col & 0x00FFFFFFu) | alphaBits;
            RenderQuadTransformed(quad);
        }
    }

    const float s = scale * m_progress;
    if (m_pHgeFont) {
        const uint32_t colour = m_pHgeFont->GetColor();
        m_pHgeFont->SetScale(s);
        m_pHgeFont->SetColor((colour & 0x00FFFFFFu) | alphaBits);
        m_pHgeFont->Render(m_textPos.x, m_textPos.y, HGETEXT_LEFT, text.c_str());
        m_pHgeFont->SetColor(colour);
        m_pHgeFont->SetScale(1.0f);
    } else if (m_pBitmapFont) {
        const BitMapFont::Scale previous = m_pBitmapFont->GetScale();
        m_pBitmapFont->SetScale(BitMapFont::Scale{s, s});
        m_pBitmapFont->Render(text, m_textPos.x, m_textPos.y, 0.0f, GetAlpha());
        m_pBitmapFont->SetScale(previous);
    }
    RenderExtraSprites(s);
}

void CPopupDialogRuntime::Layout(float width, float height)
{
    const hgeRect& tl = rect_top_left;
    const hgeRect& br = rect_bottom_right;
    const float w = 2.0f * delta_text.x + tl.x1 + width;
    const float h = 2.0f * delta_text.y + tl.y1 + height;
    const float hw = w * 0.5f;
    const float hh = h * 0.5f;

    // The full-size popup stays on the screen, whatever its grow-in.
    const float sw = static_cast<float>(GetScreenWidth());
    const float sh = static_cast<float>(GetScreenHeight());
    if (m_anchor.x + hw > sw)
        m_anchor.x = sw - hw;
    if (m_anchor.x - hw < 0.0f)
        m_anchor.x = hw;
    if (m_anchor.y + hh + offset > sh)
        m_anchor.y = sh - hh;
    if (m_anchor.y - hh + offset < 0.0f)
        m_anchor.y = hh - offset;

    const float s = scale * m_progress;
    m_topLeft = hgeVector(m_anchor.x - s * hw, m_anchor.y + s * (offset - hh));
    m_textPos = hgeVector(m_topLeft.x + s * delta_text.x, m_topLeft.y + s * delta_text.y);

    const float xs[4] = {m_topLeft.x + s * tl.x1, m_topLeft.x + s * (tl.x1 + tl.x2), m_topLeft.x + s * (w - br.x2),
                         m_topLeft.x + s * w};
    const float ys[4] = {m_topLeft.y + s * tl.y1, m_topLeft.y + s * (tl.y1 + tl.y2), m_topLeft.y + s * (h - br.y2),
                         m_topLeft.y + s * h};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            hgeQuad& quad = m_quads[r * 3 + c];
            PopupSetVertex(quad.v[0], xs[c], ys[r]);
            PopupSetVertex(quad.v[1], xs[c + 1], ys[r]);
            PopupSetVertex(quad.v[2], xs[c + 1], ys[r + 1]);
            PopupSetVertex(quad.v[3], xs[c], ys[r + 1]);
        }
    }
    m_localRect = hgeRect(0.0f, 0.0f, xs[3] - xs[0], ys[3] - ys[0]);
}

void CPopupDialogRuntime::RenderExtraSprites(float s)
{
    if (m_extraSprites.size() != additional_sprites.size()) {
        m_extraSprites.assign(additional_sprites.size(), nullptr);
        m_extraLooked.assign(additional_sprites.size(), false);
    }
    for (size_t i = 0; i < additional_sprites.size(); ++i) {
        const CAdditionalSprite& extra = additional_sprites[i];
        if (!m_extraLooked[i]) {
            hgeResourceManager* main = PopupMainResources();
            if (!main)
                continue;
            m_extraSprites[i] = main->GetSprite(extra.sprite.c_str());
            m_extraLooked[i] = true;
        }
        hgeSprite* sprite = m_extraSprites[i];
        if (!sprite)
            continue;
        const float x = m_topLeft.x + PopupFlagOffset(extra.x_flag, m_localRect.x1, m_localRect.x2, extra.x);
        const float y = m_topLeft.y + PopupFlagOffset(extra.y_flag, m_localRect.y1, m_localRect.y2, extra.y);
        RenderSprite(sprite, x, y, 0.0f, s, s);
    }
}

// --------------------------------------------------------- the list --

bool PopupDialogs::Load()
{
    std::vector<CPopupDialog> records;
    bool read = LoadBoundFile(records, kPopupFile, "PopupDialogs");
    if (!read && !g_gameParams.popup_path.empty()) {
        records.clear();
        read = LoadBoundFile(records, g_gameParams.popup_path.c_str(), "PopupDialogs");
    }
    if (!read)
        return false;

    m_dialogs.clear();
    for (const CPopupDialog& record : records)
        m_dialogs.emplace_back(record);
    hgeResourceManager* main = PopupMainResources();
    for (CPopupDialogRuntime& dialog : m_dialogs) {
        hgeSprite* frame = main ? main->GetSprite(dialog.sprite.c_str()) : nullptr;
        if (frame)
            dialog.BuildNineSlice(frame->GetTexture());
    }
    return true;
}

CPopupDialogRuntime* PopupDialogs::FindDialog(const std::string& name)
{
    for (CPopupDialogRuntime& dialog : m_dialogs) {
        if (dialog.name == name)
            return &dialog;
    }
    return nullptr;
}

void PopupDialogs::Hide()
{
    m_displayName.clear();
    m_displayText.clear();
    m_displayPos = hgeVector(kPopupNowhere, kPopupNowhere);
    m_remaining = 0.0f;
    m_fadeOut = 0.0f;
    m_displayAlpha = 255;
}

void PopupDialogs::Display(const PopupRequest& request)
{
    Hide();
    CPopupDialogRuntime* dialog = FindDialog(request.name);
    if (!dialog)
        return;
    m_displayName = request.name;
    m_displayText = Localization::GetText(request.text.c_str());

    float mx = 0.0f;
    float my = 0.0f;
    if (request.x == kPopupNowhere && request.y == kPopupNowhere) {
        Service<LogicalPointer>::Get().GetPos(&mx, &my);
        m_displayPos = hgeVector(mx, my);
    } else {
        if (request.relative)
            Service<LogicalPointer>::Get().GetPos(&mx, &my);
        m_displayPos = hgeVector(request.x + mx, request.y + my);
    }
    m_fadeOut = request.fadeOut;
    m_remaining = request.fadeOut + request.hold;
    dialog->fadeTime = request.fadeTime;
    dialog->fade = request.fade;
}

void PopupDialogs::Show(const std::string& name, const std::string& token)
{
    PopupRequest request;
    request.name = name;
    request.text = token;
    Display(request);
}

void PopupDialogs::ShowAt(const std::string& name, const std::string& token, float x, float y, bool relative)
{
    PopupRequest request;
    request.name = name;
    request.text = token;
    request.x = x;
    request.y = y;
    request.relative = relative;
    Display(request);
}

void PopupDialogs::ShowWide(const std::string& name, const std::wstring& token)
{
    Show(name, WideToUtf8(token));
}

void PopupDialogs::ShowWideAt(const std::string& name, const std::wstring& token, float x, float y, bool relative)
{
    ShowAt(name, WideToUtf8(token), x, y, relative);
}

void PopupDialogs::UpdateTimer(float dt)
{
    if (m_remaining <= 0.0f)
        return;
    if (m_fadeOut != 0.0f && m_remaining < m_fadeOut)
        m_displayAlpha = static_cast<int>(m_remaining * 255.0f / m_fadeOut);
    m_remaining -= dt;
}

void PopupDialogs::RenderCurrent(const RenderState& state)
{
    (void)state;  // popups draw in screen coordinates, above everything
    if (m_displayName.empty()) {
        for (CPopupDialogRuntime& dialog : m_dialogs)
            dialog.ClearCurrentText();
    } else if (CPopupDialogRuntime* dialog = FindDialog(m_displayName)) {
        dialog->alpha = m_displayAlpha;
        dialog->Render(m_displayPos.x, m_displayPos.y, m_displayText);
    }

    bool covered = false;
    if (g_guiManager) {
        if (const CXDialog* top = g_guiManager->GetTopDialog(true))
            covered = top->GetState() == CXDialog::kOpening || top->GetState() == CXDialog::kOpen;
    }
    if (m_remaining <= 0.0f || covered || CMovieManager::Instance().AnyBlockingMovie())
        Hide();
}

void PopupDialogs::ShowFromParam(const std::string& param)
{
    PopupRecordRequest(param);
    if (PopupDialogs* popups = GetPopupDialogs()) {
        PopupRequest request;
        PopupSplitParam(param, request);
        popups->Display(request);
    }
}

void PopupDialogs::ShowFromParamAt(const std::string& param, float x, float y)
{
    PopupRecordRequest(param);
    if (PopupDialogs* popups = GetPopupDialogs()) {
        PopupRequest request;
        PopupSplitParam(param, request);
        request.x = x;
        request.y = y;
        popups->Display(request);
    }
}

const std::string& PopupDialogs::GetRequestedDialog()
{
    return g_popupRequest.dialog;
}

const std::string& PopupDialogs::GetRequestedText()
{
    return g_popupRequest.text;
}

int PopupDialogs::GetRequestCount()
{
    return g_popupRequest.count;
}

// ----------------------------------------------------- the singleton --

PopupDialogs* GetPopupDialogs()
{
    if (g_popupDialogs)
        return g_popupDialogs.get();
    const uint32_t now = PopupNow();
    if (g_popupReadFailed && now - g_popupFailedAt < kPopupRetryMs)
        return nullptr;

    auto list = std::make_unique<PopupDialogs>();
    if (!list->Load()) {
        if (!g_popupReadFailed && g_pHGE)
            g_pHGE->System_Log("PopupDialogs: no popup list in %s or the game parameter popup_path", kPopupFile);
        g_popupReadFailed = true;
        g_popupFailedAt = now;
        return nullptr;
    }
    g_popupReadFailed = false;
    g_popupDialogs = std::move(list);
    return g_popupDialogs.get();
}

void ReleasePopupDialogs()
{
    g_popupDialogs.reset();
    g_popupReadFailed = false;
}

void SetPopupRetryClock(PopupRetryClock clock)
{
    g_popupClock = clock;
}
