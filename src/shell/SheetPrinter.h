// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPaintDevice;
class QWidget;
class SheetView;
class Ui;
class Game;

// PrintSheet: the active sheet, as it looks on screen, on a white background.
// It goes to the default printer; where there is none, into a PDF file, and
// the player is told where.
class SheetPrinter {
public:
    explicit SheetPrinter(Game &game) : m_game(game) {}

    // The window active in the main window; anything but a sheet prints nothing.
    // Answers the PDF written, or an empty string.
    QString PrintSheet(QWidget *activeWindow);

    // Where PDFs go when there is no printer (a folder; tests point it elsewhere).
    void setPdfFolder(const QString &folder) { m_pdfFolder = folder; }
    QString pdfFolder() const;

    // Renders the sheet on white, scaled to fill `device` across and kept in proportion.
    static void renderOnWhite(SheetView &view, QPaintDevice &device);
    static bool printToPdf(SheetView &view, const QString &path);

private:
    Game &m_game;
    QString m_pdfFolder;
};
