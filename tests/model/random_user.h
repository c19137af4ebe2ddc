#pragma once
// The random user: takes actions one after another in the real windows (the main window
// as the program opens it, and the skill and note windows opened through their buttons)
// and, after each, compares what the windows show with the model.

#include "model/action.h"
#include "model/app_model.h"

#include <QList>
#include <QString>
#include <optional>

namespace model {

// Where the actions come from: made up as the user goes, or replayed from a list.
class ActionSource
{
public:
    virtual ~ActionSource() = default;
    // The next action to take; nothing when the run is over.
    virtual std::optional<Action> next(const AppModel &app) = 0;
};

class ReplaySource : public ActionSource
{
public:
    explicit ReplaySource(QList<Action> actions) : m_actions(std::move(actions)) {}
    // Skips actions that do not apply now (a window they belong to is not on top).
    std::optional<Action> next(const AppModel &app) override;

private:
    QList<Action> m_actions;
    qsizetype m_next = 0;
};

// What a run went through, to show that it reached the corners it is meant to reach.
struct Tally {
    qsizetype windowsOpened = 0;
    qsizetype blockedCloses = 0; // close boxes of windows under a modal window
    qsizetype programsEnded = 0; // the main window closed with nothing over it
    qsizetype copies = 0;
    qsizetype hugePastes = 0;   // values of more than 64 Ki characters
    qsizetype undone = 0;       // Ctrl+Z that changed the output box
    qsizetype redone = 0;       // Ctrl+Shift+Z or Ctrl+Y that changed it
    qsizetype fieldSteps = 0;   // undo or redo that changed a box or a list's field
    qsizetype offered = 0;      // starts that offered an earlier run's text
    qsizetype restores = 0;     // 按钮14 clicked
    qsizetype saves = 0;        // Ctrl+Shift+S, saved to a new file
    qsizetype largestOutput = 0;
    qsizetype historyForgotten = 0; // the output box's undo history reached its bound
    qint64 slowestMs = 0;       // the slowest action, with the check after it
    QString slowest;
};

// How the windows differed from the model, or what kept the user from going on.
enum class FailureKind {
    None,
    LeftOpen,      // a window of an earlier run was still open
    NotActive,     // the window on top never became the active window
    Reach,         // the action could not be done (no such control, no focus, no list)
    Windows,       // the open windows differ from the model's
    ProgramEnd,    // closing the main window did not end the program
    OutputBox,
    Undo,          // Ctrl+Z left a text its undo history does not allow
    Redo,          // Ctrl+Shift+Z or Ctrl+Y did not bring back what Ctrl+Z took
    Clipboard,
    Control,       // a box's text, or a list's choice or field
    Offer,         // 按钮14 shown, hidden or named otherwise than the kept text says
    Saved,         // the saved file's bytes, or the focus after saving
};

struct Failure {
    FailureKind kind = FailureKind::None;
    QString subject; // the window and control it concerns, where it concerns one
    QString message;

    bool failed() const { return kind != FailureKind::None; }
    // Two failures are the same fault when they are of one kind, about one thing; their
    // messages (the texts compared) may differ.
    bool sameKindAs(const Failure &other) const { return kind == other.kind && subject == other.subject; }
};

struct RunResult {
    QList<Action> performed;
    Tally tally;
    Failure failure;         // none when the windows always matched the model
    qsizetype failedAt = -1; // the action after which they did not
};

// Opens a fresh main window wired as the program wires it, runs every action the source
// gives (when one closes the main window, as the program would end, a fresh main window
// takes its place), then destroys what is open. The run starts as a first start: every
// file of kept work is removed first.
RunResult RunRandomUser(ActionSource &source);

// The bound of the output box's undo history in the programs the random user starts from
// now on (document::kMaxKeptCharacters unless set): a small one is reached in a short run.
void UseUndoBound(qsizetype characters);

} // namespace model
