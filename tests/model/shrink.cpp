#include "model/shrink.h"

namespace model {

namespace {

// True when a character starts at index i of text, not between the two halves of a
// surrogate pair.
bool startsCharacter(const QString &text, qsizetype i)
{
    return i == 0 || !(text[i - 1].isHighSurrogate() && text[i].isLowSurrogate());
}

// The UTF-16 index where the text's second half of characters starts, or 0 when it holds
// one character or none: a surrogate pair counts as one character.
qsizetype middleBoundary(const QString &text)
{
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        characters += startsCharacter(text, i) ? 1 : 0;
    if (characters < 2)
        return 0;
    for (qsizetype i = 0, seen = 0; i < text.size(); ++i) {
        if (startsCharacter(text, i) && seen++ == characters / 2)
            return i;
    }
    return 0;
}

class Shrinker
{
public:
    Shrinker(const Failure &target, QDeadlineTimer deadline, const Replay &replay)
        : m_target(target), m_deadline(deadline), m_replay(replay) {}

    // Replays the actions; when they fail the same way, keeps what ran up to the failure.
    bool fails(const QList<Action> &actions)
    {
        const RunResult run = m_replay(actions);
        ++m_result.replays;
        m_lastFailure = run.failure;
        if (!run.failure.failed() || !run.failure.sameKindAs(m_target))
            return false;
        m_result.actions = run.performed.mid(0, run.failedAt + 1);
        m_result.failure = run.failure;
        return true;
    }

    // Removes chunks of actions, halving the chunk size whenever none can go.
    void dropActions()
    {
        for (qsizetype chunk = m_result.actions.size() / 2; chunk >= 1 && !m_deadline.hasExpired();) {
            bool dropped = false;
            for (qsizetype at = 0; at < m_result.actions.size() && !m_deadline.hasExpired();) {
                QList<Action> candidate = m_result.actions;
                candidate.remove(at, std::min(chunk, candidate.size() - at));
                if (!candidate.isEmpty() && fails(candidate))
                    dropped = true;
                else
                    at += chunk;
            }
            if (!dropped)
                chunk /= 2;
        }
    }

    // Shortens every text: its first half, then its second half, as long as it fails.
    void shortenTexts()
    {
        for (qsizetype i = 0; i < m_result.actions.size() && !m_deadline.hasExpired(); ++i) {
            bool shorter = true;
            while (shorter && !m_deadline.hasExpired()) {
                shorter = false;
                const QString text = m_result.actions[i].text;
                const qsizetype middle = middleBoundary(text);
                if (middle == 0)
                    break;
                for (const QString &half : {text.first(middle), text.sliced(middle)}) {
                    QList<Action> candidate = m_result.actions;
                    candidate[i].text = half;
                    if (fails(candidate)) {
                        shorter = true;
                        break;
                    }
                }
            }
        }
    }

    Shrunk m_result;
    Failure m_lastFailure;

private:
    Failure m_target;
    QDeadlineTimer m_deadline;
    const Replay &m_replay;
};

} // namespace

RunResult ReplayInWindows(const QList<Action> &actions)
{
    ReplaySource source(actions);
    return RunRandomUser(source);
}

Shrunk ShrinkFailure(const QList<Action> &failing, const Failure &failure, QDeadlineTimer deadline, const Replay &replay)
{
    Shrinker shrinker(failure, deadline, replay);
    shrinker.m_result.actions = failing;
    shrinker.m_result.failure = failure;
    shrinker.m_result.reproduced = shrinker.fails(failing);
    if (!shrinker.m_result.reproduced) {
        shrinker.m_result.replayedAs = shrinker.m_lastFailure;
        return shrinker.m_result;
    }
    shrinker.dropActions();
    shrinker.shortenTexts();
    shrinker.dropActions();
    return shrinker.m_result;
}

} // namespace model
