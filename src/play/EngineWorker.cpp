// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/EngineWorker.h"

#include <QCoreApplication>

#include <utility>

EngineWorker::EngineWorker(const engine::WorthTable &table)
    : m_engine(table)
{
    // one thread: the engine keeps the turn it solved last, and decisions follow one another
    m_pool.setMaxThreadCount(1);
}

EngineWorker::~EngineWorker()
{
    m_pool.clear(); // decisions not begun are not begun
    m_pool.waitForDone();
    // the answer of the last one may wait among the receiver's events: they go with it
}

void EngineWorker::setBackground(bool background)
{
    if (!background)
        m_pool.waitForDone();
    m_background = background;
}

engine::Action EngineWorker::decideNow(const engine::Position &position, const Hooks &hooks)
{
    m_pool.waitForDone(); // the engine is not shared between threads
    if (hooks.before)
        hooks.before();
    const engine::Action action = m_engine.decide(position);
    if (hooks.after)
        hooks.after();
    return action;
}

void EngineWorker::decide(const engine::Position &position, Answer answer, Hooks hooks)
{
    ++m_unanswered;
    if (!m_background) {
        const engine::Action action = decideNow(position, hooks);
        --m_unanswered;
        answer(action);
        return;
    }
    m_pool.start([this, position, answer = std::move(answer), hooks = std::move(hooks)]() mutable {
        if (hooks.before)
            hooks.before();
        const engine::Action action = m_engine.decide(position);
        if (hooks.after)
            hooks.after();
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, action, answer = std::move(answer)] {
                --m_unanswered;
                answer(action);
            },
            Qt::QueuedConnection);
    });
}

void EngineWorker::deliverAnswers()
{
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(&m_receiver, QEvent::MetaCall);
}
