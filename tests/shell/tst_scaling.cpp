// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen scaled to 200%: the offscreen screen of 800 x 600
// pixels then holds 400 x 300 points, less than the window's natural size.
#include "ShellFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QScreen>

class TestScaling : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainWindowKeepsWithinTheScreen();
};

void TestScaling::mainWindowKeepsWithinTheScreen()
{
    ShellFixture f;
    QCOMPARE(f.window.devicePixelRatio(), 2.0);
    const QRect screen = f.window.screen()->availableGeometry();
    QVERIFY2(screen.contains(f.window.frameGeometry()),
             qPrintable(QStringLiteral("window %1 x %2 on a screen of %3 x %4")
                            .arg(f.window.frameGeometry().width())
                            .arg(f.window.frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // what does not fit is reached by scrolling
    QMdiArea *area = f.window.mdiArea();
    const QRect dice = f.subWindowOf(f.diceView())->geometry();
    if (dice.bottom() > area->viewport()->height())
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
