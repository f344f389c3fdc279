#include "play/Remembered.h"

#include "rules/SheetLayout.h"

#include <QFileInfo>

namespace {

const QString Organization = QStringLiteral("Zarn");
const QString Application = QStringLiteral("Zarn");
constexpr int MaxAddressLength = 255; // the longest host name

QString nameKey(int seat)
{
    return QStringLiteral("names/seat%1").arg(seat);
}

bool isSeat(int seat)
{
    return seat >= 1 && seat <= MaxPlayers;
}

// The characters a name or an address may not hold: the names dialog keeps
// them out as the player types, and the network uses "~" to end a name.
QString withoutControls(QString text)
{
    text.removeIf([](QChar c) { return c == u'~' || c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); });
    return text;
}

QString withoutPadding(QString name)
{
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

} // namespace

Remembered::Remembered()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application)
{
}

Remembered::Remembered(const QString &path)
    : m_settings(path, QSettings::IniFormat)
{
}

QString Remembered::name(int seat) const
{
    if (!isSeat(seat))
        return QString();
    return withoutPadding(withoutControls(m_settings.value(nameKey(seat)).toString()).left(NameWidth));
}

void Remembered::setName(int seat, const QString &name)
{
    if (isSeat(seat))
        m_settings.setValue(nameKey(seat), withoutPadding(name));
}

QString Remembered::serverAddress() const
{
    const QString address = m_settings.value(QStringLiteral("network/server")).toString().trimmed();
    return address.size() > MaxAddressLength || withoutControls(address) != address ? QString() : address;
}

void Remembered::setServerAddress(const QString &address)
{
    m_settings.setValue(QStringLiteral("network/server"), address.trimmed());
}

int Remembered::port() const
{
    bool ok = false;
    const int port = m_settings.value(QStringLiteral("network/port")).toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : 0;
}

void Remembered::setPort(int port)
{
    if (port >= 1 && port <= 65535)
        m_settings.setValue(QStringLiteral("network/port"), port);
}

QString Remembered::gameFolder() const
{
    const QString folder = m_settings.value(QStringLiteral("files/gameFolder")).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Remembered::setGameFolder(const QString &folder)
{
    m_settings.setValue(QStringLiteral("files/gameFolder"), folder);
}
