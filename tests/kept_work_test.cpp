// The output box's text kept on disk across a close or a crash, the offer to put an earlier
// run's text back, and the sliced copy of a document's text that the keeping shares with the
// live check.

#include "document/kept_work.h"
#include "document/line_breaks.h"
#include "document/text_snapshot.h"
#include "shell/controls.h"
#include "shell/output_box.h"
#include "shell/texts.h"
#include "system_faults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace shell;
using namespace document;
using namespace Qt::StringLiterals;

namespace {

// A watchdog for a loaded machine, not the promise: the time from a change to its keep is
// measured in bench/keeping_bench.cpp (keep_delay_ms_max_10MB, bounded at 2 s).
constexpr int kKeptWithinMs = 15000;

using Kind = KeptOffer::Kind;

// A kept file's bytes, made here independently of the keeper.
QByteArray keptFileBytes(const QByteArray &body, bool copied = false)
{
    const QByteArray hash = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    return "ostravane-kept 1 " + QByteArray::number(body.size()) + ' ' + hash + ' '
           + (copied ? hash : QByteArray("-")) + '\n' + body;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pid of a process that has ended.
qint64 deadPid()
{
    QProcess process;
    process.start(u"/bin/sh"_s, {u"-c"_s, u"exit 0"_s});
    if (!process.waitForStarted(10000))
        return -1;
    const qint64 pid = process.processId();
    process.waitForFinished(10000);
    return pid;
}

// The lock file a process with that pid and name would leave, in the format QLockFile
// writes (the rest of its lines taken from a lock of this process).
QByteArray lockFileOf(qint64 pid, const QByteArray &name)
{
    QTemporaryDir dir;
    QLockFile sample(dir.filePath(u"sample.lock"_s));
    if (!sample.tryLock(0))
        return {};
    QList<QByteArray> lines = fileBytes(dir.filePath(u"sample.lock"_s)).split('\n');
    lines[0] = QByteArray::number(pid);
    lines[1] = name;
    return lines.join('\n');
}


} // namespace

Q_DECLARE_METATYPE(document::KeptOffer::Kind)

class KeptWorkTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void snapshotIsTheClipboardText_data();
    void snapshotIsTheClipboardText();
    void snapshotStopsAtAChange();

    void untouchedBoxKeepsNothing();
    void keptSoonAfterAChange();
    void keptWhileChangesGoOn();
    void keepNowWritesAtOnce();
    void earlierRunIsOfferedAndRestoredAsOneStep();
    void offerOutlivesTheBoxsChanges();
    void everyCrashedRunIsOffered();
    void discardRemovesExactlyThatOne();
    void failedKeepIsSaidAndRetried();
    void copiedTextIsNotOffered_data();
    void copiedTextIsNotOffered();
    void twoEditorsKeepTheirOwnFiles();
    void unreadableFileIsReportedAndLeft_data();
    void unreadableFileIsReportedAndLeft();
    void lockDecidesWhoseFileItIs_data();
    void lockDecidesWhoseFileItIs();
    void fullDiskKeepsTheEarlierText();
    void readOnlyFolderStillOffersItsTexts();

private:
    std::unique_ptr<QPlainTextEdit> newBox() const
    {
        auto box = std::make_unique<MultiLineEditBox>();
        box->resize(360, 320);
        return box;
    }
    // Waits (bounded) until the file holds the box's text. The file is read now and after
    // each keep only: on Windows a file open for reading cannot be replaced, and reads of a
    // large file one after another would keep the keeper's writes from landing.
    [[nodiscard]] static bool waitKept(const KeptWork &work, const QPlainTextEdit &box)
    {
        QSignalSpy kept(&work, &KeptWork::kept);
        QElapsedTimer waited;
        waited.start();
        for (qsizetype seen = 0;; seen = kept.size()) {
            const KeptText text = KeptWork::read(work.path());
            if (text.readable && text.text == ReadText(&box))
                return true;
            const int left = kKeptWithinMs - int(waited.elapsed());
            if (left <= 0 || !QTest::qWaitFor([&] { return kept.size() > seen; }, left))
                return false;
        }
    }
    // Runs the event loop through a whole keep of another keeper, in a folder of its own:
    // its pause, its copy and its write on a worker. A keeper made before it has had the
    // same time to start and finish a write of its own.
    [[nodiscard]] bool waitForAKeep() const
    {
        QTemporaryDir elsewhere;
        const QByteArray home = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(elsewhere.path()));
        const auto box = newBox();
        QString otherFile;
        bool keptThere = false;
        {
            KeptWork other(box->document());
            qputenv("XDG_DATA_HOME", home);
            QSignalSpy kept(&other, &KeptWork::kept);
            AppendOutput(box.get(), u"x"_s);
            keptThere = kept.wait(kKeptWithinMs);
            otherFile = other.path();
        }
        // Windows keeps the work in %APPDATA%, which the variable does not move: there the
        // other keeper's file lies beside the test's own, and goes again.
        QFile::remove(otherFile);
        return keptThere;
    }
    // An earlier run's file, as that run would have written it, last written secondsAgo.
    QString writeEarlierFile(const QString &name, const QString &text, bool copied = false, int secondsAgo = 60)
    {
        const QString path = KeptWork::folder() + u'/' + name;
        QDir().mkpath(KeptWork::folder());
        if (!writeFile(path, keptFileBytes(text.toUtf8(), copied)))
            return {};
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_data;
};

void KeptWorkTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
#ifdef Q_OS_WIN
    // Windows keeps the work in %APPDATA%, which no variable moves: each test starts
    // with none there instead (the test program has a Wine prefix of its own).
    QVERIFY(QDir(QFileInfo(KeptWork::folder()).absolutePath()).removeRecursively());
#else
    QVERIFY(KeptWork::folder().startsWith(m_data->path()));
#endif
}

void KeptWorkTest::cleanup()
{
    m_data.reset();
}

void KeptWorkTest::snapshotIsTheClipboardText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("lineStarts");
    QTest::newRow("empty") << QString() << QList<qsizetype>{0};
    QTest::newRow("one line") << u"items:"_s << QList<qsizetype>{0};
    QTest::newRow("breaks of every kind")
        << u"a:\r\n  b\n\nc\u2028d\u2029e"_s << QList<qsizetype>{0, 4, 9, 11, 14, 17};
    QTest::newRow("Chinese, emoji, a byte-order mark, a no-break space")
        << u"\uFEFF名字: '钻石剑 😀'\r\n\u00A0x"_s << QList<qsizetype>{0, 15};
    QTest::newRow("ends with a break") << u"x\r\n"_s << QList<qsizetype>{0, 3};
}

// What a finished snapshot holds, what the one-go copy makes of the raw text, and what
// 一键复制 copies are the same text.
void KeptWorkTest::snapshotIsTheClipboardText()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, lineStarts);
    const auto box = newBox();
    AppendOutput(box.get(), text);

    TextSnapshot snapshot(box->document());
    QSignalSpy finished(&snapshot, &TextSnapshot::finished);
    snapshot.start();
    QVERIFY(finished.isEmpty()); // never inside start()
    QVERIFY(finished.wait(5000));
    const QString expected = ReadText(box.get());
    QCOMPARE(finished.at(0).at(0).toString(), expected);
    QCOMPARE(finished.at(0).at(1).value<QList<qsizetype>>(), lineStarts);
    QCOMPARE(WithCrLfBreaks(box->document()->toRawText()), expected);
}

// A change stops the copy under way; a new start copies the changed text, also when it
// takes many slices.
void KeptWorkTest::snapshotStopsAtAChange()
{
    const auto box = newBox();
    QString big;
    for (int line = 0; line < 200000; ++line)
        big += u"  - line "_s + QString::number(line) + u"\r\n"_s;
    SetOutput(box.get(), big);
    TextSnapshot snapshot(box->document());
    QSignalSpy finished(&snapshot, &TextSnapshot::finished);
    QSignalSpy aborted(&snapshot, &TextSnapshot::aborted);

    snapshot.start();
    AppendOutput(box.get(), u"tail"_s);
    QCOMPARE(aborted.size(), 1);
    QVERIFY(!snapshot.isCopying());

    // The new copy has as far to go as the stopped one had: had that one gone on, it would
    // have finished first.
    snapshot.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), big + u"tail"_s);
    QCOMPARE(finished.at(0).at(1).value<QList<qsizetype>>().size(), 200001);
}

