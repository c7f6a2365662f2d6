#include "app/DemoDifficultyRadios.h"

#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CCheckBox.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"

namespace {

constexpr int kRadiosMenuSlot = 1;
constexpr int kRadiosGuiGroup = 0;
constexpr int kRadiosClickEvent = 1;

CCheckBox* DifficultyRadio(int level)
{
    if (!g_guiManager)
        return nullptr;
    return dynamic_cast<CCheckBox*>(
        g_guiManager->FindControlDeep(kRadiosMenuSlot, DemoDifficultyRadios::kRadios[level]));
}

}  // namespace

void DemoDifficultyRadios::Wire()
{
    for (int level = 0; level < kRadioCount; ++level) {
        if (CCheckBox* box = DifficultyRadio(level))
            CEventsManager::AddListener(kRadiosGuiGroup, kRadiosClickEvent, box, nullptr, OnRadioClick, true);
    }
    Sync();
}

void DemoDifficultyRadios::Sync()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    const int level = profile ? profile->settings.level_difficulty : -1;
    for (int i = 0; i < kRadioCount; ++i) {
        CCheckBox* box = DifficultyRadio(i);
        if (box && box->IsChecked() != (i == level))
            box->SetChecked(i == level);
    }
}

void DemoDifficultyRadios::OnRadioClick(void* sender, void*)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    auto* clicked = EventObjectCast<CCheckBox>(sender);
    if (!profile || !clicked)
        return;
    for (int level = 0; level < kRadioCount; ++level) {
        if (clicked != DifficultyRadio(level) || profile->settings.level_difficulty == level)
            continue;
        profile->settings.level_difficulty = level;
        // The level brings its hints, skips and tutorial along, as the new
        // game's question does.
        profile->ApplyDifficultyPreset(profile->settings, nullptr);
        profile->Save();
    }
    Sync();
}
