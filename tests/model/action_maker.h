#pragma once
// The random user's choices: each next action is one the user can take in the window on
// top, with every box, list and button of it within reach, or the close box of any open
// window, blocked or not.

#include "model/action.h"
#include "model/app_model.h"
#include "model/random_texts.h"

#include <optional>

namespace model {

class ActionMaker
{
public:
    explicit ActionMaker(std::uint64_t seed) : m_random(seed), m_texts(m_random), m_session(~seed) {}
    Action next(const AppModel &app);

private:
    Action mainAction(const AppModel &app);
    Action skillAction(const AppModel &app);
    Action noteAction(const AppModel &app);
    Action editBox(const AppModel &app, Window window, const QString &box);
    Action editOutput(const AppModel &app);
    void fillInput(Action &a, bool pasteWithLineBreaks, int mostPresses);
    Action listAction(Window window, const QString &list);
    Action undoOrRedo(const AppModel &app, Window window);
    Action undoKeys(Window window);
    Action keyIn(Window window, const QString &control);
    Action click(Window window, int button);
    Action inMain(Verb verb);
    Action close(const AppModel &app, Window window, Random &random);
    std::optional<Action> sessionAction(const AppModel &app, bool workDone);
    Place place(const QList<int> &weights);
    QString numbered(QStringView kind, int first, int last);

    Random m_random;
    TextMaker m_texts;
    Random m_session; // closing, restoring and saving: see sessionAction
    int m_morePresses = 0; // undo or redo keys pressed again next
    bool m_workDone = false; // the last action copied or saved the output
};

} // namespace model
