// The fixed names of the stars economy: folders, the four settings files
// shipped with the game (read only), the three files of the player (read
// and written), their JSON keys, and the game parameter and dialog control
// names that the stars manager and the game control center use.
//
// Key prefixes tell the value kind: "ui" non-negative integers (written
// unsigned), "s" names of objects, controls or dialogs, "b" booleans,
// "v" arrays of numbers, "f" a fractional number. "HiddenObject" and
// "MiniGame" name the sub-objects for hidden-object scenes and minigames.
// The settings "boudoir.json" (entries and prices) and the player's
// "boudoir.json" (what was bought) are different files with one name.
//
// Constant data; any thread.
#pragma once

#include <string_view>

namespace StarsManager::Names {

// Folders: "data" / "scripts" / "system" make the settings folder; the
// player's folder is the user data folder / "Profiles" / profile name.
inline constexpr std::string_view kFolderData = "data";
inline constexpr std::string_view kFolderScripts = "scripts";
inline constexpr std::string_view kFolderSystem = "system";
inline constexpr std::string_view kFolderProfiles = "Profiles";
// The subfolder of the settings folder that the game control center hands
// to the stars manager: the four settings files lie in
// "data/scripts/system/stars".
inline constexpr std::string_view kSettingsSubfolder = "stars";

// Files, in the order the manager reads them: "stars.json" and
// "stars_rewards_settings.json" (settings), "stars_game_result.json"
// (player), "boudoir.json" (settings, then player), "total_stars.json"
// (settings) and "general_stars.json" (player).
inline constexpr std::string_view kFileStars = "stars.json";
inline constexpr std::string_view kFileRewardsSettings = "stars_rewards_settings.json";
inline constexpr std::string_view kFileGameResult = "stars_game_result.json";
inline constexpr std::string_view kFileBoudoir = "boudoir.json";
inline constexpr std::string_view kFileTotalStars = "total_stars.json";
inline constexpr std::string_view kFileGeneralStars = "general_stars.json";

// Sub-objects.
inline constexpr std::string_view kHiddenObject = "HiddenObject";
inline constexpr std::string_view kMiniGame = "MiniGame";

// "boudoir.json": entries with these keys, each "Items" entry with
// "sItem_obj" and, in the settings file, "uiItemCost", in the player's,
// "bBought".
inline constexpr std::string_view kId = "uiId";
inline constexpr std::string_view kUnlockNextObj = "sUnlockNext_obj";
inline constexpr std::string_view kOpenCtrl = "sOpen_ctrl";
inline constexpr std::string_view kItems = "Items";
inline constexpr std::string_view kItemObj = "sItem_obj";
inline constexpr std::string_view kItemCost = "uiItemCost";
inline constexpr std::string_view kBought = "bBought";

// "stars.json".
inline constexpr std::string_view kGameId = "uiGameId";
inline constexpr std::string_view kStartGameCtrl = "StartGame_ctrl";
inline constexpr std::string_view kEndGameDlg = "sEndGameDlg";
inline constexpr std::string_view kTimerCtrl = "sTimer_ctrl";
inline constexpr std::string_view kScoreCtrl = "sScore_ctrl";
inline constexpr std::string_view kBonusFactorCtrl = "sBonusFactor_ctrl";
inline constexpr std::string_view kRotateGamesIds = "uiRotateGamesIDs";

// "stars_rewards_settings.json" ("uiGameId", then per sub-object).
inline constexpr std::string_view kFines = "vFines";
inline constexpr std::string_view kScoreForFoundItem = "uiScoreForFoundItem";
inline constexpr std::string_view kRewardTime = "uiRewardTime";
inline constexpr std::string_view kRewardForSecond = "uiRewardForSecond";
inline constexpr std::string_view kScoresForStars = "vScoresForStars";
inline constexpr std::string_view kBonusInterval = "fBonusInterval";

// "total_stars.json".
inline constexpr std::string_view kCurrentAmountOfStarsCtrl = "CurrentAmountOfStars_ctrl";
inline constexpr std::string_view kPlayButtonGameOrder = "PlayButton_gameOrder";
inline constexpr std::string_view kBuyItemDlg = "BuyItem_dlg";
inline constexpr std::string_view kBuyItemNotEnoughStarsDlg = "BuyItem_NotEnoughStars_dlg";
inline constexpr std::string_view kButtonPlayCurrentGameCtrl = "ButtonPlay_CurrentGame_ctrl";
inline constexpr std::string_view kButtonPlayCurrentGameTextCtrl = "ButtonPlay_CurrentGameText_ctrl";
inline constexpr std::string_view kButtonPlayOpenMapCtrl = "ButtonPlay_OpenMap_ctrl";
inline constexpr std::string_view kHoTimeOutDlg = "HO_TimeOut_dlg";
inline constexpr std::string_view kOpenMapDlg = "OpenMap_dlg";

// "stars_game_result.json" ("uiGameId", then these; the misspelt
// "uiTotalScoreForFoundItmes" is the stored key).
inline constexpr std::string_view kEarnedStars = "uiEarnedStars";
inline constexpr std::string_view kGameFinishCounter = "uiGameFinishCounter";
inline constexpr std::string_view kCurrentRotateGameId = "uiCurrentRotateGameId";
inline constexpr std::string_view kTimeElapsed = "uiTimeElapsed";
inline constexpr std::string_view kTimeLeft = "uiTimeLeft";
inline constexpr std::string_view kTotalScoreForFoundItems = "uiTotalScoreForFoundItmes";
inline constexpr std::string_view kTotalFineForMissclicks = "uiTotalFineForMissclicks";
inline constexpr std::string_view kMissclicksCount = "uiMissclicksCount";
inline constexpr std::string_view kSkipped = "bSkipped";
inline constexpr std::string_view kReseted = "bReseted";
inline constexpr std::string_view kSwitchedToEasy = "bSwitchedToEasy";
inline constexpr std::string_view kNotAcceptedAfterReset = "bNotAcceptedAfterReset";

// "general_stars.json".
inline constexpr std::string_view kCurrentAmount = "uiCurrentAmount";
inline constexpr std::string_view kTotalEarned = "uiTotalEarned";
inline constexpr std::string_view kCurrentBoudoir = "uiCurrentBoudoir";
inline constexpr std::string_view kCurrentGame = "uiCurrentGame";

// The game parameter (key, colon, value) whose non-empty value puts a game
// under the stars manager.
inline constexpr std::string_view kGameStarsManagerParam = "game_stars_manager";
// The star controls of a stars dialog: the prefix followed by 1, 2 or 3.
inline constexpr std::string_view kStarControlPrefix = "Star_";
// The animated score text and the confirmation button of that dialog.
inline constexpr std::string_view kScoreControl = "Score";
inline constexpr std::string_view kOkButton = "button_ok";

}  // namespace StarsManager::Names
