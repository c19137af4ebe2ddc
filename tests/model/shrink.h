#pragma once
// Shrinking a failing run: the shortest list of actions, with the shortest texts, that
// still makes the windows differ from the model in the same way.

#include "model/action.h"
#include "model/random_user.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <functional>

namespace model {

struct Shrunk {
    QList<Action> actions;
    Failure failure;
    int replays = 0;
    bool reproduced = false; // false: the failing run did not fail the same way when replayed
    Failure replayedAs;      // when not reproduced: how the replay ended instead
};

// Runs a list of actions and tells how it went; by default in the real windows.
using Replay = std::function<RunResult(const QList<Action> &actions)>;
RunResult ReplayInWindows(const QList<Action> &actions);

// failing: the performed actions of a failed run, up to the one after which it failed
// with failure. A shorter list is kept only when it fails with a failure of the same kind
// (Failure::sameKindAs): a shrink that ends in another fault would hide the one found.
// Texts are cut between characters only, never inside a surrogate pair.
Shrunk ShrinkFailure(const QList<Action> &failing, const Failure &failure, QDeadlineTimer deadline,
                     const Replay &replay = ReplayInWindows);

} // namespace model
