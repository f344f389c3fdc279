// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Remembered.h"

#include "play/FilePlace.h"
#include "rules/SheetLayout.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

// The speeds as the file says them: words a person editing it can read.
constexpr std::pair<ComputerSpeed, const char *> SpeedWords[] = {
    {ComputerSpeed::Slow, "slow"}, {ComputerSpeed::Normal, "normal"},
    {ComputerSpeed::Fast, "fast"}, {ComputerSpeed::Instant, "instant"}};

QString withoutPadding(QString name)
{
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

} // namespace

// The file QSettings would pick for the organization and the application on
// Linux, named outright: it is looked at before anything opens it, and no
// other file (the organization's, the system's) is read besides.
Remembered::Remembered()
    : Remembered(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + Organization
                 + u'/' + Application + QStringLiteral(".conf"))
{
}

Remembered::Remembered(const QString &path)
    : m_path(path)
{
    if (filePlace(path) != FilePlace::Other)
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

Remembered::~Remembered() = default;

QString Remembered::refusedFile() const
{
    return m_settings ? QString() : m_path;
}

QVariant Remembered::value(const QString &key) const
{
    return m_settings ? m_settings->value(key) : m_inMemory.value(key);
}

void Remembered::setValue(const QString &key, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(key, value);
    else
        m_inMemory.insert(key, value);
}

QString Remembered::name(int seat) const
{
    if (!isSeat(seat))
        return QString();
    return withoutPadding(withoutControls(value(nameKey(seat)).toString()).left(NameWidth));
}

void Remembered::setName(int seat, const QString &name)
{
    if (isSeat(seat))
        setValue(nameKey(seat), withoutPadding(name));
}

QString Remembered::serverAddress() const
{
    const QString address = value(QStringLiteral("network/server")).toString().trimmed();
    return address.size() > MaxAddressLength || withoutControls(address) != address ? QString() : address;
}

void Remembered::setServerAddress(const QString &address)
{
    setValue(QStringLiteral("network/server"), address.trimmed());
}

int Remembered::port() const
{
    bool ok = false;
    const int port = value(QStringLiteral("network/port")).toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : 0;
}

void Remembered::setPort(int port)
{
    if (port >= 1 && port <= 65535)
        setValue(QStringLiteral("network/port"), port);
}

QString Remembered::gameFolder() const
{
    const QString folder = value(QStringLiteral("files/gameFolder")).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void Remembered::setGameFolder(const QString &folder)
{
    setValue(QStringLiteral("files/gameFolder"), folder);
}

std::optional<ComputerSpeed> Remembered::computerSpeed() const
{
    const QVariant stored = value(QStringLiteral("options/computerSpeed"));
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    for (const auto &[speed, word] : SpeedWords)
        if (stored.toString() == QLatin1String(word))
            return speed;
    return std::nullopt;
}

void Remembered::setComputerSpeed(ComputerSpeed speed)
{
    for (const auto &[known, word] : SpeedWords)
        if (known == speed)
            setValue(QStringLiteral("options/computerSpeed"), QString::fromLatin1(word));
}
