#include "app/ServiceGaps.h"

#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "app/services/AutoTestSteps.h"
#include "engine/services/AutomaticTest.h"
#include "engine/services/ScreenFillSetting.h"
#include "engine/services/TextCheckLog.h"
#include "gamedata/services/CurrentScene.h"
#include "gamedata/services/ExtraContentStore.h"
#include "gamedata/services/GlobalMapOrder.h"
#include "gamedata/services/ScreenGamma.h"
#include "gamedata/services/SoundSystemLink.h"
#include "gamedata/services/StaticTextFonts.h"
#include "gamedata/services/StoredGames.h"
#include "gamedata/services/WorldConditions.h"
#include "gui/services/AchievementPopups.h"
#include "gui/services/DesktopBrowser.h"
#include "gui/services/DialogRecord.h"
#include "gui/services/ExtraLevels.h"
#include "gui/services/FrameCursor.h"
#include "gui/services/GuiDebugView.h"
#include "gui/services/LoadingScreenShares.h"
#include "gui/services/MainMenu.h"
#include "gui/services/TranslationTable.h"
#include "gui/services/TutorialHints.h"
#include "media/services/AchievementDialogGate.h"
#include "media/services/AppFocus.h"
#include "media/services/AutoTestMode.h"
#include "media/services/ExtraLevelAnswers.h"
#include "media/services/InterfaceLoading.h"
#include "media/services/MovieAnswerGui.h"
#include "media/services/MovieContinueButton.h"
#include "media/services/MovieHints.h"
#include "media/services/MovieLayerGui.h"
#include "media/services/MovieLimitGroups.h"
#include "media/services/MovieScreenControls.h"
#include "media/services/MovieStage.h"
#include "media/services/NameRedefinitions.h"
#include "media/services/OpenGame.h"
#include "media/services/ParticleForceField.h"
#include "media/services/ParticleStatusChecks.h"
#include "media/services/ProfileMediaState.h"
#include "objects/CActionHooks.h"
#include "objects/services/DescriptionStore.h"
#include "objects/services/GameScreenState.h"
#include "objects/services/LoadingScreenProgress.h"
#include "objects/services/LogicalPointer.h"
#include "objects/services/MainMenuBanner.h"
#include "objects/services/TweenPresetReader.h"
#include "scene/services/DebugView.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/HintGui.h"
#include "scene/services/ProgressFeatures.h"
#include "scene/services/StageLink.h"
#include "xml/services/BehaviorGames.h"

namespace {

bool g_unboundServicesLogged = false;

template <class... Interfaces>
void CollectUnbound(std::vector<std::string>& names)
{
    ((Service<Interfaces>::IsBound() ? void() : names.push_back(Service<Interfaces>::Name())), ...);
}

}  // namespace

std::vector<std::string> UnboundServices()
{
    std::vector<std::string> names;
    CollectUnbound<
        AchievementDialogGate,
        AchievementPopups,
        AppFocus,
        AutomaticTest,
        AutoTestMode,
        AutoTestSteps,
        BehaviorGames,
        CActionHooks,
        CurrentScene,
        DebugView,
        DescriptionStore,
        DesktopBrowser,
        DialogRecord,
        ExtraContentStore,
        ExtraLevelAnswers,
        ExtraLevels,
        FrameCursor,
        GameScreenState,
        GlobalMapOrder,
        GuiDebugView,
        GuiQueries,
        HintGui,
        InterfaceLoading,
        LoadingScreenProgress,
        LoadingScreenShares,
        LogicalPointer,
        MainMenu,
        MainMenuBanner,
        MovieAnswerGui,
        MovieContinueButton,
        MovieHints,
        MovieLayerGui,
        MovieLimitGroups,
        MovieScreenControls,
        MovieStage,
        NameRedefinitions,
        OpenGame,
        ParticleForceField,
        ParticleStatusChecks,
        ProfileMediaState,
        ProgressFeatures,
        ScreenFillSetting,
        ScreenGamma,
        SoundSystemLink,
        StageLink,
        StaticTextFonts,
        StoredGames,
        TextCheckLog,
        TranslationTable,
        TutorialHints,
        TweenPresetReader,
        WorldConditions>(names);
    return names;
}

void LogUnboundServicesOnce()
{
    if (g_unboundServicesLogged || !g_pHGE)
        return;
    g_unboundServicesLogged = true;
    const std::vector<std::string> names = UnboundServices();
    if (names.empty())
        return;
    std::string line = "Services nobody answers yet (neutral answers):";
    for (const std::string& name : names)
        line += " " + name;
    g_pHGE->System_Log("%s", line.c_str());
}

void ResetUnboundServicesLog()
{
    g_unboundServicesLogged = false;
}
