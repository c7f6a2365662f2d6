#include "gui/dialogs/CChangeDifficultyDialog.h"

#include <cmath>
#include <string>

#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStatusCheck.h"
#include "objects/CEventsManager.h"
#include "gui/core/GuiEvents.h"

namespace {

// The engine timer the difficulty dialog's tweens run on.
constexpr int kDiffTweenTimer = 1;

struct DiffBoxInfo {
    const char* name;
    // The record's field of a plain box; null for the boxes with their own
    // rule (the minigame pair).
    uint8_t DifficultySettings::*field;
};

constexpr DiffBoxInfo kDiffBoxes[CCustomDifficultyDialog::kBoxCount] = {
    {"button_tutorial", &DifficultySettings::tutorial},
    {"button_tutorial_only_special", &DifficultySettings::tutorial_only_special},
    {"button_active_task_indication", &DifficultySettings::active_task_indication},
    {"button_sparkles_on_active_areas", &DifficultySettings::sparkles_on_active_areas},
    {"button_sparkles_on_hidden_objects", &DifficultySettings::sparkles_on_hidden_objects},
    {"button_hint", &DifficultySettings::hint},
    {"button_skip_puzzle", &DifficultySettings::skip_puzzle},
    {"button_active_morph_indication", &DifficultySettings::active_morph_indication},
    {"button_change_cursor_on_active_zone", &DifficultySettings::change_cursor_on_active_zone},
    {"button_show_help_bbt_on_active_zone", &DifficultySettings::show_help_bbt_on_active_zone},
    {"button_hard_difficulty_mg", nullptr},
    {"button_easy_difficulty_mg", nullptr},
    {"blazing_sprites_active", &DifficultySettings::blazing_sprites_active},
    {"hide_task_panel", &DifficultySettings::hide_task_panel},
    {"extra_indicator_check", &DifficultySettings::extra_indicator},
};

struct DiffSliderInfo {
    const char* name;
    const char* text;
    const char* minParam;
    const char* maxParam;
    CCustomDifficultyDialog::Box box;
    int32_t DifficultySettings::*field;
};

constexpr DiffSliderInfo kDiffSliders[CCustomDifficultyDialog::kSliderCount] = {
    {"hint_recharge_status_check", "hint_recharge_value_text", "hint_charge_min", "hint_charge_max",
     CCustomDifficultyDialog::kHint, &DifficultySettings::hint_recharge},
    {"skip_recharge_status_check", "skip_puzzle_recharge_value_text", "skip_charge_min", "skip_charge_max",
     CCustomDifficultyDialog::kSkipPuzzle, &DifficultySettings::skip_recharge},
};

// Check boxes are push buttons whose pressed look means checked: states 2
// and 0, set without sound or event.
void DiffSetChecked(CButton* box, bool checked)
{
    if (box)
        box->SetState(checked ? CButton::kPressed : CButton::kNormal);
}

// A click by program: the box checks itself and reports its click, so its
// listener updates the record as for the player's click.
void DiffClickChecked(CButton* box)
{
    DiffSetChecked(box, true);
    box->FireEvent(GUI_EVENT_CLICKED);
}

CCustomDifficultyDialog* DiffDialogOf(void* context)
{
    return static_cast<CCustomDifficultyDialog*>(static_cast<CEventObject*>(context));
}

}  // namespace

void ReadDifficultySettings(DifficultySettings& settings)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    const ProfileSettings& from = profile->settings;
    settings.tutorial = from.tutorial;
    settings.tutorial_only_special = from.tutorial_only_special;
    settings.active_task_indication = from.active_task_indication;
    settings.sparkles_on_active_areas = from.sparkles_on_active_areas;
    settings.sparkles_on_hidden_objects = from.sparkles_on_hidden_objects;
    settings.hint = from.hint;
    settings.hint_recharge = static_cast<int32_t>(from.hint_recharge);
    settings.skip_puzzle = from.skip_puzzle;
    settings.skip_recharge = static_cast<int32_t>(from.skip_recharge);
    settings.active_morph_indication = from.active_morph_indication;
    settings.change_cursor_on_active_zone = from.change_cursor_on_active_zone;
    settings.show_help_bbt_on_active_zone = from.show_help_bbt_on_active_zone;
    settings.hard_difficulty_mg = from.hard_difficulty_mg;
    settings.blazing_sprites_active = from.blazing_sprites_active;
    settings.hide_task_panel = from.hide_task_panel;
    settings.extra_indicator = from.extra_indicator;
}

// ------------------------------------------------------ CChangeDifficultyDialog

void CChangeDifficultyDialog::Animate(float dt)
{
    CXDialog::Animate(g_pHGE ? g_pHGE->Timer_GetDelta(kDiffTweenTimer) : dt);
}

// ------------------------------------------------------ CCustomDifficultyDialog

CCustomDifficultyDialog::CCustomDifficultyDialog()
{
    settings.tutorial = 1;
    settings.tutorial_only_special = 0;
    settings.active_task_indication = 1;
    settings.sparkles_on_active_areas = 1;
    settings.sparkles_on_hidden_objects = 1;
    settings.hint = 1;
    settings.hint_recharge = 90;
    settings.skip_puzzle = 1;
    settings.skip_recharge = 90;
    settings.active_morph_indication = 1;
    settings.change_cursor_on_active_zone = 1;
    settings.show_help_bbt_on_active_zone = 1;
    settings.hard_difficulty_mg = 0;
    settings.blazing_sprites_active = 1;
    settings.hide_task_panel = 0;
    settings.extra_indicator = 0;
}

