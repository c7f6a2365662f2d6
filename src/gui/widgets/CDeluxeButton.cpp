// The deluxe button: skin 1 kept, the extra level opened by a mouse click.

#include "gui/widgets/CDeluxeButton.h"

#include "gui/widgets/CTextBox.h"
#include "engine/services/Service.h"
#include "gui/services/ExtraLevels.h"

CDeluxeButton::CDeluxeButton() = default;

CDeluxeButton::~CDeluxeButton() = default;

void CDeluxeButton::Animate(float dt)
{
    // Whatever switched the skin, the deluxe look comes back each frame.
    if (GetCurrentSkin() != 1)
        SetSkin(1, false);
    CButton::Animate(dt);
}

void CDeluxeButton::OnPressed()
{
    // Also a click that only opens the disabled dialog counts as opening
    // the extra level.
    ExtraLevels& extras = Service<ExtraLevels>::Get();
    extras.SetOpened(true);
    extras.SetContentGiven(true);
    CButton::OnPressed();
}

CBaseGui* CDeluxeButton::Clone()
{
    auto* copy = new CDeluxeButton();
    copy->CButton::CopyFrom(this);
    FinishClone(copy);
    // The copy keeps the label it was handed; this button takes a deep copy
    // of it, so that each draws and styles a label of its own.
    if (m_pLabel) {
        CBaseGui* made = nullptr;
        m_pLabel->CloneTree(m_pLabel->GetName(), made);
        if (auto* label = dynamic_cast<CTextBox*>(made)) {
            ShareLabel(label);
            label->ReleaseRef();  // the creation reference; ShareLabel holds ours
        } else if (made) {
            DestroyElement(made);
        }
    }
    return copy;
}
