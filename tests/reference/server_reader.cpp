/*
 * Runs the server's Java reader as one child process and talks to it over pipes: each text goes to
 * its input as a decimal byte count, a newline and the UTF-8 bytes, and each answer comes back as
 * one JSON line that VerdictFromJson turns into a verdict. The constructor only sets the program
 * and its arguments from the reading way, so start must succeed before verdictsOn, which otherwise
 * fails at once. Every failure returns empty and leaves its reason in m_error for error().
 */
#include "reference/server_reader.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

namespace reference {

namespace {

// A text SnakeYAML takes long over (tens of megabytes) still answers well within this.
constexpr int kAnswerMs = 120'000;

} // namespace

ServerReader::ServerReader(const item_reader::ServerReading &way)
{
    m_process.setProgram(QStringLiteral(SERVER_READER_JAVA));
    // Serial collection and a quick start: the texts are small and the machine is shared.
    m_process.setArguments({u"-XX:+UseSerialGC"_s, u"-XX:TieredStopAtLevel=1"_s, u"-Duser.timezone=UTC"_s, u"-cp"_s,
                            way.snakeYaml2 ? QStringLiteral(SERVER_READER_CLASSPATH_2)
                                           : QStringLiteral(SERVER_READER_CLASSPATH),
                            u"ServerReader"_s, way.composeWithComments ? u"compose"_s : u"load"_s,
                            QString::number(way.nestingLimit)});
}

ServerReader::~ServerReader()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        // The second wait collects the killed process, so it has ended before the QProcess is
        // destroyed.
        m_process.waitForFinished(5000);
    }
}

bool ServerReader::start()
{
    m_process.start();
    if (!m_process.waitForStarted(30'000)) {
        m_error = u"the server's reader (%1) did not start: %2"_s.arg(m_process.program(), m_process.errorString());
        return false;
    }
    return true;
}

QList<Verdict> ServerReader::verdictsOn(const QStringList &texts)
{
    if (m_process.state() != QProcess::Running) {
        m_error = u"the server's reader is not running"_s;
        return {};
    }
    // All texts are written before any answer is read. The byte count lets the program find where
    // each text ends even though the texts hold CR LF breaks.
    for (const QString &text : texts) {
        const QByteArray utf8 = text.toUtf8();
        m_process.write(QByteArray::number(utf8.size()) + '\n' + utf8);
    }
    QList<Verdict> verdicts;
    QDeadlineTimer deadline(kAnswerMs);
    // The deadline restarts after each verdict, so 120 s bounds the wait between two answers, not
    // the whole batch; ten slow texts may take far longer in all.
    while (verdicts.size() < texts.size()) {
        if (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine();
            const std::optional<Verdict> verdict = VerdictFromJson(line);
            if (!verdict) {
                m_error = u"the server's reader answered something else than a verdict: %1"_s.arg(
                    QString::fromUtf8(line.left(500)));
                return {};
            }
            verdicts.append(*verdict);
            deadline.setRemainingTime(kAnswerMs);
            continue;
        }
        // Waiting also writes what is still buffered for the program's input.
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            // The reason gives how many verdicts came, whether the program is still running (a
            // timeout) or has ended, and up to 2000 bytes of its error output.
            m_error = u"the server's reader gave %1 of %2 verdicts (%3); its errors: %4"_s.arg(
                verdicts.size()).arg(texts.size()).arg(m_process.state() == QProcess::Running
                                                           ? u"no answer within %1 s"_s.arg(kAnswerMs / 1000)
                                                           : u"it ended"_s,
                                                       QString::fromUtf8(m_process.readAllStandardError().left(2000)));
            return {};
        }
    }
    return verdicts;
}

std::optional<Verdict> ServerReader::verdictOn(const QString &text)
{
    const QList<Verdict> verdicts = verdictsOn({text});
    // Empty exactly when verdictsOn failed, with the reason then in error().
    return verdicts.isEmpty() ? std::nullopt : std::optional(verdicts.front());
}

} // namespace reference
