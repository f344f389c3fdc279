// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameFileDialogs.h"

#include "play/Remembered.h"

#include <QFileDialog>

QString GameFileDialogs::dialogFilter(const QString &filter)
{
    // Keeps the part before the first '|', so "Zarn Files(*.zrn)|*.zrn" gives "Zarn Files(*.zrn)",
    // then a space before '(' gives "Zarn Files (*.zrn)"; a parenthesis at the very start or
    // already after a space is left alone.
    QString result = filter.section(u'|', 0, 0);
    const qsizetype open = result.indexOf(u'(');
    if (open > 0 && result.at(open - 1) != u' ')
        result.insert(open, u' ');
    return result;
}

void GameFileDialogs::chooseGameFile(Purpose purpose, const QString &filter,
                                     std::function<void(const QString &path)> done)
{
    const bool open = purpose == Purpose::Open;
    auto *dialog = new QFileDialog(m_parent, open ? QStringLiteral("Open File") : QStringLiteral("Save File"));
    dialog->setObjectName(QStringLiteral("cmdOpen"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(dialogFilter(filter));
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("zrn"));
    // The remembered folder is used only when one is known and not empty; otherwise the dialog's
    // own default stands.
    if (remembered && !remembered->gameFolder().isEmpty())
        dialog->setDirectory(remembered->gameFolder());
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        // done gets the first selected path, or an empty string when the dialog was not accepted
        // or nothing was chosen.
        done(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}
