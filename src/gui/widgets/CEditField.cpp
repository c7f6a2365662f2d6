// The edit field: typing, caret keys, the outside press that ends editing
// and the caret's blink.
#include "gui/widgets/CEditField.h"

#include <algorithm>
#include <utility>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/fonts/BitMapFont.h"
#include "objects/names/GuiTypeNames.h"
#include "gui/core/GuiEvents.h"

namespace {

// Key codes of the caret keys.
constexpr int kEditKeyEnd = 0x23;
constexpr int kEditKeyHome = 0x24;
constexpr int kEditKeyLeft = 0x25;
constexpr int kEditKeyRight = 0x27;
constexpr int kEditKeyDelete = 0x2E;

constexpr int kEditCharEnter = 13;
constexpr int kEditCharBackspace = 8;

// The caret shows for the second half of every 80 rendered frames.
constexpr float kEditBlinkHidden = 40.0f;
constexpr float kEditBlinkPeriod = 80.0f;

}  // namespace

CEditField::CEditField()
{
    m_nKind = EGT_Edit;
}

CEditField::~CEditField() = default;

bool CEditField::Init()
{
    if (!CText::Init())
        return false;
    const std::string& autoEdit = GetParamValue("auto_edit");
    if (!autoEdit.empty())
        m_bAutoEdit = GuiParamInt(autoEdit) != 0;
    const std::string& limit = GetParamValue("char_count");
    if (!limit.empty())
        m_nCharLimit = GuiParamInt(limit);
    // An empty list accepts nothing: a field that only navigates and ends.
    m_setAccepted.clear();
    for (wchar_t unit : Utf8ToWide(GetParamValue("available_chars")))
        m_setAccepted.insert(static_cast<uint16_t>(unit));
    return true;
}

std::wstring CEditField::GetPlainText() const
{
    std::wstring plain;
    for (wchar_t unit : EditText()) {
        if (unit != kCaretMark)
            plain.push_back(unit);
    }
    return plain;
}

void CEditField::BeginEdit()
{
    std::wstring text = EditText();
    if (!text.empty()) {
        text = GetPlainText();
        m_nCaret = static_cast<int32_t>(text.size());
        text.insert(text.begin() + m_nCaret, kCaretMark);
    } else {
        text.assign(1, kCaretMark);
        m_nCaret = 0;
    }
    SetEditText(text);
    m_nEditing = 1;
    SetFocus();
}

void CEditField::EndEdit()
{
    if (!m_nEditing)
        return;
    m_nEditing = 0;
    ClearFocus();
    SetEditText(std::wstring());
}

void CEditField::OnChar(int character)
{
    CBaseGui::OnChar(character);
    if (!m_nEditing)
        return;
    std::wstring text = EditText();
    const int32_t length = static_cast<int32_t>(text.size());
    if (character == kEditCharEnter) {
        m_nEditing = 0;
        if (m_nCaret >= 0 && m_nCaret < length)
            text.erase(text.begin() + m_nCaret);
        SetEditText(text);
        FireEvent(GUI_EVENT_EDIT_ACCEPTED);
        ClearFocus();
        return;
    }
    if (character == kEditCharBackspace) {
        if (length > 1 && m_nCaret > 0 && m_nCaret <= length) {
            text.erase(text.begin() + (m_nCaret - 1));
            --m_nCaret;
            SetEditText(text);
            FireEvent(GUI_EVENT_CHAR_DELETED);
        }
        return;
    }
    const auto unit = static_cast<uint16_t>(character);
    if (!m_setAccepted.count(unit))
        return;
    // The caret mark counts in the length, hence the limit plus one.
    if (m_nCharLimit != -1 && length >= m_nCharLimit + 1)
        return;
    const int32_t at = std::min(std::max(m_nCaret, 0), length);
    text.insert(text.begin() + at, static_cast<wchar_t>(unit));
    ++m_nCaret;
    SetEditText(text);
    FireEvent(GUI_EVENT_CHAR_INSERTED);
}

