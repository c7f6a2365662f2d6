// The control factories: classes by their exact class name, or by the
// type name of the interface format in any letter case.
//
// Both name tables are whole from the start; each name binds to a creator
// that the subsystem owning the class registers at start-up. Until then
// the name behaves as an unknown one (the loader skips the control), and
// the log tells a class not plugged in yet from a name nobody knows.

#include "gui/core/CGuiManager.h"

#include <cstring>
#include <iterator>

#include "engine/core/hge.h"
#include "gui/core/CXDialog.h"
#include "gui/dialogs/CChangeDifficultyDialog.h"
#include "gui/dialogs/CCredits.h"
#include "gui/dialogs/CDlgOpenPicture.h"
#include "gui/dialogs/CExpandingDialog.h"
#include "gui/dialogs/CFinalDialog.h"
#include "gui/dialogs/CRateGameDialog.h"
#include "gui/dialogs/CRenameInventoryObjectDialog.h"
#include "gui/dialogs/CResourceObtainDialog.h"
#include "gui/dialogs/CMainSettingDialog.h"
#include "gui/dialogs/CSettingDialog.h"
#include "gui/dialogs/CNewProfileDialog.h"
#include "gui/dialogs/CPlayGameConfirmDialog.h"
#include "gui/dialogs/CProfileDialog.h"
#include "gui/dialogs/CPromtDialog.h"
#include "gui/dialogs/Quiz.h"
#include "gui/dialogs/CStrategyGuide.h"
#include "gui/dialogs/CTitleGame.h"
#include "gui/dialogs/CToolTip.h"
#include "gui/dialogs/CTutorialDialog.h"
#include "gui/dialogs/Viewer.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/CPlayButton.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CBox.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CInventory.h"
#include "gui/widgets/CMultiElement.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CClickerGui.h"
#include "gui/widgets/CClipButton.h"
#include "gui/widgets/CControlSlideButton.h"
#include "gui/widgets/CDeluxeButton.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "gui/widgets/CPulloutBackGround.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CRandomListPanel.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CScrollPanel.h"
#include "gui/widgets/CSignPlate.h"
#include "gui/widgets/CStatusCheck.h"
#include "gui/widgets/CText.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CTextBoxAnimation.h"
#include "gui/widgets/CToolbarPanel.h"
#include "objects/names/GuiTypeNames.h"