// A box that never changed writes nothing, not at a copy, not at the end, not after a
// pause, and leaves the earlier runs' files as they were (offered again at the next start).
void KeptWorkTest::untouchedBoxKeepsNothing()
{
    const QString earlier = writeEarlierFile(u"earlier.kept"_s, u"old work"_s);
    const QByteArray before = fileBytes(earlier);
    QString path;
    {
        const auto box = newBox();
        KeptWork work(box->document());
        QSignalSpy kept(&work, &KeptWork::kept);
        path = work.path();
        QCOMPARE(work.offer().kind, Kind::Restorable);
        work.markCopied();
        QVERIFY(waitForAKeep()); // a write after a pause or the copy would have started meanwhile
        QVERIFY(work.keepNow());
        QVERIFY(kept.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path + u".lock"_s));
    QCOMPARE(fileBytes(earlier), before);
    QVERIFY(!QFile::exists(earlier + u".lock"_s));

    const auto box = newBox();
    KeptWork again(box->document());
    QCOMPARE(again.offer().kind, Kind::Restorable);
    QCOMPARE(again.offer().path, earlier);
}

void KeptWorkTest::keptSoonAfterAChange()
{
    const auto box = newBox();
    KeptWork work(box->document());
    QSignalSpy kept(&work, &KeptWork::kept);
    QVERIFY(work.path().startsWith(KeptWork::folder()));
    QVERIFY(QFile::exists(work.path() + u".lock"_s)); // held from the start
    AppendOutput(box.get(), u"demo:\r\n  Id: STONE\r\n  Display: '石头'\r\n"_s);
    QVERIFY(waitKept(work, *box));
    QTRY_VERIFY(!kept.isEmpty()); // said once the write's end reaches the window's thread

    QTest::keyClicks(box.get(), u"more"_s);
    QVERIFY(waitKept(work, *box));
    QVERIFY(KeptWork::read(work.path()).text.endsWith(u"more"_s));
#ifndef Q_OS_WIN
    // The user's alone: no other user of the machine reads a kept text.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(QFileInfo(work.path()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), owner);
    QCOMPARE(QFileInfo(KeptWork::folder()).permissions()
                 & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             owner | QFileDevice::ExeOwner);
#endif
}

// Changes that never pause still get the text kept: the sliced copy, stopped by every
// change, gives way to a copy in one go.
void KeptWorkTest::keptWhileChangesGoOn()
{
    const auto box = newBox();
    QString base;
    for (int line = 0; line < 150000; ++line)
        base += u"  - "_s + QString::number(line) + u"\r\n"_s;
    SetOutput(box.get(), base);
    KeptWork work(box->document());
    QTimer typist;
    typist.setInterval(2);
    QObject::connect(&typist, &QTimer::timeout, box.get(), [&box] { AppendOutput(box.get(), u"x"_s); });
    typist.start();
    const bool keptMeanwhile = QTest::qWaitFor([&] { return QFile::exists(work.path()); }, kKeptWithinMs);
    typist.stop();
    QVERIFY(keptMeanwhile);
    // Whatever moment it holds is whole: the base text and some of the typing.
    const KeptText kept = KeptWork::read(work.path());
    QVERIFY(kept.readable);
    QVERIFY(kept.text.startsWith(base));
    QVERIFY(QStringView(kept.text).sliced(base.size()).count(u'x') == kept.text.size() - base.size());
    QVERIFY(waitKept(work, *box));
}

// keepNow() writes before it returns, also over a write under way, which never lands later.
void KeptWorkTest::keepNowWritesAtOnce()
{
    const auto box = newBox();
    KeptWork work(box->document());
    AppendOutput(box.get(), u"first"_s);
    QVERIFY(work.keepNow());
    QCOMPARE(KeptWork::read(work.path()).text, u"first"_s);

    AppendOutput(box.get(), u"\r\nsecond"_s);
    work.markCopied(); // starts a write at once
    AppendOutput(box.get(), u"\r\nthird"_s);
    QVERIFY(work.keepNow());
    QCOMPARE(KeptWork::read(work.path()).text, u"first\r\nsecond\r\nthird"_s);
    QVERIFY(waitForAKeep()); // the write that was under way, or a later one, would have landed
    QCOMPARE(KeptWork::read(work.path()).text, u"first\r\nsecond\r\nthird"_s);
}