void CEditField::OnKey(int keyCode)
{
    CBaseGui::OnKey(keyCode);
    if (!m_nEditing)
        return;
    std::wstring text = EditText();
    const int32_t length = static_cast<int32_t>(text.size());
    const bool caretInText = m_nCaret >= 0 && m_nCaret < length;
    switch (keyCode) {
    case kEditKeyEnd:
        if (length > 1 && m_nCaret != length - 1 && caretInText) {
            text.push_back(kCaretMark);
            text.erase(text.begin() + m_nCaret);
            m_nCaret = static_cast<int32_t>(text.size()) - 1;
            SetEditText(text);
            FireEvent(GUI_EVENT_CARET_MOVED);
        }
        break;
    case kEditKeyHome:
        if (length > 1 && m_nCaret != 0 && caretInText) {
            text.erase(text.begin() + m_nCaret);
            text.insert(text.begin(), kCaretMark);
            m_nCaret = 0;
            SetEditText(text);
            FireEvent(GUI_EVENT_CARET_MOVED);
        }
        break;
    case kEditKeyLeft:
        if (m_nCaret > 0 && caretInText) {
            std::swap(text[m_nCaret], text[m_nCaret - 1]);
            --m_nCaret;
            SetEditText(text);
            FireEvent(GUI_EVENT_CARET_MOVED);
        }
        break;
    case kEditKeyRight:
        if (m_nCaret >= 0 && m_nCaret < length - 1) {
            std::swap(text[m_nCaret], text[m_nCaret + 1]);
            ++m_nCaret;
            SetEditText(text);
            FireEvent(GUI_EVENT_CARET_MOVED);
        }
        break;
    case kEditKeyDelete:
        if (m_nCaret >= 0 && m_nCaret < length - 1) {
            text.erase(text.begin() + (m_nCaret + 1));
            SetEditText(text);
        }
        break;
    default:
        break;
    }
}

void CEditField::Update(float dt)
{
    CBaseGui::Update(dt);
    if (g_pHGE && g_pHGE->Input_GetKeyState(HGEK_LBUTTON)) {
        float mx = 0.0f;
        float my = 0.0f;
        Service<LogicalPointer>::Get().GetPos(&mx, &my);
        // A label lets the pointer through; the field is its own rectangle.
        const bool over = BaseObject::HitTest(hgeVector(mx, my));
        if (m_bAutoEdit && !m_nEditing && over) {
            BeginEdit();
        } else if (!over && m_nEditing && m_bEndOnOutsidePress) {
            m_nEditing = 0;
            ClearFocus();
            SetEditText(std::wstring());
            FireEvent(GUI_EVENT_EDIT_ACCEPTED);
        }
    }
    // The label's own step runs the element's per-frame work once more.
    CText::Update(dt);
}

void CEditField::Render(const RenderState& state)
{
    if (BitMapFont* font = GetActiveBitmapFont()) {
        if (FontChar* glyph = font->GetChar(static_cast<uint16_t>(kCaretMark)))
            glyph->alpha = m_fBlinkCounter < kEditBlinkHidden ? 0 : 255;
    }
    m_fBlinkCounter += 1.0f;
    if (m_fBlinkCounter > kEditBlinkPeriod)
        m_fBlinkCounter = 0.0f;
    CText::Render(state);
}

void CEditField::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        auto* copy = new CEditField();
        copy->CBaseGui::CopyFrom(*this);
        copy->CText::CopyFrom(*this);
        copy->CopyFrom(*this);
        copy->SetName(name);
        FinishClone(copy);
        element = copy;
    }
    CText::CloneTree(name, element);
}

void CEditField::CopyFrom(const CEditField& source)
{
    m_nEditing = source.m_nEditing;
    m_nCaret = source.m_nCaret;
    m_bAutoEdit = source.m_bAutoEdit;
    m_nCharLimit = source.m_nCharLimit;
    m_setAccepted = source.m_setAccepted;
    m_bEndOnOutsidePress = source.m_bEndOnOutsidePress;
    m_bExtraFlag = source.m_bExtraFlag;
    m_fBlinkCounter = source.m_fBlinkCounter;
}
