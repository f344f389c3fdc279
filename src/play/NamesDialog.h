// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Game;

// The player-names dialog frmNames: asks the names one player after the other
// and puts them into PlayerNames, the sheet captions and the dice caption. A
// seat the computer plays is not asked: it takes the computer's label.
class NamesDialog {
public:
    explicit NamesDialog(Game &game) : g(game) {}

    static constexpr int StepTwips = 2500; // the dialog moves right for each name

    void show(); // Form_Load and show
    void txtName_Change(const QString &value);
    void cmdOk_Click();
    void Form_Unload();

    bool visible = false;
    bool enabled = true;
    QString caption;
    QString lblName;
    QString txtName;
    int NameIndex = 1;
    int offsetLeft = 0; // twips to the right of where the dialog first stood

private:
    // Stores `name` for the seat NameIndex and moves on to the next seat.
    void takeName(const QString &name, bool remember);
    // Names the computer seats from NameIndex on up to the next person's;
    // false when no person is left to ask and the new game has gone on.
    bool nameComputerSeats();
    void prompt();
    bool mayType() const;
    bool rememberedNames() const;

    Game &g;
};
