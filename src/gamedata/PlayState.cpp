#include "gamedata/PlayState.h"

uint8_t g_extraContentPlay = 0;
uint8_t g_gameStateSavingAllowed = 1;
uint8_t g_nextGameStarted = 0;
uint8_t EndLevelPlayFlag = 0;
uint8_t ReenterGameFlag = 0;
hgeVector g_sceneViewPoint;
bool MenuMusicResumeRequested = false;

int PlayState::currentSubLocation = -1;
int PlayState::currentPlayer = 0;