void KeptWorkTest::earlierRunIsOfferedAndRestoredAsOneStep()
{
    const QString text = u"a:\r\n  Id: STONE\r\n  Lore:\r\n  - 第一行"_s;
    QString earlierPath;
    {
        const auto box = newBox();
        KeptWork earlier(box->document());
        QCOMPARE(earlier.offer().kind, Kind::None);
        AppendOutput(box.get(), text);
        QVERIFY(earlier.keepNow());
        earlierPath = earlier.path();
    }

    const auto box = newBox();
    box->show();
    KeptWork work(box->document());
    QCOMPARE(work.offer().kind, Kind::Restorable);
    QCOMPARE(work.offer().lineCount, 4);
    QCOMPARE(work.offer().path, earlierPath);
    QVERIFY(work.offer().keptAt.isValid());
    {
        // An editor started meanwhile finds the file claimed: only one is offered it.
        const auto otherBox = newBox();
        KeptWork other(otherBox->document());
        QCOMPARE(other.offer().kind, Kind::None);
    }

    QSignalSpy offerChanged(&work, &KeptWork::offerChanged);
    QVERIFY(work.restore());
    QCOMPARE(ReadText(box.get()), text);
    QCOMPARE(offerChanged.size(), 1);
    QCOMPARE(work.offer().kind, Kind::None);
    QVERIFY(!work.restore());

    // One step: Ctrl+Z takes it all back, redo brings it again.
    box->setFocus();
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box->document()->isEmpty());
    QVERIFY(!box->document()->isUndoAvailable());
    box->redo();
    QCOMPARE(ReadText(box.get()), text);

    // Once this run keeps the text itself, the earlier file is settled and goes.
    QVERIFY(waitKept(work, *box));
    QVERIFY(QTest::qWaitFor([&] {
        return !QFile::exists(earlierPath) && !QFile::exists(earlierPath + u".lock"_s);
    }, kKeptWithinMs));
    QCOMPARE(offerChanged.size(), 1);
}

// Typing, pasting and clicking before restoring take nothing away: the offer and its file
// stay, also once this run has kept its own text; restoring then adds the kept text on
// lines of its own after the box's, as one undo step, and only then does its file go.
void KeptWorkTest::offerOutlivesTheBoxsChanges()
{
    const QString earlier = writeEarlierFile(u"crashed.kept"_s, u"crashed:\r\n  Id: STONE\r\n"_s);
    const auto box = newBox();
    box->show();
    KeptWork work(box->document());
    QSignalSpy offerChanged(&work, &KeptWork::offerChanged);
    QSignalSpy kept(&work, &KeptWork::kept);
    box->setFocus();
    QTest::keyClicks(box.get(), u"typed"_s);
    AppendOutput(box.get(), u"\r\nclicked"_s);
    QVERIFY(kept.wait(kKeptWithinMs));
    QVERIFY(waitKept(work, *box));
    QCOMPARE(work.offer().kind, Kind::Restorable);
    QCOMPARE(work.offer().path, earlier);
    QVERIFY(offerChanged.isEmpty());
    QCOMPARE(KeptWork::read(earlier).text, u"crashed:\r\n  Id: STONE\r\n"_s);
    QVERIFY(QFile::exists(earlier + u".lock"_s)); // still this run's claim

    QVERIFY(work.restore());
    QCOMPARE(ReadText(box.get()), u"typed\r\nclicked\r\ncrashed:\r\n  Id: STONE\r\n"_s);
    QCOMPARE(work.offer().kind, Kind::None);
    box->undo();
    QCOMPARE(ReadText(box.get()), u"typed\r\nclicked"_s);
    box->redo();
    QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(earlier) && !QFile::exists(earlier + u".lock"_s); },
                            kKeptWithinMs));
    QCOMPARE(KeptWork::read(work.path()).text, u"typed\r\nclicked\r\ncrashed:\r\n  Id: STONE\r\n"_s);
}

