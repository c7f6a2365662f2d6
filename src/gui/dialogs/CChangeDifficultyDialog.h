// The difficulty dialogs. CChangeDifficultyDialog is where the player picks
// a difficulty level; its buttons belong to whoever shows it (main menu,
// game control center), and it only runs its tweens on engine timer 1.
// CCustomDifficultyDialog ("CustomDifficlutyDialog" in the interfaces) is
// the page of check boxes and two sliders on which the player switches each
// assistance on or off; it edits its public settings record and nothing
// else: the caller fills the record before Show (ReadDifficultySettings)
// and, after a close with a non-zero result (event 10), copies it back
// into the profile.
//
// Ownership: the controls belong to the dialog's child interface and are
// only pointed at. Main thread only.
#pragma once

#include <array>

#include "gamedata/ProfileSettings.h"
#include "gui/core/CXDialog.h"

class CButton;
class CStatusCheck;

using DifficultySettings = CustomDifficultySettings;

// Copies the current profile's assistance settings into the record (charge
// times truncated to whole seconds); nothing without a current profile.
void ReadDifficultySettings(DifficultySettings& settings);

class CChangeDifficultyDialog : public CXDialog {
public:
    CChangeDifficultyDialog() = default;

    void Animate(float dt) override;
};

class CCustomDifficultyDialog : public CXDialog {
public:
    // The check boxes, in the order Show sets them.
    enum Box {
        kTutorial,
        kTutorialOnlySpecial,
        kActiveTaskIndication,
        kSparklesOnActiveAreas,
        kSparklesOnHiddenObjects,
        kHint,
        kSkipPuzzle,
        kActiveMorphIndication,
        kChangeCursorOnActiveZone,
        kShowHelpOnActiveZone,
        kHardMinigames,
        kEasyMinigames,
        kBlazingSprites,
        kHideTaskPanel,
        kExtraIndicator,
        kBoxCount
    };
    enum Slider { kHintSlider, kSkipSlider, kSliderCount };

    CCustomDifficultyDialog();
    ~CCustomDifficultyDialog() override;

    bool Init() override;
    void Show() override;

    // A slider's value in whole seconds moved into the record and its text;
    // byPlayer also switches the slider's assistance on.
    void ApplySlider(Slider slider, bool byPlayer);
    // (value - min) x 100 / (max - min); 0 for a range whose max is not
    // above its min.
    static float RangePercent(float value, float min, float max);

    CButton* GetBox(Box box) const { return m_apBoxes[box]; }
    CStatusCheck* GetSlider(Slider slider) const { return m_apSliders[slider]; }
    float GetRangeMin(Slider slider) const { return m_afMin[slider]; }
    float GetRangeMax(Slider slider) const { return m_afMax[slider]; }

    DifficultySettings settings;

private:
    static void OnBoxClicked(void* sender, void* context);
    static void OnSliderChanged(void* sender, void* context);
    void ApplyBox(Box box);

    std::array<CButton*, kBoxCount> m_apBoxes{};
    std::array<CStatusCheck*, kSliderCount> m_apSliders{};
    std::array<CBaseGui*, kSliderCount> m_apValueTexts{};
    std::array<float, kSliderCount> m_afMin{0.0f, 0.0f};
    std::array<float, kSliderCount> m_afMax{90.0f, 90.0f};
};
