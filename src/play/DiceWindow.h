#pragma once

#include "play/WindowParts.h"
#include "texts/Texts.h"

// One die picture of the dice window: its face (0 before it was ever thrown),
// whether it can be clicked, and its border (1 while the die is kept).
struct DieImage {
    int face = 0;
    bool visible = false;
    bool enabled = true;
    int borderStyle = 0;
};

// The dice window frmDices, shared by all players in turn.
struct DiceWindow {
    bool loaded = false;
    bool enabled = true;
    QString caption;
    DieImage User_Dice[6];
    Button cmdThrow;
    Button cmdAssign;
    Button cmdWrite;
    QString lblTalk;
    bool lblTalkVisible = false;
    Geometry geometry;

    void applyLanguage(Language language)
    {
        cmdThrow.caption = text(Text::ThrowButton, language);
        cmdAssign.caption = text(Text::AssignButton, language);
        cmdWrite.caption = text(Text::WriteButton, language);
    }
};