// Two runs that crashed: both are offered, newest first, each with its time and lines, and
// neither file goes when this run keeps its own text; restoring the older one leaves the
// newer on offer. At the next start both this run's text and the newer one are offered.
void KeptWorkTest::everyCrashedRunIsOffered()
{
    const QString older = writeEarlierFile(u"older.kept"_s, u"older work"_s, false, 120);
    const QString newer = writeEarlierFile(u"newer.kept"_s, u"newer\r\nwork\r\n"_s, false, 60);
    const QString handedBack = writeEarlierFile(u"copied.kept"_s, u"copied work"_s, true, 30);
    QString path;
    {
        const auto box = newBox();
        KeptWork work(box->document());
        path = work.path();
        const QList<KeptOffer> offers = work.offers();
        QCOMPARE(offers.size(), 2);
        QCOMPARE(offers[0].path, newer);
        QCOMPARE(offers[0].lineCount, 2);
        QCOMPARE(offers[1].path, older);
        QCOMPARE(offers[1].lineCount, 1);
        QVERIFY(offers[0].keptAt > offers[1].keptAt);
        QVERIFY(!QFile::exists(handedBack)); // its run copied it last: handed back already

        AppendOutput(box.get(), u"new work"_s);
        QVERIFY(waitKept(work, *box));
        QVERIFY(QFile::exists(older) && QFile::exists(newer));

        QVERIFY(work.restore(older));
        QCOMPARE(ReadText(box.get()), u"new work\r\nolder work"_s);
        QCOMPARE(work.offers().size(), 1);
        QCOMPARE(work.offer().path, newer);
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(older); }, kKeptWithinMs));
        QVERIFY(work.keepNow());
    }
    QVERIFY(QFile::exists(newer));
    QVERIFY(!QFile::exists(newer + u".lock"_s)); // let go at the end

    const auto box = newBox();
    KeptWork next(box->document());
    QCOMPARE(next.offers().size(), 2);
    QCOMPARE(next.offers()[0].path, path);
    QCOMPARE(next.offers()[0].lineCount, 2);
    QCOMPARE(next.offers()[1].path, newer);
}

// Discarding removes exactly that file, its lock let go; the others stay on offer and claimed.
void KeptWorkTest::discardRemovesExactlyThatOne()
{
    QDir().mkpath(KeptWork::folder());
    const QString damaged = KeptWork::folder() + u"/damaged.kept"_s;
    QVERIFY(writeFile(damaged, "not a kept file"));
    const QString first = writeEarlierFile(u"first.kept"_s, u"first"_s, false, 180);
    const QString second = writeEarlierFile(u"second.kept"_s, u"second"_s, false, 120);
    const QString third = writeEarlierFile(u"third.kept"_s, u"third"_s, false, 60);
    const auto box = newBox();
    KeptWork work(box->document());
    QCOMPARE(work.offers().size(), 4);
    QSignalSpy offerChanged(&work, &KeptWork::offerChanged);

    QVERIFY(work.discard(second));
    QCOMPARE(offerChanged.size(), 1);
    QVERIFY(!QFile::exists(second) && !QFile::exists(second + u".lock"_s));
    QStringList left;
    for (const KeptOffer &offer : work.offers())
        left.append(offer.path);
    QCOMPARE(left, (QStringList{damaged, third, first}));
    for (const QString &path : left)
        QVERIFY(QFile::exists(path) && QFile::exists(path + u".lock"_s));
    QVERIFY(!work.discard(second));
    QVERIFY(!work.discard(QString()));
    QVERIFY(!work.restore(second));
    QVERIFY(!work.restore(damaged));
    QVERIFY(box->document()->isEmpty());

    // An unreadable file goes only when the user says so.
    QVERIFY(work.discard(damaged));
    QVERIFY(!QFile::exists(damaged));
    QCOMPARE(work.offer().path, third);
}

// A keep that fails is said in plain words at once and tried again on a timer, whether or
// not the box changes; the word goes once a keep succeeds.
void KeptWorkTest::failedKeepIsSaidAndRetried()
{
    // A file where the program's data folder should be: nothing can be kept below it.
    const QString program = QFileInfo(KeptWork::folder()).absolutePath();
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    QVERIFY(writeFile(program, "in the way"));
    const auto box = newBox();
    KeptWork work(box->document());
    QSignalSpy failed(&work, &KeptWork::keepFailed);
    QSignalSpy kept(&work, &KeptWork::kept);
    AppendOutput(box.get(), u"unkept: 1\r\n"_s);
    QVERIFY(failed.wait(kKeptWithinMs));
    QCOMPARE(failed.at(0).at(0).toString(), u"路径中有一级不是文件夹"_s);
    QCOMPARE(work.failure(), u"路径中有一级不是文件夹"_s);
    QVERIFY(!work.keepNow());
    QVERIFY(kept.isEmpty());

    QVERIFY(QFile::remove(program));
    QVERIFY(kept.wait(KeptWork::kRetryMs + kKeptWithinMs)); // no change of the box since
    QVERIFY(work.failure().isEmpty());
    QCOMPARE(KeptWork::read(work.path()).text, u"unkept: 1\r\n"_s);
}

