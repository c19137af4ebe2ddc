#include "model/output_model.h"

#include "model/line_breaks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace model {

namespace {

// A place: a position, and how many undo steps that change nothing shown may still come.
qsizetype placeAt(qsizetype position, qsizetype invisible = 0)
{
    return position * 4 + invisible;
}

qsizetype positionOf(qsizetype place)
{
    return place / 4;
}

qsizetype invisibleAt(qsizetype place)
{
    return place % 4;
}

// How many characters of before are gone in after: all but their common start and end.
qsizetype leaving(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return before.size() - head - tail;
}

void sortUnique(QList<qsizetype> &list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

void TextHistory::programStep(qsizetype start, qsizetype end, const QString &inserted)
{
    if (end > start || !inserted.isEmpty()) {
        const bool replacesAll = start == 0 && end == m_text.size();
        change({start, m_text.mid(start, end - start), inserted, true});
        m_lastReplacedAll = replacesAll;
    }
}

void TextHistory::forget()
{
    if (m_lastReplacedAll && positionOf(m_places.last()) == m_steps.size() && !m_steps.isEmpty()) {
        Step last = m_steps.takeLast();
        m_kept = last.removed.size();
        m_steps = {std::move(last)};
        m_places = {placeAt(1)};
    } else {
        m_kept = 0;
        m_steps.clear();
        m_places = {placeAt(0)};
    }
    m_aliases.clear();
    m_redo.clear();
    m_redoKnown = true;
    m_lastReplacedAll = false;
}

void TextHistory::userEdit(qsizetype start, qsizetype end, const QString &inserted)
{
    if (end > start)
        change({start, m_text.mid(start, end - start), QString(), false});
    if (!inserted.isEmpty())
        change({start, QString(), inserted, false});
}

void TextHistory::reset(const QString &text)
{
    m_lastReplacedAll = false;
    m_text = text;
    m_steps.clear();
    m_places = {placeAt(0)};
    m_aliases.clear();
    m_redo.clear();
    m_redoKnown = true;
}

// A new change follows the furthest place the history may stand at; the others with the
// same text stay possible starts of it.
void TextHistory::change(Step step)
{
    const qsizetype at = positionOf(m_places.last());
    m_aliases.removeIf([at](const auto &alias) { return alias.key() >= at; });
    if (m_places.size() > 1 || invisibleAt(m_places.last()) > 0)
        m_aliases.insert(at, m_places);
    m_steps.resize(at);
    m_text.replace(step.at, step.removed.size(), step.inserted);
    m_kept += step.removed.size();
    m_lastReplacedAll = false;
    m_steps.append(std::move(step));
    m_places = {placeAt(m_steps.size())};
    m_redo.clear();
    m_redoKnown = true;
}

// The position after the program's last step up to position, or the history's start.
qsizetype TextHistory::runStart(qsizetype position) const
{
    while (position > 0 && !m_steps[position - 1].program)
        --position;
    return position;
}

// The position before the program's next step after position, or the history's end.
qsizetype TextHistory::runEnd(qsizetype position) const
{
    while (position < m_steps.size() && !m_steps[position].program)
        ++position;
    return position;
}

// True when the user's change that starts at position brings a line break: its insertion,
// or its removal followed by an insertion in the same place.
bool TextHistory::bringsBreak(qsizetype position) const
{
    if (!m_breaksTakeSteps)
        return false;
    for (qsizetype i = position; i < std::min(position + 2, m_steps.size()); ++i) {
        const Step &s = m_steps[i];
        if (s.program || s.at != m_steps[position].at)
            return false;
        if (s.inserted.contains(kBreak))
            return true;
        if (!s.inserted.isEmpty())
            return false;
    }
    return false;
}

// The place a visible undo or redo reaching position may leave the history at.
qsizetype TextHistory::landing(qsizetype position) const
{
    return placeAt(position, bringsBreak(position) ? kInvisibleSteps : 0);
}

// Where Ctrl+Z may take the history from the position with nothing invisible left: back
// over the program's last step whole, or over any part of the user's run back to its start.
QList<qsizetype> TextHistory::undoFrom(qsizetype position) const
{
    if (position == 0)
        return {placeAt(0)}; // nothing to undo: the text stays
    if (m_steps[position - 1].program)
        return {placeAt(position - 1)};
    QList<qsizetype> places;
    for (qsizetype back = runStart(position); back < position; ++back)
        places.append(landing(back));
    return places;
}

QString TextHistory::textAt(qsizetype position) const
{
    QString text = m_text;
    for (qsizetype at = positionOf(m_places.last()); at > position; --at) {
        const Step &s = m_steps[at - 1];
        text.replace(s.at, s.inserted.size(), s.removed);
    }
    for (qsizetype at = positionOf(m_places.last()); at < position; ++at) {
        const Step &s = m_steps[at];
        text.replace(s.at, s.removed.size(), s.inserted);
    }
    return text;
}

// The places among places (ascending) whose text is shown, found by walking the steps
// from the furthest place the history may stand at, one step at a time.
QList<qsizetype> TextHistory::matching(const QList<qsizetype> &places, const QString &shown) const
{
    QList<qsizetype> positions;
    for (qsizetype place : places)
        positions.append(positionOf(place));
    sortUnique(positions);
    const qsizetype from = positionOf(m_places.last());
    QList<qsizetype> found;
    QString walked = m_text;
    qsizetype at = from;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        if (*it > from)
            continue;
        for (; at > *it; --at)
            walked.replace(m_steps[at - 1].at, m_steps[at - 1].inserted.size(), m_steps[at - 1].removed);
        if (walked == shown)
            found.append(at);
    }
    walked = m_text;
    at = from;
    for (qsizetype position : positions) {
        if (position <= from)
            continue;
        for (; at < position; ++at)
            walked.replace(m_steps[at].at, m_steps[at].removed.size(), m_steps[at].inserted);
        if (walked == shown)
            found.append(at);
    }
    QList<qsizetype> kept;
    for (qsizetype place : places) {
        if (found.contains(positionOf(place)))
            kept.append(place);
    }
    return kept;
}

void TextHistory::take(const QString &shown, QList<qsizetype> places)
{
    // What leaves the text is kept for redo; what comes back is no longer kept.
    m_kept = std::max<qsizetype>(0, m_kept + leaving(m_text, shown) - leaving(shown, m_text));
    m_lastReplacedAll = false;
    m_text = shown;
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype alias : m_aliases.value(positionOf(places[i]))) {
            if (!places.contains(alias))
                places.append(alias);
        }
    }
    sortUnique(places);
    m_places = std::move(places);
}

