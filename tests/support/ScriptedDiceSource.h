// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/DiceSource.h"

#include <QList>

// Hands out the faces it was given, in order; an exhausted script answers 1.
class ScriptedDiceSource : public DiceSource {
public:
    void push(std::initializer_list<int> faces) { m_faces.append(QList<int>(faces)); }
    void push(const QList<int> &faces) { m_faces.append(faces); }
    int nextFace() override { return m_faces.isEmpty() ? 1 : m_faces.takeFirst(); }
    qsizetype pending() const { return m_faces.size(); }

private:
    QList<int> m_faces;
};
