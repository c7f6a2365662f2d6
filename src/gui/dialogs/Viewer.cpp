#include "gui/dialogs/Viewer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/StringUtils.h"
#include "engine/render/debug_draw.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CButton.h"
#include "objects/CEventsManager.h"
#include "objects/Material.h"
#include "objects/RenderState.h"
#include "xml/StaticText.h"

namespace {

// The button state that dims a button at the end of the pages.
constexpr int kViewerButtonDimmed = 4;
constexpr int kViewerButtonNormal = 0;

Viewer* ViewerOf(void* context)
{
    return static_cast<Viewer*>(static_cast<CEventObject*>(context));
}

bool ViewerIsIntegerConversion(char c)
{
    return c == 'd' || c == 'i' || c == 'u';
}

}  // namespace

std::string FormatCounterText(const std::string& format, std::initializer_list<int> values)
{
    // The format comes from data: only conversions that take an int are
    // handed to the formatter, so "%s" or "%n" in a text cannot read or
    // write memory.
    constexpr size_t limit = Viewer::kCounterLimit;
    std::string out;
    auto value = values.begin();
    size_t i = 0;
    while (i < format.size() && out.size() < limit) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        size_t j = i + 1;
        std::string flags;
        while (j < format.size() && std::strchr("-+ 0", format[j]) && format[j] != '\0') {
            if (flags.find(format[j]) == std::string::npos)
                flags += format[j];
            ++j;
        }
        size_t width = 0;
        bool hasWidth = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            width = std::min<size_t>(width * 10 + static_cast<size_t>(format[j] - '0'), limit);
            hasWidth = true;
            ++j;
        }
        if (j < format.size() && ViewerIsIntegerConversion(format[j]) && value != values.end()) {
            std::string conversion = "%" + flags;
            if (hasWidth)
                conversion += std::to_string(width);
            conversion += format[j];
            char piece[limit + 32];
            if (format[j] == 'u')
                std::snprintf(piece, sizeof(piece), conversion.c_str(), static_cast<unsigned>(*value));
            else
                std::snprintf(piece, sizeof(piece), conversion.c_str(), *value);
            out += piece;
            ++value;
            i = j + 1;
        } else {
            // Not ours to format: the text stays as the writer typed it.
            out.append(format, i, j - i);
            i = j;
        }
    }
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

Viewer::~Viewer()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

bool Viewer::Init()
{
    CXDialog::Init();
    const CEventObject* self = this;
    m_pPrev = FindControl("btn_prev");
    m_pNext = FindControl("btn_next");
    if (m_pPrev)
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pPrev, self, [](void*, void* c) { ViewerOf(c)->PreviousPage(); },
                                    false);
    if (m_pNext)
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pNext, self, [](void*, void* c) { ViewerOf(c)->NextPage(); },
                                    false);
    m_pCounter = FindControl("tb_number");
    m_bLoop = StringToBool(GetParamValue("loop").c_str());
    return true;
}

void Viewer::Release()
{
    m_pPrev = nullptr;
    m_pNext = nullptr;
    m_pCounter = nullptr;
    m_vPictures.clear();
    m_nCurrentPage = 0;
    CBaseGui::Release();
}

void Viewer::Show()
{
    CXDialog::Show();
    Refresh();
}

void Viewer::Close(int result)
{
    (void)result;
    CXDialog::Close(1);
}

void Viewer::AddPicture(hgeSprite* picture)
{
    if (picture)
        m_vPictures.push_back(picture);
}

void Viewer::AddPictures(const std::vector<hgeSprite*>& pictures)
{
    for (hgeSprite* picture : pictures)
        AddPicture(picture);
}

void Viewer::AddOverlayList(std::vector<StaticText>& texts)
{
    m_vOverlays.push_back(&texts);
}

void Viewer::ClearPictures()
{
    m_vPictures.clear();
    m_nCurrentPage = 0;
}

void Viewer::NextPage()
{
    const unsigned count = GetPageCount();
    m_nCurrentPage += 1;
    if (m_nCurrentPage >= count)
        m_nCurrentPage = (m_bLoop || count == 0) ? 0 : count - 1;
    Refresh();
}

void Viewer::PreviousPage()
{
    const unsigned count = GetPageCount();
    // Below 0 the unsigned page wraps past the count.
    m_nCurrentPage -= 1;
    if (m_nCurrentPage >= count)
        m_nCurrentPage = (m_bLoop && count > 0) ? count - 1 : 0;
    Refresh();
}

void Viewer::Refresh()
{
    const unsigned count = GetPageCount();
    if (m_pCounter) {
        const std::string text = FormatCounterText(m_pCounter->GetParamValue("default_text"),
                                                   {static_cast<int>(m_nCurrentPage + 1), static_cast<int>(count)});
        m_pCounter->SetTextToken(text.c_str());
    }
    if (m_bLoop)
        return;
    auto place = [](CBaseGui* control, bool usable) {
        if (!control)
            return;
        control->SetVisible(true);
        control->SetEnable(usable);
        if (auto* button = dynamic_cast<CButton*>(control))
            button->SetState(usable ? kViewerButtonNormal : kViewerButtonDimmed);
    };
    place(m_pPrev, m_nCurrentPage != 0);
    place(m_pNext, count > 0 && m_nCurrentPage < count - 1);
}

void Viewer::DrawPage(const hgeVector& at)
{
    if (m_nCurrentPage < m_vPictures.size())
        RenderSprite(m_vPictures[m_nCurrentPage], at.x, at.y, 0.0f, 1.0f, 1.0f);
    if (m_nCurrentPage < m_vOverlays.size() && m_vOverlays[m_nCurrentPage]) {
        for (StaticText& text : *m_vOverlays[m_nCurrentPage]) {
            if (!text.GetWideText()->empty())
                text.Render(at);
        }
    }
}

void Viewer::Draw()
{
    CAnimObject::Draw();
    // A viewer shown inside a world object draws its page where the object
    // tells it (OnLinkedPosition).
    if (!m_pLinkedObject)
        DrawPage(GetPosition());
}

void Viewer::Render(const RenderState& state)
{
    CXDialog::Render(state);
    // A viewer shown inside a world object draws its page where the object
    // tells it; a viewer of the interface draws it at its own corner, as its
    // children (the paging buttons and the counter) are drawn over it.
    if (m_pLinkedObject || m_nCurrentPage >= m_vPictures.size())
        return;
    if (state.material && m_vPictures[m_nCurrentPage])
        state.material->DrawSprite(m_vPictures[m_nCurrentPage], state);
    if (m_nCurrentPage < m_vOverlays.size() && m_vOverlays[m_nCurrentPage]) {
        for (StaticText& text : *m_vOverlays[m_nCurrentPage]) {
            if (!text.GetWideText()->empty())
                text.RenderWithState(state);
        }
    }
}

void Viewer::OnLinkedPosition(const hgeVector& position)
{
    DrawPage(position);
}

CBaseGui* Viewer::Clone()
{
    auto* copy = new Viewer();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