TextHistory::Verdict TextHistory::undone(const QString &shown)
{
    // Every place Ctrl+Z may reach from every place the history may stand at.
    QList<qsizetype> reachable;
    bool program = true;
    for (qsizetype place : std::as_const(m_places)) {
        const qsizetype position = positionOf(place);
        if (invisibleAt(place) > 0) {
            reachable.append(place - 1); // one step that changes nothing shown
            program = false;
        }
        if (position > 0 && !m_steps[position - 1].program)
            program = false;
        reachable += undoFrom(position);
    }
    sortUnique(reachable);
    const QList<qsizetype> found = matching(reachable, shown);
    if (found.isEmpty()) {
        Verdict verdict{false, textAt(positionOf(reachable.last())), {}};
        if (m_places == QList<qsizetype>{placeAt(0)})
            verdict.rule = u"the text unchanged: there was nothing to undo"_s;
        else if (program)
            verdict.rule = u"the text before the program's last change, that change undone whole"_s;
        else
            verdict.rule = u"one of the texts the user's own editing went through since the program last set the "
                           u"text, back to the text before that editing (the nearest is shown)"_s;
        return verdict;
    }
    if (m_redoKnown) {
        // Only with nothing to undo does Ctrl+Z take no step; a step may change nothing shown.
        const bool maybeNothing = m_places.contains(placeAt(0));
        if (shown != m_text || !maybeNothing) {
            QList<qsizetype> from = m_places;
            from.removeAll(placeAt(0));
            m_redo.append({from, m_text});
        } else if (m_places.size() > 1) {
            m_redo.clear();
            m_redoKnown = false;
        }
    }
    take(shown, found);
    return {};
}

TextHistory::Verdict TextHistory::redone(const QString &shown)
{
    if (m_redoKnown) {
        if (m_redo.isEmpty()) {
            if (shown != m_text)
                return {false, m_text, u"the text unchanged: there was nothing to redo"_s};
            return {};
        }
        if (shown != m_redo.last().text)
            return {false, m_redo.last().text, u"the text before the last Ctrl+Z, brought back whole"_s};
        const Undone back = m_redo.takeLast();
        take(shown, back.places);
        return {};
    }
    // Not known what is left to redo: nothing, steps that change nothing shown, the rest
    // of a run, or the program's next change whole.
    QList<qsizetype> reachable;
    for (qsizetype place : std::as_const(m_places)) {
        const qsizetype position = positionOf(place);
        reachable.append(place);
        reachable.append(landing(position));
        if (position == m_steps.size())
            continue;
        if (m_steps[position].program) {
            reachable.append(placeAt(position + 1));
            continue;
        }
        for (qsizetype ahead = position + 1; ahead <= runEnd(position); ++ahead)
            reachable.append(placeAt(ahead));
    }
    sortUnique(reachable);
    const QList<qsizetype> found = matching(reachable, shown);
    if (found.isEmpty())
        return {false, textAt(positionOf(reachable.last())),
                u"the text unchanged, a later text of the user's own editing, or the program's next change "
                u"brought back whole (the furthest is shown)"_s};
    take(shown, found);
    return {};
}

} // namespace model
