// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Asks the player which saved-game file to open or to save into. The core
// never waits for the answer: the shell shows its dialog and calls `done` once
// it closes, with the chosen path, or an empty path when it was cancelled.
class FileChooser {
public:
    enum class Purpose { Open, Save };

    virtual ~FileChooser() = default;
    virtual void chooseGameFile(Purpose purpose, const QString &filter,
                                std::function<void(const QString &path)> done) = 0;
};
