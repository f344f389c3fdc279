// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/EngineWorker.h"

#include <QCoreApplication>

#include <utility>

EngineWorker::EngineWorker(const engine::WorthTable &table, Answers answers) : m_engine(table), m_answers(answers)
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

engine::Advice EngineWorker::advise(const engine::Position &position, const Hooks &hooks)
{
    if (hooks.before)
        hooks.before();
    // the alternative costs a little more; only the Hint asks for it
    const engine::Advice advice = m_answers == Answers::ChoiceAndAlternative
                                      ? m_engine.advise(position)
                                      : engine::Advice{m_engine.decide(position), {}};
    if (hooks.after)
        hooks.after();
    return advice;
}

engine::Action EngineWorker::decideNow(const engine::Position &position, const Hooks &hooks)
{
    m_pool.waitForDone(); // the engine is not shared between threads
    return advise(position, hooks).best;
}

void EngineWorker::decide(const engine::Position &position, Answer answer, Hooks hooks)
{
    ++m_unanswered;
    if (!m_background) {
        m_pool.waitForDone(); // the engine is not shared between threads
        const engine::Advice advice = advise(position, hooks);
        --m_unanswered;
        answer(advice);
        return;
    }
    m_pool.start([this, position, answer = std::move(answer), hooks = std::move(hooks)]() mutable {
        const engine::Advice advice = advise(position, hooks);
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, advice, answer = std::move(answer)] {
                --m_unanswered;
                answer(advice);
            },
            Qt::QueuedConnection);
    });
}

void EngineWorker::deliverAnswers()
{
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(&m_receiver, QEvent::MetaCall);
}
