// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/SheetWindow.h"

#include "play/SheetFigures.h"

SheetWindow::SheetWindow(Kind kind)
    : m_kind(kind)
{
    // Fixed by the kind; columns() reads it back from the grid.
    griMain.Cols = kind == Kind::FourColumns ? 4 : 6;
    cmdCheck.visible = false;
    cmdUndo.visible = false;
    geometry.height = 5300;
    // Captions start in English until the caller applies the language in force.
    applyLanguage(Language::English);
}

int SheetWindow::widthFor(Kind kind, bool percentShown)
{
    if (kind == Kind::FourColumns)
        return percentShown ? 4350 : 3160;
    return percentShown ? 5520 : 4360;
}

void SheetWindow::applyLanguage(Language language)
{
    lblAssign = text(Text::AssignHeader, language);
    // Only a six-column sheet has the hand header; on four columns lblHand stays empty.
    if (m_kind == Kind::SixColumns)
        lblHand = text(Text::HandHeader, language);
    cmdCheck.caption = text(Text::CheckButton, language);
    cmdUndo.caption = text(Text::UndoButton, language);
}

void SheetWindow::countTotal()
{
    // Stays empty until an upper or lower row holds a number or a cross.
    result = sheetTotal(griMain, columns());
}
