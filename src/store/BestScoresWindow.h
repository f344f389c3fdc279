// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SheetWindow.h"
#include "play/WindowParts.h"
#include "rules/Variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Game;
class Store;

// The best-scores window frmSco: the list of one variant as ten lines, one
// entry opened as a sheet for viewing, and the reset of the list. The window
// keeps to the variant it was loaded with: a new game of another variant
// started while it stays open must not make Reset clear a list not on view.
class BestScoresWindow {
public:
    BestScoresWindow(Game &game, Store &store);
    ~BestScoresWindow();

    // Reset asks for this code as the current player's name. A built-in
    // password: whoever sets the program up may change it here.
    static inline const QString DefaultResetCode = QStringLiteral("73914628057316492850");
    QString ResetCode = DefaultResetCode;

    bool loaded = false;
    bool visible = false;
    QString caption;
    QString lblHeader;
    QStringList lstScores;
    int ListIndex = -1; // the selected line, -1 for none
    Button cmdClose;
    Button cmdShow;
    Button cmdReset;
    Geometry geometry;
    std::optional<Variant> ShownKind; // the variant of the list on view
    std::unique_ptr<SheetWindow> ScoreSheet; // the entry on view; never written into

    // Raised each time the window asks to be brought forward with the focus.
    int focusSerial() const { return m_focusSerial; }
    void requestFocus() { ++m_focusSerial; }

    // Results > Best Scores > one of the variants: the window shows its list
    // (reloaded when it is open already).
    void showList(Variant variant);

    void Form_Load(Variant variant);
    void Form_Unload();
    // Closes the entry on view, if any; the list stays.
    void closeScoreSheet();
    void LoadScoreList();
    void SetScoreHeader();
    void ShowScoreSheet();

    void lstScores_Click(int index);
    void lstScores_DblClick();
    void cmdShow_Click();
    void cmdReset_Click();
    void cmdClose_Click();

    // " 1. " rank, the 20-character name with its blanks, the total.
    static QString listLine(int rank, const QString &name, int total);

private:
    Game &g;
    Store &store;
    int m_focusSerial = 0;
};
