// The message boxes of the castles: one castle completed, all castles
// completed (with its picture) and the closing box after it.
#pragma once
#include "ui/msgbox.h"

ORV_MSGBOX(CastlesCompletedPic)
ORV_MSGBOX(CastlesCompleted)
ORV_MSGBOX(CastleCompleted)
ORV_MSGBOX(CastlesCompleted2)

void MsgBox_CastlesCompleted_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_CastleCompleted_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_CastlesCompleted2_Btn_Ok_LeftUp(GUIBtn*);
