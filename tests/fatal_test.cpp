// The fatal failures end the process with exit code -1 after showing an error box.

#include "child_process.h"

#include <QProcess>
#include <QTest>

// Each data row becomes one run of FATAL_PROBE, a program path fixed at build time, with the row's
// failure name as its only argument.
class FatalTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endsWithErrorBoxAndMinusOne_data();
    void endsWithErrorBoxAndMinusOne();
};

void FatalTest::endsWithErrorBoxAndMinusOne_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("out of memory while obtaining a text") << QStringLiteral("out-of-memory") << QStringLiteral("内存不足");
    QTest::newRow("out of memory while the box inserts a fragment")
        << QStringLiteral("out-of-memory-appending") << QStringLiteral("内存不足");
    QTest::newRow("out of memory while the box takes a whole text")
        << QStringLiteral("out-of-memory-setting") << QStringLiteral("内存不足");
    QTest::newRow("main window not created") << QStringLiteral("window-not-created") << QStringLiteral("无法创建主窗口");
}

void FatalTest::endsWithErrorBoxAndMinusOne()
{
    QFETCH(QString, failure);
    QFETCH(QString, boxText);
    QProcess probe;
    probe.start(QStringLiteral(FATAL_PROBE), {failure});
    // The 60-second wait turns an error box that nobody answers into a failed test instead of a
    // hung one.
    QVERIFY(probe.waitForFinished(60000));
    const QString output = test::OutputText(probe.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("error box: ") + boxText), qPrintable(output));
    // The probe prints "not reached" only when the failing call returned, so its absence shows the
    // failure ended the process where it happened.
    QVERIFY(!output.contains(QStringLiteral("not reached")));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // Comparing with test::kMinusOneExitCode rather than -1 lets the same check pass on Unix,
    // where the parent sees 255.
    QCOMPARE(probe.exitCode(), test::kMinusOneExitCode);
}

QTEST_GUILESS_MAIN(FatalTest)
#include "fatal_test.moc"
