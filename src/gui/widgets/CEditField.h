// The one-line text entry: a label whose text the player types into while
// the field is editing. The caret is no drawing of its own but a "|" kept
// in the text at the caret index; it blinks by switching that glyph of the
// font between transparent and opaque, so every text of that font blinks
// its "|" in step. Typed characters, Enter and Backspace arrive by OnChar,
// navigation keys by OnKey; the field reports through GUI events 13
// (editing ended), 15 (character inserted), 16 (character deleted) and 17
// (caret moved). Interface files make it by the class name "CEditField" or
// the type "Edit"; the profile dialogs and the list box's in-place rename
// use it.
//
// Lengths and the character limit count UTF-16 units, one per wchar_t.
// Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "gui/widgets/CText.h"

class CEditField : public CText {
public:
    static constexpr wchar_t kCaretMark = L'|';

    CEditField();
    ~CEditField() override;

    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;
    void OnChar(int character) override;
    void OnKey(int keyCode) override;

    // The text without any caret mark (and without any "|" at all).
    virtual std::wstring GetPlainText() const;
    virtual void SetEndOnOutsidePress(bool end) { m_bEndOnOutsidePress = end; }
    virtual bool GetEndOnOutsidePress() const { return m_bEndOnOutsidePress; }
    virtual void SetExtraFlag(bool flag) { m_bExtraFlag = flag; }

    // Puts the caret at the end of the text and takes the keyboard focus.
    void BeginEdit();
    // Leaves editing with the text emptied and the focus released.
    void EndEdit();

    bool IsEditing() const { return m_nEditing != 0; }
    int GetCaret() const { return m_nCaret; }
    int GetCharLimit() const { return m_nCharLimit; }
    void SetCharLimit(int limit) { m_nCharLimit = limit; }
    bool GetAutoEdit() const { return m_bAutoEdit; }
    bool GetExtraFlag() const { return m_bExtraFlag; }
    const std::set<uint16_t>& GetAcceptedChars() const { return m_setAccepted; }

protected:
    // The field's own members; the label's are copied by CText::CopyFrom.
    void CopyFrom(const CEditField& source);

private:
    // The text as typed, caret mark included.
    std::wstring EditText() const { return GetText(); }
    void SetEditText(const std::wstring& text) { SetText(text); }

    int32_t m_nEditing = 0;
    int32_t m_nCaret = 0;
    bool m_bAutoEdit = false;
    int32_t m_nCharLimit = -1;
    std::set<uint16_t> m_setAccepted;
    bool m_bEndOnOutsidePress = true;
    bool m_bExtraFlag = false;
    float m_fBlinkCounter = 0.0f;
};