CCustomDifficultyDialog::~CCustomDifficultyDialog()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

bool CCustomDifficultyDialog::Init()
{
    if (!CXDialog::Init())
        return false;
    for (int s = 0; s < kSliderCount; ++s) {
        const std::string& min = GetParamValue(kDiffSliders[s].minParam);
        if (!min.empty())
            m_afMin[s] = static_cast<float>(GuiParamInt(min));
        const std::string& max = GetParamValue(kDiffSliders[s].maxParam);
        if (!max.empty())
            m_afMax[s] = static_cast<float>(GuiParamInt(max));
    }
    for (int b = 0; b < kBoxCount; ++b) {
        m_apBoxes[b] = dynamic_cast<CButton*>(FindControl(kDiffBoxes[b].name));
        if (m_apBoxes[b])
            CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_apBoxes[b], static_cast<CEventObject*>(this),
                                        &CCustomDifficultyDialog::OnBoxClicked, false);
    }
    for (int s = 0; s < kSliderCount; ++s) {
        m_apSliders[s] = dynamic_cast<CStatusCheck*>(FindControl(kDiffSliders[s].name));
        m_apValueTexts[s] = FindControl(kDiffSliders[s].text);
        if (m_apSliders[s])
            CEventsManager::AddListener(0, GUI_EVENT_VALUE_CHANGED, m_apSliders[s], static_cast<CEventObject*>(this),
                                        &CCustomDifficultyDialog::OnSliderChanged, false);
    }
    return true;
}

void CCustomDifficultyDialog::OnBoxClicked(void* sender, void* context)
{
    CCustomDifficultyDialog* dialog = DiffDialogOf(context);
    for (int b = 0; b < kBoxCount; ++b) {
        if (static_cast<CEventObject*>(dialog->m_apBoxes[b]) == static_cast<CEventObject*>(sender)) {
            dialog->ApplyBox(static_cast<Box>(b));
            return;
        }
    }
}

void CCustomDifficultyDialog::ApplyBox(Box box)
{
    const bool checked = m_apBoxes[box]->IsDown();
    CButton* hard = m_apBoxes[kHardMinigames];
    CButton* easy = m_apBoxes[kEasyMinigames];
    switch (box) {
    case kTutorial:
        settings.tutorial = checked;
        if (checked) {
            // The full tutorial and the special-only one exclude each other.
            settings.tutorial_only_special = 0;
            DiffSetChecked(m_apBoxes[kTutorialOnlySpecial], false);
        }
        return;
    case kTutorialOnlySpecial:
        settings.tutorial_only_special = checked;
        if (checked) {
            settings.tutorial = 0;
            DiffSetChecked(m_apBoxes[kTutorial], false);
        }
        return;
    case kHardMinigames:
        // The minigame pair keeps exactly one of its boxes checked.
        DiffSetChecked(easy, !checked);
        settings.hard_difficulty_mg = checked ? 1 : 0;
        return;
    case kEasyMinigames:
        DiffSetChecked(hard, !checked);
        settings.hard_difficulty_mg = checked ? 0 : 1;
        return;
    default:
        settings.*kDiffBoxes[box].field = checked;
        return;
    }
}

void CCustomDifficultyDialog::OnSliderChanged(void* sender, void* context)
{
    CCustomDifficultyDialog* dialog = DiffDialogOf(context);
    for (int s = 0; s < kSliderCount; ++s) {
        if (static_cast<CEventObject*>(dialog->m_apSliders[s]) == static_cast<CEventObject*>(sender)) {
            dialog->ApplySlider(static_cast<Slider>(s), true);
            return;
        }
    }
}

float CCustomDifficultyDialog::RangePercent(float value, float min, float max)
{
    if (!(max > min))
        return 0.0f;
    return (value - min) * 100.0f / (max - min);
}

void CCustomDifficultyDialog::ApplySlider(Slider slider, bool byPlayer)
{
    CStatusCheck* bar = m_apSliders[slider];
    CBaseGui* text = m_apValueTexts[slider];
    if (!bar || !text)
        return;
    const float percent = bar->GetPercent();
    const float min = m_afMin[slider];
    const float max = m_afMax[slider];
    const int32_t value = static_cast<int32_t>(std::floor((max - min) * percent / 100.0f + min + 0.5f));
    settings.*kDiffSliders[slider].field = value;
    text->SetText(std::to_wstring(value));
    CButton* box = m_apBoxes[kDiffSliders[slider].box];
    // Moving a slider switches its assistance on.
    if (byPlayer && box && !box->IsDown())
        DiffClickChecked(box);
}

void CCustomDifficultyDialog::Show()
{
    CXDialog::Show();
    for (int b = 0; b < kBoxCount; ++b) {
        CButton* box = m_apBoxes[b];
        if (b == kHardMinigames)
            DiffSetChecked(box, settings.hard_difficulty_mg == 1);
        else if (b == kEasyMinigames)
            DiffSetChecked(box, settings.hard_difficulty_mg != 1);
        else
            DiffSetChecked(box, settings.*kDiffBoxes[b].field != 0);
        for (int s = 0; s < kSliderCount; ++s) {
            if (kDiffSliders[s].box != b || !m_apSliders[s])
                continue;
            m_apSliders[s]->SetPercent(
                RangePercent(static_cast<float>(settings.*kDiffSliders[s].field), m_afMin[s], m_afMax[s]));
            ApplySlider(static_cast<Slider>(s), false);
        }
    }
}
