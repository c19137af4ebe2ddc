#pragma once
// The server's own YAML reader (SnakeYAML, run by tests/reference/ServerReader.java on the
// JDK found at build time), started once and asked about many texts, read the way of a
// release: Yaml.load with SnakeYAML 1.33, or the configuration's compose with comments with
// 1.33 or 2.2. Never skips: when it cannot start or answer, the caller gets the reason and fails.

#include "reference/server_verdict.h"

#include <QProcess>
#include <QStringList>

namespace reference {

class ServerReader
{
public:
    explicit ServerReader(const item_reader::ServerReading &way = {});
    ~ServerReader();

    // Starts the Java program; false, with the reason in error(), when it cannot.
    bool start();
    // The verdicts on the texts, in order; empty, with the reason in error(), when the
    // program does not answer them all within a generous time.
    QList<Verdict> verdictsOn(const QStringList &texts);
    std::optional<Verdict> verdictOn(const QString &text);
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QString m_error;
};

} // namespace reference
