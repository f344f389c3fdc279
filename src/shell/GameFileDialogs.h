// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/FileChooser.h"

class QWidget;
class Remembered;

// The open and save dialogs for saved games. They do not block: the answer
// reaches the game when the dialog closes.
class GameFileDialogs : public FileChooser {
public:
    explicit GameFileDialogs(QWidget *parent) : m_parent(parent) {}

    void chooseGameFile(Purpose purpose, const QString &filter,
                        std::function<void(const QString &path)> done) override;

    // "Zarn Files(*.zrn)" as the file dialog wants it: "Zarn Files (*.zrn)".
    static QString dialogFilter(const QString &filter);

    // Where the last game was opened or saved; the dialogs start there.
    const Remembered *remembered = nullptr;

private:
    QWidget *m_parent;
};