enum class Step { Append, Copy, Undo, WaitKept, WaitCopyKept };
Q_DECLARE_METATYPE(Step)

void KeptWorkTest::copiedTextIsNotOffered_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("keepNowAtTheEnd"); // else the run ends as if killed
    QTest::addColumn<Kind>("offered");
    using enum Step;
    QTest::newRow("copied, then closed") << QList{Append, Copy} << true << Kind::None;
    QTest::newRow("copied, changed, closed") << QList{Append, Copy, Append} << true << Kind::Restorable;
    QTest::newRow("changed back to the copied text") << QList{Append, Copy, Append, Undo} << true << Kind::None;
    QTest::newRow("never copied") << QList{Append, Append} << true << Kind::Restorable;
    QTest::newRow("copied after the text was kept, then killed")
        << QList{Append, WaitKept, Copy, WaitCopyKept} << false << Kind::None;
    QTest::newRow("kept, then killed") << QList{Append, WaitKept} << false << Kind::Restorable;
    QTest::newRow("copied twice") << QList{Append, Copy, Append, Copy} << true << Kind::None;
    QTest::newRow("copied twice in a row, changed, changed back")
        << QList{Append, Copy, Append, Copy, Append, Undo} << true << Kind::None;
}

void KeptWorkTest::copiedTextIsNotOffered()
{
    QFETCH(QList<Step>, steps);
    QFETCH(bool, keepNowAtTheEnd);
    QFETCH(Kind, offered);
    {
        const auto box = newBox();
        KeptWork earlier(box->document());
        int appended = 0;
        for (Step step : steps) {
            switch (step) {
            case Step::Append:
                AppendOutput(box.get(), u"line "_s + QString::number(++appended) + u"\r\n"_s);
                break;
            case Step::Copy:
                CopyOutput(box.get());
                earlier.markCopied();
                break;
            case Step::Undo:
                box->undo();
                break;
            case Step::WaitKept:
                QVERIFY(waitKept(earlier, *box));
                break;
            case Step::WaitCopyKept:
                QVERIFY(QTest::qWaitFor([&] {
                    const KeptText kept = KeptWork::read(earlier.path());
                    return kept.readable && kept.copiedHash == kept.hash;
                }, kKeptWithinMs));
                break;
            }
        }
        if (keepNowAtTheEnd)
            QVERIFY(earlier.keepNow());
    }
    const auto box = newBox();
    KeptWork work(box->document());
    QCOMPARE(work.offer().kind, offered);
}

// Two editors at once: two files, neither touching the other's; a third started meanwhile
// offers neither, and once one ends its file is the one offered.
void KeptWorkTest::twoEditorsKeepTheirOwnFiles()
{
    const auto boxA = newBox();
    const auto boxB = newBox();
    auto workA = std::make_unique<KeptWork>(boxA->document());
    KeptWork workB(boxB->document());
    QVERIFY(workA->path() != workB.path());
    AppendOutput(boxA.get(), u"from A"_s);
    AppendOutput(boxB.get(), u"from B"_s);
    QVERIFY(waitKept(*workA, *boxA));
    QVERIFY(waitKept(workB, *boxB));
    QVERIFY(workB.keepNow());
    QCOMPARE(KeptWork::read(workA->path()).text, u"from A"_s);
    {
        const auto box = newBox();
        KeptWork third(box->document());
        QCOMPARE(third.offer().kind, Kind::None);
    }

    const QString pathA = workA->path();
    QVERIFY(workA->keepNow());
    workA.reset();
    const auto box = newBox();
    KeptWork next(box->document());
    QCOMPARE(next.offer().kind, Kind::Restorable);
    QCOMPARE(next.offer().path, pathA);
    QCOMPARE(KeptWork::read(workB.path()).text, u"from B"_s);
}

