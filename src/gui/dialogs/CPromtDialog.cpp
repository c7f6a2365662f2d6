#include "gui/dialogs/CPromtDialog.h"

#include <string>

#include "engine/core/StringUtils.h"
#include "gui/widgets/CText.h"
#include "xml/TLocation.h"

namespace {

void PromtFill(CBaseGui* control, const std::string& utf8)
{
    if (!control)
        return;
    const std::wstring text = Utf8ToWide(utf8);
    if (auto* label = dynamic_cast<CText*>(control))
        label->SetTextW(text.c_str());
    else
        control->SetText(text);
}

}  // namespace

void CPromtDialog::SetPrompt(const TPromt& prompt)
{
    PromtFill(FindControl("desc_text"), prompt.text);
    PromtFill(FindControl("caption_text"), prompt.caption);
    SetPos(prompt.position);
}

CBaseGui* CPromtDialog::Clone()
{
    auto* copy = new CPromtDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