namespace {

// Compared byte for byte, first equal name wins. Six classes (the scroll
// panel, the iterate objects, the particle status check, the slide button
// and the clicker) have no class name and are made by type only.
constexpr const char* kFactoryClassNames[] = {
    "CBackGround", "CButton", "CXDialog", "CCheckBox", "CStatusCheck", "CText", "CSettingDialog",
    "CProfileDialog", "CNewProfileDialog", "CNewProfileDialogEx", "CEditProfileDialog",
    "CEditProfileDialogEx", "CPlayGameConfirmDialog", "CPlayGameConfirmDialogExtra", "CBaseListBox",
    "CEditField", "CRichText", "CCompositeListBox", "CToolTip", "CMiniGameDialog", "CGlobalHelpDialog",
    "CGlobalMapDialog", "CGlobalMapHidingDialog", "CGlobalObjectFindDialog", "CAchievementDialog",
    "CRenameInventoryObjectDialog", "CPromtDialog", "CAchievementsDialog", "CAchievementsDialogMega",
    "CGlobalMapLocations", "CMultiElement", "CInventory", "CGlobalObjectDialog", "CHintDialog",
    "CTutorialDialog", "CFinalDialog", "CHintObjectDialog", "CToolbarPanel", "CStrategyGuide",
    "CTitleGame", "CHelpDialog", "CMapLevels", "CChangeDifficultyDialog", "CCustomDifficultyDialog",
    "CExtraDialog", "CPetsDialog", "CGameShopDialog", "CResourceObtainDialog", "CPetObtainDialog",
    "CDossierDialog", "CBuyPetsDialog", "CBuyPetsDialogEx", "CBuyPetsDialogExItemPanel",
    "CExtraContentOpenedDialog", "CCollectionDialog", "CDlgOpenPicture", "CRateGameDialog",
    "CUnlockGameDialog", "CMechanismDialog", "CTaskDialogHolderDialog", "CUniversalAchievementDialog",
    "CBBTDialog", "CBox", "CTextBox", "CTextBoxAnimation", "CImageBox", "CHintBox",
    "CCollectionInfoDialog", "Notepad", "CNotepadBook", "Viewer", "Quiz", "CExtraGameplayButton",
    "CExtraHiddenObjectsCtrl", "CExtraMinigamesCtrl", "CExtraUnlockableMinigameCtrl",
    "CExtraWallpapersCtrl", "CExtraConceptArtCtrl", "CExtraMusicCtrl", "CExtraCutscenesCtrl",
    "CExtraMosaicCtrl", "CTaskDialog", "CTaskInfoDialog", "CTaskInfoExpandingDialog", "CUsefullCtrl",
    "IterateGuiObjectContainerCtr", "CExpandingDialog", "CClipButton", "CHintButton", "CCinemaButton",
    "CMoreGamesDialog", "MoreGamesDetailInfoDialog", "CNotepadButton", "GetObjectDialog", "CCredits",
    "CinemaDialog", "CCaseButton", "CPlayButton", "CTaskPanelDialog", "CTaskPanelClickDialog",
    "CExtraPanelManager", "CProgressBar", "CSignPlate", "CPulloutBackGround", "CMainSettingDialog",
    "CRandomListPanel", "CDeluxeButton", "CWarningExtraLocation",
};
constexpr int kFactoryClassCount = static_cast<int>(std::size(kFactoryClassNames));
static_assert(kFactoryClassCount == 108, "the interface format knows 108 class names");

// The kind without an element of its own.
constexpr int kFactoryPaletteKind = 10;

GuiControlCreator g_factoryClassCreators[kFactoryClassCount] = {};
GuiControlCreator g_factoryTypeCreators[GuiTypeNames::kCount] = {};

int FactoryClassIndex(const char* className)
{
    if (!className)
        return -1;
    for (int i = 0; i < kFactoryClassCount; ++i) {
        if (std::strcmp(kFactoryClassNames[i], className) == 0)
            return i;
    }
    return -1;
}

bool FactoryKindHasCreatorSlot(int kind)
{
    return kind >= 0 && kind < GuiTypeNames::kCount && kind != kFactoryPaletteKind;
}

void FactoryLog(const char* format, const char* name)
{
    if (g_pHGE)
        g_pHGE->System_Log(format, name);
}

CBaseGui* FactoryMakeBackGround()
{
    return new CBackGround();
}

CBaseGui* FactoryMakeDialog()
{
    return new CXDialog();
}

}  // namespace

CBaseGui* CGuiManager::CreateControl(const char* className)
{
    if (!className)
        return nullptr;
    const int index = FactoryClassIndex(className);
    if (index < 0) {
        FactoryLog("GUI factory: unknown class name \"%s\"", className);
        return nullptr;
    }
    GuiControlCreator creator = g_factoryClassCreators[index];
    if (!creator) {
        FactoryLog("GUI factory: class \"%s\" is not registered yet", className);
        return nullptr;
    }
    CBaseGui* element = creator();
    if (element)
        element->SetClassName(className);
    return element;
}

CBaseGui* CGuiManager::CreateControlByType(const char* typeName)
{
    if (!typeName)
        return nullptr;
    const int kind = GetTypeIndex(typeName);
    if (kind == -1) {
        FactoryLog("GUI factory: unknown type name \"%s\"", typeName);
        return nullptr;
    }
    if (kind == kFactoryPaletteKind)
        return nullptr;
    GuiControlCreator creator = g_factoryTypeCreators[kind];
    if (!creator) {
        FactoryLog("GUI factory: type \"%s\" is not registered yet", typeName);
        return nullptr;
    }
    return creator();
}

int CGuiManager::GetTypeIndex(const char* typeName)
{
    if (!typeName)
        return -1;
    return GuiTypeNames::GetType(typeName);
}

bool RegisterGuiClass(const char* className, GuiControlCreator creator)
{
    const int index = FactoryClassIndex(className);
    if (index < 0)
        return false;
    g_factoryClassCreators[index] = creator;
    return true;
}