void KeptWorkTest::unreadableFileIsReportedAndLeft_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("damage"); // besides the bytes
    const QByteArray good = keptFileBytes("name: '钻石'\r\nId: STONE");
    QByteArray wrongHash = good;
    wrongHash[wrongHash.size() - 1] = 'F';
    QTest::newRow("truncated") << good.first(good.size() - 3) << QString();
    QTest::newRow("cut inside the header") << good.first(30) << QString();
    QTest::newRow("bytes after the text") << good + "x" << QString();
    QTest::newRow("wrong hash") << wrongHash << QString();
    QTest::newRow("not UTF-8: a stray byte") << keptFileBytes("name: \xFF") << QString();
    QTest::newRow("not UTF-8: a sequence cut short") << keptFileBytes("name: \xE9\x92") << QString();
    QTest::newRow("not UTF-8: an overlong form") << keptFileBytes("\xC0\xAF") << QString();
    QTest::newRow("not UTF-8: a surrogate") << keptFileBytes("\xED\xA0\x80") << QString();
    QTest::newRow("another format") << "ostravane-kept 2" + good.sliced(16) << QString();
    QTest::newRow("no header") << QByteArray("name: x\r\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("a folder in its place") << QByteArray() << u"folder"_s;
    QTest::newRow("no permission to read") << good << u"unreadable"_s;
}

// A file that cannot be read whole is offered as unreadable, never loaded in part, and
// stays as it is, also after this run has kept its own text.
void KeptWorkTest::unreadableFileIsReportedAndLeft()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, damage);
    QDir().mkpath(KeptWork::folder());
    const QString path = KeptWork::folder() + u"/damaged.kept"_s;
    if (damage == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(writeFile(path, bytes));
    }
#ifdef Q_OS_LINUX
    std::optional<PermissionsBind> permissions;
#endif
    if (damage == u"unreadable"_s) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
#ifdef Q_OS_LINUX
        permissions.emplace();
#endif
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this thread reads files whatever their permissions say");
    }
    QVERIFY(!KeptWork::read(path).readable);

    const auto box = newBox();
    KeptWork work(box->document());
#ifdef Q_OS_LINUX
    permissions.reset();
#endif
    QCOMPARE(work.offer().kind, Kind::Unreadable);
    QCOMPARE(work.offer().path, path);
    QVERIFY(!work.restore());
    QVERIFY(box->document()->isEmpty());

    QSignalSpy kept(&work, &KeptWork::kept);
    AppendOutput(box.get(), u"new work"_s);
    QCOMPARE(work.offer().kind, Kind::Unreadable);
    QVERIFY(kept.wait(kKeptWithinMs)); // whatever this run settles, it has settled
    QVERIFY(QFileInfo::exists(path));
    if (damage.isEmpty())
        QCOMPARE(fileBytes(path), bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

enum class Holder { KilledEditor, RunningProcess, ThisProcess };
Q_DECLARE_METATYPE(Holder)

void KeptWorkTest::lockDecidesWhoseFileItIs_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<Kind>("offered");
    QTest::newRow("a killed editor's lock is taken over") << Holder::KilledEditor << Kind::Restorable;
    QTest::newRow("a running process's lock is respected") << Holder::RunningProcess << Kind::None;
    QTest::newRow("a lock of this process is respected") << Holder::ThisProcess << Kind::None;
}

