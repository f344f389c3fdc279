// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/WindowParts.h"
#include "texts/Texts.h"

// One die picture of the dice window: whether it shows (from the first throw
// on) and whether it can be clicked. Its face and whether it is kept are the
// game's DiceValues and KeptDice.
struct DieImage {
    bool visible = false;
    bool enabled = true;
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

    // The message line says again in `to` what it said in `from`, when it
    // holds one of the turn's own messages; false when it holds anything else.
    bool retellTalk(Language from, Language to)
    {
        static constexpr Text lineTexts[] = {Text::TakeAThrow, Text::ChooseDicesToKeep, Text::WhereToWrite,
                                             Text::YouCantAssign, Text::AssignWhat, Text::ChooseDicesToKeepAnnounced,
                                             Text::YouMustAssign, Text::YouMustHand, Text::AssignOrHand,
                                             Text::ChangedDecision, Text::HintNone};
        for (Text id : lineTexts)
            if (lblTalk == text(id, from)) {
                lblTalk = text(id, to);
                return true;
            }
        return false;
    }
};
