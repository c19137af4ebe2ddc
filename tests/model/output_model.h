#pragma once
// A text with its undo history, as Ctrl+Z and redo must find it: the output box (each
// break as kBreak), or a single-line field.
//
// The history is a list of small changes. A change the program makes (a fragment, the
// skill line, clearing) is one undo step, undone and redone whole. The user's own typing,
// pasting and cutting are recorded one key press, one paste or one cut at a time, removal
// and insertion apart; Qt merges such changes into undo steps of its own choosing, so
// Ctrl+Z may take back any number of them, but never more than the user's own run of
// changes since the program's last step. The history therefore does not always know where
// in a run it stands: it keeps every place whose text is the one shown.
//
// In the output box, Enter into an empty line is more than one undo step for Qt: once
// Ctrl+Z has brought the text back, up to kInvisibleSteps more may change nothing shown.
// The history allows them after any change of the user's that brings a line break.
//
// Redo brings back exactly what the undo before it took, in turn; a new change drops what
// was left to redo.

#include <QHash>
#include <QList>
#include <QString>

namespace model {

class TextHistory
{
public:
    static constexpr qsizetype kInvisibleSteps = 2;
    // breaksTakeSteps: the output box's history, where a line break may take more than one
    // undo step; a single-line field takes none.
    explicit TextHistory(bool breaksTakeSteps = false) : m_breaksTakeSteps(breaksTakeSteps) {}

    const QString &text() const { return m_text; }
    // About how many characters the history holds that are not in the text: what changes
    // removed, and what undo and redo took out of the text and have not brought back.
    qsizetype kept() const { return m_kept; }
    // The program's history reached its bound and forgot its steps: all of them, or all but
    // the last when the last change was the program replacing the whole text (清空, 组合,
    // a restore), which forgets the steps before it first and keeps its own.
    void forget();

    // A change of the program's own: [start, end) replaced by inserted, as one undo step.
    // A change that changes nothing (an empty fragment) is no step at all.
    void programStep(qsizetype start, qsizetype end, const QString &inserted);
    // The user's own change of [start, end) into inserted: its removal, then its insertion.
    void userEdit(qsizetype start, qsizetype end, const QString &inserted);
    // The text set anew, with no history (what a list's choice does to its field).
    void reset(const QString &text);

    struct Verdict {
        bool ok = true;
        QString expected; // a text that would have been right: the only one, or the nearest
        QString rule;     // what was expected, in words
    };
    // Ctrl+Z (undo) or Ctrl+Shift+Z / Ctrl+Y (redo) left the text as shown. When the history
    // allows it, the history takes it over; otherwise it stays as it was.
    Verdict undone(const QString &shown);
    Verdict redone(const QString &shown);

private:
    struct Step {
        qsizetype at;
        QString removed;
        QString inserted;
        bool program;
    };
    struct Undone {
        QList<qsizetype> places;
        QString text;
    };
    void change(Step step);
    qsizetype runStart(qsizetype position) const;
    qsizetype runEnd(qsizetype position) const;
    bool bringsBreak(qsizetype position) const;
    qsizetype landing(qsizetype position) const;
    QList<qsizetype> undoFrom(qsizetype position) const;
    QString textAt(qsizetype position) const;
    QList<qsizetype> matching(const QList<qsizetype> &places, const QString &shown) const;
    void take(const QString &shown, QList<qsizetype> places);

    bool m_breaksTakeSteps;
    QString m_text;
    // m_steps[i] turns the text at position i into the text at position i + 1.
    QList<Step> m_steps;
    // Every place the history may stand at, ascending: a position, and how many undo steps
    // that change nothing shown may still come before it (see kInvisibleSteps), as
    // position * 4 + steps. Their texts are all m_text.
    QList<qsizetype> m_places{0};
    // Positions where a change was made while the history might have stood at other places
    // with the same text: any of those was the real start of what followed.
    QHash<qsizetype, QList<qsizetype>> m_aliases;
    // What redo brings back, the next first (at the end). Only known while every undo
    // since the last change visibly changed the text: an undo that changed nothing shown
    // may or may not have taken a step, and redo is then only held to the runs.
    QList<Undone> m_redo;
    bool m_redoKnown = true;
    qsizetype m_kept = 0;
    bool m_lastReplacedAll = false; // the last change was the program's replacement of the text
};

} // namespace model