bool RegisterGuiType(int kind, GuiControlCreator creator)
{
    if (!FactoryKindHasCreatorSlot(kind))
        return false;
    g_factoryTypeCreators[kind] = creator;
    return true;
}

GuiControlCreator GetGuiClassCreator(const char* className)
{
    const int index = FactoryClassIndex(className);
    return index < 0 ? nullptr : g_factoryClassCreators[index];
}

GuiControlCreator GetGuiTypeCreator(int kind)
{
    return FactoryKindHasCreatorSlot(kind) ? g_factoryTypeCreators[kind] : nullptr;
}

int GetGuiClassNameCount()
{
    return kFactoryClassCount;
}

const char* GetGuiClassName(int index)
{
    if (index < 0 || index >= kFactoryClassCount)
        return nullptr;
    return kFactoryClassNames[index];
}

void RegisterCoreGuiClasses()
{
    RegisterGuiClass("CBackGround", &FactoryMakeBackGround);
    RegisterGuiType(EGT_BackGround, &FactoryMakeBackGround);
    RegisterGuiClass("CButton", []() -> CBaseGui* { return new CButton(); });
    RegisterGuiType(EGT_Button, []() -> CBaseGui* { return new CButton(); });
    RegisterGuiClass("CXDialog", &FactoryMakeDialog);
    RegisterGuiType(EGT_Dialog, &FactoryMakeDialog);
    RegisterGuiClass("CProgressBar", []() -> CBaseGui* { return new CProgressBar(); });
    RegisterGuiClass("CToolbarPanel", []() -> CBaseGui* { return new CToolbarPanel(); });
    RegisterGuiClass("CMultiElement", []() -> CBaseGui* { return new CMultiElement(); });
    RegisterGuiClass("CInventory", []() -> CBaseGui* { return new CInventory(); });
    RegisterGuiClass("CText", []() -> CBaseGui* { return new CText(); });
    RegisterGuiType(EGT_Text, []() -> CBaseGui* { return new CText(); });
    RegisterGuiClass("CTextBox", []() -> CBaseGui* { return new CTextBox(); });
    RegisterGuiType(EGT_TextBox, []() -> CBaseGui* { return new CTextBox(); });
    RegisterGuiClass("CTextBoxAnimation", []() -> CBaseGui* { return new CTextBoxAnimation(); });
    RegisterGuiType(EGT_TextBoxAnimation, []() -> CBaseGui* { return new CTextBoxAnimation(); });
    RegisterGuiClass("CDlgOpenPicture", []() -> CBaseGui* { return new CDlgOpenPicture(); });
    RegisterGuiClass("CFinalDialog", []() -> CBaseGui* { return new CFinalDialog(); });
    RegisterGuiClass("CMainSettingDialog", []() -> CBaseGui* { return new CMainSettingDialog(); });
    RegisterGuiClass("CSettingDialog", []() -> CBaseGui* { return new CSettingDialog(); });
    RegisterGuiClass("CStatusCheck", []() -> CBaseGui* { return new CStatusCheck(); });
    RegisterGuiType(EGT_StatusCkeck, []() -> CBaseGui* { return new CStatusCheck(); });
    RegisterGuiClass("CPlayButton", []() -> CBaseGui* { return new CPlayButton(); });
    RegisterGuiClass("CPlayGameConfirmDialog", []() -> CBaseGui* { return new CPlayGameConfirmDialog(); });
    RegisterGuiClass("CPlayGameConfirmDialogExtra", []() -> CBaseGui* { return new CPlayGameConfirmDialogExtra(); });
    RegisterGuiClass("CChangeDifficultyDialog", []() -> CBaseGui* { return new CChangeDifficultyDialog(); });
    RegisterGuiClass("CCustomDifficultyDialog", []() -> CBaseGui* { return new CCustomDifficultyDialog(); });
    RegisterGuiClass("CBaseListBox", []() -> CBaseGui* { return new CBaseListBox(); });
    RegisterGuiClass("CCompositeListBox", []() -> CBaseGui* { return new CCompositeListBox(); });
    RegisterGuiType(EGT_ListBox, []() -> CBaseGui* { return new CBaseListBox(); });
    RegisterGuiClass("CEditField", []() -> CBaseGui* { return new CEditField(); });
    RegisterGuiType(EGT_Edit, []() -> CBaseGui* { return new CEditField(); });
    RegisterGuiClass("CCheckBox", []() -> CBaseGui* { return new CCheckBox(); });
    RegisterGuiType(EGT_CheckBox, []() -> CBaseGui* { return new CCheckBox(); });
    RegisterGuiType(EGT_ControlSlideButton, []() -> CBaseGui* { return new CControlSlideButton(); });
    RegisterGuiClass("CDeluxeButton", []() -> CBaseGui* { return new CDeluxeButton(); });
    RegisterGuiClass("CPulloutBackGround", []() -> CBaseGui* { return new CPulloutBackGround(); });
    RegisterGuiClass("CProfileDialog", []() -> CBaseGui* { return new CProfileDialog(); });
    RegisterGuiClass("CNewProfileDialog", []() -> CBaseGui* { return new CNewProfileDialog(); });
    RegisterGuiClass("CNewProfileDialogEx", []() -> CBaseGui* { return new CNewProfileDialogEx(); });
    RegisterGuiClass("CEditProfileDialog", []() -> CBaseGui* { return new CEditProfileDialog(); });
    RegisterGuiClass("CEditProfileDialogEx", []() -> CBaseGui* { return new CEditProfileDialogEx(); });
    RegisterGuiClass("CClipButton", []() -> CBaseGui* { return new CClipButton(); });
    RegisterGuiType(EGT_ClickerGui, []() -> CBaseGui* { return new CClickerGui(); });
    RegisterGuiType(EGT_ParticleControllerStatusCheck,
                    []() -> CBaseGui* { return new CParticleControllerStatusCheck(); });
    RegisterGuiClass("CBox", []() -> CBaseGui* { return new CBox(); });
    RegisterGuiType(EGT_Box, []() -> CBaseGui* { return new CBox(); });
    RegisterGuiClass("CImageBox", []() -> CBaseGui* { return new CImageBox(); });
    RegisterGuiType(EGT_ImageBox, []() -> CBaseGui* { return new CImageBox(); });
    RegisterGuiClass("CExpandingDialog", []() -> CBaseGui* { return new CExpandingDialog(); });
    RegisterGuiClass("CPromtDialog", []() -> CBaseGui* { return new CPromtDialog(); });
    RegisterGuiClass("Quiz", []() -> CBaseGui* { return new Quiz(); });
    RegisterGuiClass("CSignPlate", []() -> CBaseGui* { return new CSignPlate(); });
    RegisterGuiType(EGT_ScrollPanel, []() -> CBaseGui* { return new CScrollPanel(); });
    RegisterGuiClass("CRichText", []() -> CBaseGui* { return new CRichText(); });
    RegisterGuiType(EGT_RichText, []() -> CBaseGui* { return new CRichText(); });
    RegisterGuiClass("CStrategyGuide", []() -> CBaseGui* { return new CStrategyGuide(); });
    RegisterGuiClass("CTutorialDialog", []() -> CBaseGui* { return new CTutorialDialog(); });
    RegisterGuiClass("CToolTip", []() -> CBaseGui* { return new CToolTip(); });
    RegisterGuiClass("CTitleGame", []() -> CBaseGui* { return new CTitleGame(); });
    RegisterGuiClass("Viewer", []() -> CBaseGui* { return new Viewer(); });
    RegisterGuiClass("CRateGameDialog", []() -> CBaseGui* { return new CRateGameDialog(); });
    RegisterGuiClass("CRenameInventoryObjectDialog", []() -> CBaseGui* { return new CRenameInventoryObjectDialog(); });
    RegisterGuiClass("CResourceObtainDialog", []() -> CBaseGui* { return new CResourceObtainDialog(); });
    RegisterGuiClass("CCredits", []() -> CBaseGui* { return new CCredits(); });
    RegisterGuiClass("CRandomListPanel", []() -> CBaseGui* { return new CRandomListPanel(); });
}
