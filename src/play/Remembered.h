// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameState.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

// What a player typed that is worth offering again in a later run: the names
// last entered for each seat, the server address and port of the network
// settings, the folder of the last opened or saved game, and the computer's
// speed. Nothing a rule depends on is kept here.
//
// Values are checked as they are read back: a settings file edited by hand or
// left by another version gives an empty answer, never a bad default.
//
// A settings file that is not an ordinary file (or a link to one) is neither
// read nor written: a pipe would hold up the start for ever, and a write would
// go through a link to a device. The run then starts with nothing remembered
// and keeps what is set in memory only.
class Remembered {
public:
    // The player's own settings: Zarn/Zarn.conf in the user's configuration
    // folder (~/.config), an INI file.
    Remembered();
    // Settings kept in the INI file at `path` (tests, a portable setup).
    explicit Remembered(const QString &path);
    ~Remembered();

    // The settings file when it was refused as not an ordinary file; empty
    // when it is in use.
    QString refusedFile() const;

    QString name(int seat) const; // empty when none is remembered
    void setName(int seat, const QString &name); // kept without the blanks that pad it

    QString serverAddress() const;
    void setServerAddress(const QString &address);
    int port() const; // 0 when none is remembered
    void setPort(int port);

    QString gameFolder() const; // empty unless it still is a folder
    void setGameFolder(const QString &folder);

    std::optional<ComputerSpeed> computerSpeed() const; // none unless one of the menu's
    void setComputerSpeed(ComputerSpeed speed);

private:
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);

    QString m_path;
    std::unique_ptr<QSettings> m_settings; // none when the file was refused
    QVariantMap m_inMemory;                // what is set while the file is refused
};
