// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameFixture.h"
#include "Snapshot.h"
#include "rules/CellText.h"
#include "store/FileChooser.h"
#include "store/SavedGameFile.h"
#include "store/Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Stands in for the shell's open and save dialogs: remembers the question
// until the test answers it, as a dialog would answer later.
class ScriptedChooser : public FileChooser {
public:
    void chooseGameFile(Purpose purpose, const QString &filter, std::function<void(const QString &)> done) override
    {
        ++asked;
        lastPurpose = purpose;
        lastFilter = filter;
        m_pending = std::move(done);
    }

    // The dialog closes with `path` chosen; an empty path is a cancel.
    void reply(const QString &path)
    {
        auto done = std::move(m_pending);
        m_pending = nullptr;
        if (done)
            done(path);
    }

    int asked = 0;
    Purpose lastPurpose = Purpose::Open;
    QString lastFilter;

private:
    std::function<void(const QString &)> m_pending;
};

// A game whose files live in a fresh temporary directory, with a fixed clock.
struct StoreFixture : GameFixture {
    explicit StoreFixture(int players = 1, int columnsOption = 1)
        : GameFixture(players, columnsOption)
        , store(game)
    {
        store.attach(dir.path());
        store.fileChooser = &chooser;
        store.clock = [] { return QDateTime(QDate(2026, 12, 5), QTime(15, 4, 5)); };
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QByteArray bytes(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeBytes(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    bool exists(const QString &name) const { return QFile::exists(path(name)); }

    // Save As into `name` of the temporary directory.
    void saveAs(const QString &name)
    {
        store.savedGames.mnuGameSaveAs_Click();
        chooser.reply(path(name));
    }

    void open(const QString &name)
    {
        store.savedGames.mnuGameOpen_Click();
        chooser.reply(path(name));
    }

    Store store;
    QTemporaryDir dir;
    ScriptedChooser chooser;
};

// Little-endian fields written one by one, to build a file from its documented
// layout independently of the program's own writers.
struct LayoutBytes {
    QByteArray data;

    LayoutBytes &i16(int value)
    {
        data.append(char(value & 0xFF));
        data.append(char((value >> 8) & 0xFF));
        return *this;
    }
    LayoutBytes &raw(const QByteArray &bytes)
    {
        data.append(bytes);
        return *this;
    }
    // A 20-byte field: `text` padded with `pad`, every byte complemented when `flipped`.
    LayoutBytes &field(const QByteArray &text, char pad, bool flipped)
    {
        QByteArray bytes = text.leftJustified(20, pad, true);
        if (flipped)
            for (char &b : bytes)
                b = char(255 - quint8(b));
        return raw(bytes);
    }
};

// Everything of the game on screen that a failed open or save must leave alone.
inline QStringList gameImage(StoreFixture &f)
{
    Game &game = f.game;
    QStringList image{QString::fromLatin1(encodeSavedGame(f.store.savedGames.snapshot()).toHex()),
                      f.store.GameFileName,
                      QString::number(game.state.SaveLoadCount),
                      QString::number(variantNumber(game.state.variant)),
                      QString::number(game.frmDices.loaded)};
    for (int p = 1; p <= game.sheetCount(); ++p)
        image << game.sheet(p).caption << sheetSnapshot(game, p);
    return image;
}
