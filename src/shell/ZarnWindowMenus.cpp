// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Advisor.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "shell/AboutWindow.h"
#include "shell/WindowPlacement.h"
#include "shell/SheetPrinter.h"
#include "store/Store.h"
#include "texts/Languages.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>

// The menu bar: built from the menu model, captioned and checked from it, and
// every entry handed back to it.

void ZarnWindow::buildMenus()
{
    // Entries are walked in model order, so a parent's menu is already in m_menus when its
    // children look it up. Level 1 entries go on the menu bar and deeper ones into their parent's
    // menu.
    for (int e = 0; e < MainMenu::EntryCount; ++e) {
        const auto entry = MainMenu::Entry(e);
        const MainMenu::Item &item = MainMenu::item(entry);
        QMenu *parentMenu = item.level > 1 ? m_menus[MainMenu::parent(entry)] : nullptr;
        // An entry with children, and any top-level entry, becomes a submenu. Its menuAction is
        // kept in m_actions so that refreshMenus can show, hide and enable menus and plain entries
        // alike. Captions stay empty here until refreshMenus sets them from the model.
        if (MainMenu::hasChildren(entry) || item.level == 1) {
            QMenu *menu = parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
            menu->setObjectName(QString::fromLatin1(item.name));
            menu->menuAction()->setObjectName(QString::fromLatin1(item.name));
            // Lets eventFilter catch F1 while this menu is open and show the menu's help topic.
            menu->installEventFilter(this);
            m_menus[e] = menu;
            m_actions[e] = menu->menuAction();
            continue;
        }
        QAction *action = item.separator ? parentMenu->addSeparator() : parentMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(item.name));
        // An empty shortcut string means the entry has no shortcut. The text is read in Qt's
        // portable form, such as "Ctrl+N".
        if (*item.shortcut)
            action->setShortcut(QKeySequence::fromString(QString::fromLatin1(item.shortcut), QKeySequence::PortableText));
        action->setCheckable(item.checkable);
        // Separators are never triggered, so only real entries are connected. Each one hands its
        // own entry to onMenu.
        if (!item.separator)
            connect(action, &QAction::triggered, this, [this, entry] { onMenu(entry); });
        m_actions[e] = action;
    }
    // The Window menu holds no fixed entries: it is rebuilt from the sub-windows present each time
    // it is about to open.
    connect(m_menus[MainMenu::mnuWindow], &QMenu::aboutToShow, this, &ZarnWindow::fillWindowMenu);
    // a translation found with the program is one more language, under its own name
    for (const Language language : furtherLanguages()) {
        QAction *action = m_menus[MainMenu::mnuLanguage]->addAction(languageOwnName(language));
        action->setObjectName(QStringLiteral("mnuLanguage_") + languageCode(language));
        action->setCheckable(true);
        // These languages are not MainMenu entries, so they bypass onMenu. They choose the
        // language through the model and then redraw the marks themselves.
        connect(action, &QAction::triggered, this, [this, language] {
            m_menu.chooseLanguage(language);
            refreshMenus();
        });
        m_furtherLanguages.append({language, action});
    }

    // the review is offered beside the menus when a game is over, out of the
    // way of the messages and lists that end a game
    m_reviewOffer = new QToolButton(menuBar());
    m_reviewOffer->setObjectName(QStringLiteral("reviewOffer"));
    m_reviewOffer->setAutoRaise(true);
    m_reviewOffer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button sits in the menu bar's top-right corner and stays hidden until refreshMenus finds
    // a review on offer.
    menuBar()->setCornerWidget(m_reviewOffer, Qt::TopRightCorner);
    connect(m_reviewOffer, &QToolButton::clicked, this, &ZarnWindow::showReview);
}

void ZarnWindow::refreshMenus()
{
    // Every caption, visibility, enabled state and check mark is read again from the model, so the
    // menu bar keeps no state of its own. A separator gets no caption, and a submenu is captioned
    // through its title rather than through its action's text.
    for (int e = 0; e < MainMenu::EntryCount; ++e) {
        const auto entry = MainMenu::Entry(e);
        QAction *action = m_actions[e];
        if (!MainMenu::item(entry).separator) {
            if (m_menus[e])
                m_menus[e]->setTitle(m_menu.caption(entry));
            else
                action->setText(m_menu.caption(entry));
        }
        action->setVisible(m_menu.visible(entry));
        action->setEnabled(m_menu.enabled(entry));
        if (action->isCheckable())
            action->setChecked(m_menu.checked(entry));
    }
    // A further language is checked only while it is the game's language, so a click on any other
    // language clears its mark here.
    for (const auto &[language, action] : std::as_const(m_furtherLanguages))
        action->setChecked(m_game.language() == language);
    m_reviewOffer->setText(m_game.tr(Text::ReviewOffer));
    // The button follows the model's offer: it is visible only while offersReview says a review
    // can be opened.
    m_reviewOffer->setVisible(m_menu.offersReview());
}

void ZarnWindow::fillWindowMenu()
{
    QMenu *menu = m_menus[MainMenu::mnuWindow];
    // Entries from the previous opening are removed, so that closed windows do not linger in the
    // list.
    menu->clear();
    int number = 1;
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // Hidden sub-windows are left out of the list. A score window dropped by syncScoreWindows,
        // for example, is hidden at once but only deleted later.
        if (!sub->isVisible())
            continue;
        const QString title = sub->windowTitle().trimmed();
        // The first nine entries get a mnemonic on their digit, as in "&3 Dice". From 10 on there
        // is none, since the mnemonic would mark only the first digit.
        QAction *action = menu->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                      : QStringLiteral("%1 %2").arg(number).arg(title));
        ++number;
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->activeSubWindow());
        // The sub-window is held through a QPointer because it may be deleted while this action
        // still exists. A click on an entry whose window is gone then does nothing.
        connect(action, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                activate(sub);
        });
    }
}