void KeptWorkTest::lockDecidesWhoseFileItIs()
{
    QFETCH(Holder, holder);
    QFETCH(Kind, offered);
    const QString path = writeEarlierFile(u"other.kept"_s, u"other's work"_s);
    const QString lockPath = path + u".lock"_s;
    QProcess running;
    QLockFile held(lockPath);
    switch (holder) {
    case Holder::KilledEditor: {
        const qint64 pid = deadPid();
        QVERIFY(pid > 0);
        QVERIFY(writeFile(lockPath, lockFileOf(pid, "ostravane-editor")));
        // Old enough that only the pid can tell it is stale.
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        break;
    }
    case Holder::RunningProcess:
#ifdef Q_OS_WIN
        // cmd waits for the commands its open input may still bring.
        running.start(u"cmd.exe"_s, {u"/k"_s});
        QVERIFY(running.waitForStarted(10000));
        QVERIFY(writeFile(lockPath, lockFileOf(running.processId(), "cmd")));
#else
        running.start(u"sleep"_s, {u"60"_s});
        QVERIFY(running.waitForStarted(10000));
        QVERIFY(writeFile(lockPath, lockFileOf(running.processId(), "sleep")));
#endif
        break;
    case Holder::ThisProcess:
        QVERIFY(held.tryLock(0));
        break;
    }
    const QByteArray lockBefore = fileBytes(lockPath);

    const auto box = newBox();
    auto work = std::make_unique<KeptWork>(box->document());
    QCOMPARE(work->offer().kind, offered);
    if (offered == Kind::None) {
        // Another editor's file and lock are never touched.
        QSignalSpy kept(work.get(), &KeptWork::kept);
        AppendOutput(box.get(), u"new work"_s);
        QVERIFY(kept.wait(kKeptWithinMs));
        QCOMPARE(KeptWork::read(path).text, u"other's work"_s);
        QCOMPARE(fileBytes(lockPath), lockBefore);
    } else {
        QVERIFY(fileBytes(lockPath) != lockBefore); // this run holds it now
        work.reset();
        QVERIFY(!QFile::exists(lockPath));
    }
    if (running.state() != QProcess::NotRunning) {
        running.kill();
        running.waitForFinished(10000);
    }
}

// A write that does not fit leaves the file as it was, whole, and says so.
void KeptWorkTest::fullDiskKeepsTheEarlierText()
{
#ifdef Q_OS_LINUX
    QVERIFY(QDir().mkpath(KeptWork::folder()));
    std::optional<PrivateMounts> mounts;
    mounts.emplace();
    if (!mounts->mountSmallFileSystem(KeptWork::folder()))
        QSKIP("needs a mount namespace of its own (root on Linux)");
    {
        const auto box = newBox();
        KeptWork work(box->document());
        QSignalSpy failed(&work, &KeptWork::keepFailed);
        AppendOutput(box.get(), u"small: 1\r\n"_s);
        QVERIFY(work.keepNow());
        const QString filler = KeptWork::folder() + u"/filler"_s;
        {
            QFile file(filler);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(4096, 'f');
            int pages = 0;
            while (file.write(page) == page.size())
                QVERIFY(++pages < 64); // the file system holds 16 pages
        }
        // Small enough to wait in the file's buffer until the end of the write.
        AppendOutput(box.get(), QString(3000, u'x'));
        QVERIFY(!work.keepNow());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), u"磁盘已满"_s);
        const KeptText kept = KeptWork::read(work.path());
        QVERIFY(kept.readable);
        QCOMPARE(kept.text, u"small: 1\r\n"_s);
        const QString name = QFileInfo(work.path()).fileName();
        QCOMPARE(QDir(KeptWork::folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{name, name + u".lock"_s, u"filler"_s}));
    }
#else
    QSKIP("the full disk is made with Linux's own means");
#endif
}

// A folder where nothing can be written, not even a lock: its texts are offered all the
// same, and restoring one works; that nothing can be kept is said, and nothing is removed.
void KeptWorkTest::readOnlyFolderStillOffersItsTexts()
{
#ifdef Q_OS_LINUX
    QVERIFY(QDir().mkpath(KeptWork::folder()));
    PrivateMounts mounts;
    if (!mounts.mountSmallFileSystem(KeptWork::folder()))
        QSKIP("needs a mount namespace of its own (root on Linux)");
    const QString earlier = writeEarlierFile(u"earlier.kept"_s, u"old work"_s);
    QVERIFY(!earlier.isEmpty());
    QVERIFY(mounts.makeReadOnly(KeptWork::folder()));
    const auto box = newBox();
    KeptWork work(box->document());
    QCOMPARE(work.offer().kind, Kind::Restorable);
    QCOMPARE(work.offer().path, earlier);
    QVERIFY(work.restore());
    QCOMPARE(ReadText(box.get()), u"old work"_s);
    QVERIFY(!work.keepNow());
    QCOMPARE(work.failure(), u"所在位置是只读的"_s);
    QCOMPARE(KeptWork::read(earlier).text, u"old work"_s);
#else
    QSKIP("the read-only folder is made with Linux's own means");
#endif
}

QTEST_MAIN(KeptWorkTest)
#include "kept_work_test.moc"
