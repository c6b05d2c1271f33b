// The message boxes of a level: the alarm's time-for-life trade, a life lost,
// the game lost and the level start.
#pragma once
#include <cstdint>

#include "ui/msgbox.h"

ORV_MSGBOX(Alarm)
ORV_MSGBOX(LoseLife)
ORV_MSGBOX(LoseGame0)
ORV_MSGBOX(LoseGame)
ORV_MSGBOX(LevelStart)

// The alarm's time-for-life trade on the level clock: a life for AlarmTradeTime,
// cut to the level's allowance; returns the microseconds added.
std::int64_t AlarmTrade_Apply();

void MsgBox_Alarm_Btn_Trade_LeftUp(GUIBtn*);
void MsgBox_Alarm_Btn_Risk_LeftUp(GUIBtn*);
void MsgBox_LoseLife_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_LoseGame0_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_LoseGame_Btn_Retry_LeftUp(GUIBtn*);
void MsgBox_LoseGame_Btn_Menu_LeftUp(GUIBtn*);
void MsgBox_LevelStart_Btn_Ok_LeftUp(GUIBtn*);
