// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: the least a Qt Widgets program
// of this kind shows — a main window with a menu bar and a multiple-document
// area holding one 16 x 4 table. Not a benchmark itself; bench_startup and
// bench_shell start it beside the game.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    for (const char *title : {"&Game", "&Results", "&Options", "&Window", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&Item"));
    }
    auto *mdi = new QMdiArea;
    window.setCentralWidget(mdi);
    auto *table = new QTableWidget(16, 4);
    QMdiSubWindow *child = mdi->addSubWindow(table);
    child->resize(360, 560);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
