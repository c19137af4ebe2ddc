#pragma once
// The whole program as the user must find it: which windows are open, what each box and
// list holds, the output box and the clipboard, where the keyboard's focus is, the undo
// history of the output box and of every field, and the offer of the text an earlier run
// kept. Each action the user takes changes it in the plain way written out here.

#include "model/action.h"
#include "model/output_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace model {

// The offer to put back an earlier run's text (按钮14): the newest of those kept.
struct Offer {
    enum class State { None, Shown };
    State state = State::None;
    QString text; // Shown: the kept text, each break as kBreak

    // Lines as a person counts them: a break at the very end starts no further line.
    qsizetype lines() const;
};

class AppModel
{
public:
    AppModel();

    Window top() const { return m_open.last(); }
    qsizetype depth() const { return m_open.size() - 1; }
    bool isOpen(Window window) const { return m_open.contains(window); }
    // True when the action is one the user can take now: it belongs to the top window,
    // or it closes an open window through the window system (a blocked one refuses).
    bool applies(const Action &action) const;
    // True when the action closes the main window with nothing over it: the program ends.
    // Applying it starts the model over as the program starts, clipboard included.
    bool endsProgram(const Action &action) const;

    // The text an edit of the control starts from: a box's value, a list's field, or the
    // output box's text (main 编辑框1).
    QString textOf(Window window, const QString &control) const;
    // The control that has the focus in the window, when the model knows it (a Tab moves
    // it along an order the model does not follow): a box, a list or a button.
    std::optional<QString> focusIn(Window window) const;
    int positionOf(Window window, const QString &list) const;
    static bool isOutputBox(Window window, const QString &control);
    static bool isList(const QString &control);

    void apply(const Action &action);
    // What the last undo or redo acted on: the output box (main 编辑框1), a box or a list's
    // field, or nothing (a button of the skill window, the note window).
    const std::optional<std::pair<Window, QString>> &undoTarget() const { return m_undoTarget; }
    // After the undo or redo, its target showed shown: see TextHistory::undone and redone.
    TextHistory::Verdict undoneTo(const QString &shown, bool redo);

    const TextHistory &output() const { return m_output; }
    // Where the output box's caret stands before an action: 组合's line goes in there. The
    // model follows the text, not the caret (undo puts it where Qt's merged steps say), so
    // it is told.
    void setOutputCaret(qsizetype caret) { m_outputCaret = caret; }
    // The program's undo history of the output box reached its bound (TextHistory::forget).
    void outputHistoryForgotten() { m_output.forget(); }
    // What the clipboard must hold: the last text pasted from elsewhere or copied.
    const QString &clipboard() const { return m_clipboard; }

    Offer offer() const;

private:
    struct List {
        int position = -1;
        TextHistory field;
    };
    struct Controls {
        QHash<QString, TextHistory> boxes;
        QHash<QString, List> lists;
        std::optional<QString> focus;
    };

    Controls &controls(Window window) { return window == Window::Main ? m_main : m_skill; }
    const Controls &controls(Window window) const { return window == Window::Main ? m_main : m_skill; }
    QString read(Window window, int box) const;
    int position(Window window, int list) const;
    TextHistory &historyOf(Window window, const QString &control);
    void leaveListField();
    void choose(List &list, const QStringList &items, int position, bool clicked = false);
    void edit(TextHistory &text, const Action &action, bool outputBox);
    void arrow(const Action &action);
    std::optional<std::pair<Window, QString>> undoTargetOf(const Action &action) const;
    void click(const Action &action);
    void insertLines(const QString &fragment);
    void keepAtTheEnd();
    void startOver();

    QList<Window> m_open{Window::Main};
    Controls m_main;
    Controls m_skill;
    TextHistory m_output;
    qsizetype m_outputCaret = 0;
    QString m_clipboard;
    // The list whose field the user typed into and has not left yet.
    std::optional<std::pair<Window, QString>> m_inListField;
    std::optional<std::pair<Window, QString>> m_undoTarget;

    std::optional<QString> m_copied; // the text last copied (按钮12) or saved in this run
    QStringList m_kept;              // the earlier runs' texts on offer, newest first
    QList<bool> m_keptFromFile;      // each: a file was open when it was kept
    bool m_fileOpen = false;         // the box works on a file (saved to, or gone on with after a restore)
};

// A text split into what one key press types: a surrogate pair stays together.
QStringList KeyPresses(const QString &text);

} // namespace model