void ZarnWindow::onMenu(MainMenu::Entry entry)
{
    // Each entry goes to the model or store part that owns its behaviour. Entries with no case
    // here, such as submenus and separators, fall through to default and do nothing.
    switch (entry) {
    case MainMenu::mnuGameNew: m_menu.mnuGameNew_Click(); break;
    case MainMenu::mnuGameOpen: m_store.savedGames.mnuGameOpen_Click(); break;
    case MainMenu::mnuGameSave: m_store.savedGames.mnuGameSave_Click(); break;
    case MainMenu::mnuGameSaveAs: m_store.savedGames.mnuGameSaveAs_Click(); break;
    case MainMenu::mnuDuelScores: m_store.showDuel(); break;
    case MainMenu::mnuResultsStatistics: showStatistics(); break;
    // Whatever sub-window is active at the moment of the click is handed to the printer, be it a
    // sheet or a list.
    case MainMenu::mnuGamePrint: m_printer->PrintSheet(m_mdi->activeSubWindow()); break;
    case MainMenu::mnuGive: giveUp(); break;
    case MainMenu::mnuGameHint: m_game.advisor.mnuGameHint_Click(); break;
    case MainMenu::mnuGameReplay: showReplay(); break;
    case MainMenu::mnuGameReview: showReview(); break;
    case MainMenu::mnuSpeedSlow: m_menu.mnuSpeed_Click(ComputerSpeed::Slow); break;
    case MainMenu::mnuSpeedNormal: m_menu.mnuSpeed_Click(ComputerSpeed::Normal); break;
    case MainMenu::mnuSpeedFast: m_menu.mnuSpeed_Click(ComputerSpeed::Fast); break;
    case MainMenu::mnuSpeedInstant: m_menu.mnuSpeed_Click(ComputerSpeed::Instant); break;
    case MainMenu::mnuOptions: m_menu.mnuOptions_Click(); break;
    case MainMenu::mnuEnglish: m_menu.mnuEnglish_Click(); break;
    case MainMenu::mnuSerbian: m_menu.mnuSerbian_Click(); break;
    case MainMenu::mnuGameExit: close(); break;
    case MainMenu::mnuBestScores1: m_store.showBestScores(Variant::FourFive); break;
    case MainMenu::mnuBestScores2: m_store.showBestScores(Variant::FourSix); break;
    case MainMenu::mnuBestScores3: m_store.showBestScores(Variant::SixSix); break;
    case MainMenu::mnuPercentage: m_menu.mnuPercentage_Click(); break;
    case MainMenu::mnuOptionsDuel: m_menu.mnuOptionsDuel_Click(); break;
    case MainMenu::mnuOptionsStatistics: m_menu.mnuOptionsStatistics_Click(); break;
    case MainMenu::mnuHelpContents: showHelp(0); break;
    case MainMenu::mnuHelpAbout:
        // The about window is centred on the main window before it is shown, so it opens over the
        // game.
        placeCentredOn(m_about, this);
        m_about->showAbout();
        break;
    default: break;
    }
    // a click on an already checked language changes nothing, but Qt has toggled the mark
    refreshMenus();
}

void ZarnWindow::giveUp()
{
    // The question is asked without blocking: open() returns at once, and the answer arrives
    // through finished. The box is deleted when closed.
    auto *box = new QMessageBox(QMessageBox::Question, m_menu.giveUpTitle(), m_menu.giveUpQuestion(),
                                QMessageBox::Ok | QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("GiveUpBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Network play goes on while the question waits: an answer about a game
    // that has ended or been replaced meanwhile is no answer.
    const int generation = m_game.newGame.generation();
    // Records whether the game had already ended when the question was asked, so the answer can be
    // judged against the state at that moment.
    const bool wasOver = m_game.state.GameOver;
    connect(box, &QMessageBox::finished, this, [this, box, generation, wasOver](int) {
        // The answer only counts for the game it was asked about. For example, suppose the
        // question was asked in generation 4 while the game ran, and the network ended the game
        // before Ok. Then GameOver is now true and wasOver is false, so sameGame is false.
        const bool sameGame = m_game.newGame.generation() == generation && (wasOver || !m_game.state.GameOver);
        // GiveUp is called whatever the answer. It gets false for Cancel and for a stale Ok, so
        // the model always learns that the question is closed.
        m_menu.GiveUp(sameGame && box->clickedButton() == box->button(QMessageBox::Ok));
    });
    box->open();
}

bool ZarnWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F1 in an open menu shows the help topic of its menu
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        // Only widgets that are menus are looked at; for any other watched object the key goes on
        // to the default handling.
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            // Looks for the entry whose menu received the key, by comparing it with each stored
            // menu.
            for (int e = 0; e < MainMenu::EntryCount; ++e) {
                if (m_menus[e] != menu)
                    continue;
                auto entry = MainMenu::Entry(e);
                // Climbs to the top-level ancestor, because a help topic belongs to a menu on the
                // bar. A submenu several levels down shows the topic of its top menu.
                while (MainMenu::item(entry).level > 1)
                    entry = MainMenu::parent(entry);
                // A help context of 0 means the menu has no topic. In that case the key is not
                // consumed and goes on to Qt.
                if (const int context = MainMenu::item(entry).helpContext) {
                    // The menu is closed first, so the help window is not left behind an open
                    // popup. Returning true consumes the key.
                    menu->close();
                    showHelp(context);
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
