#include "gamedata/GameSaveRecord.h"

namespace {

constexpr int32_t kNoValue = 999;

}  // namespace

void GameSaveRecord::SetValueByMode(int32_t mode, int32_t value)
{
    if (value != kNoValue) {
        m_mapPlayerGame[mode] = value;
    }
}

void GameSaveRecord::SetValueByMode2(int32_t mode, int32_t value)
{
    if (value != kNoValue) {
        m_mapPlayerValue[mode] = value;
    }
}

int32_t GameSaveRecord::GetValueByMode(int32_t mode)
{
    return m_mapPlayerGame[mode];
}
