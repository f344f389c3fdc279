#pragma once

#include <QSettings>
#include <QString>

// What a player typed that is worth offering again in a later run: the names
// last entered for each seat, the server address and port of the network
// settings, and the folder of the last opened or saved game. Nothing a rule
// or the start of a game depends on is kept here.
//
// Values are checked as they are read back: a settings file edited by hand or
// left by another version gives an empty answer, never a bad default.
class Remembered {
public:
    // The player's own settings (per user, "Zarn").
    Remembered();
    // Settings kept in the INI file at `path` (tests, a portable setup).
    explicit Remembered(const QString &path);

    QString name(int seat) const; // empty when none is remembered
    void setName(int seat, const QString &name); // kept without the blanks that pad it

    QString serverAddress() const;
    void setServerAddress(const QString &address);
    int port() const; // 0 when none is remembered
    void setPort(int port);

    QString gameFolder() const; // empty unless it still is a folder
    void setGameFolder(const QString &folder);

private:
    QSettings m_settings;
};
