// The output box's text kept on disk across a close or a crash, the offer to put an earlier
// run's text back, and the sliced copy of a document's text that the keeping shares with the
// live check.

#include "shell/controls.h"
#include "shell/kept_work.h"
#include "system_faults.h"
#include "shell/output_box.h"
#include "shell/text_snapshot.h"
#include "shell/texts.h"

#include <QCryptographicHash>
#include <QDir>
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
using namespace Qt::StringLiterals;

namespace {

constexpr int kKeptWithinMs = 15000; // a generous bound for a loaded machine; nothing is timed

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

Q_DECLARE_METATYPE(shell::KeptOffer::Kind)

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
    void offerGoesAwayWhenTheBoxChanges();
    void copiedTextIsNotOffered_data();
    void copiedTextIsNotOffered();
    void twoEditorsKeepTheirOwnFiles();
    void unreadableFileIsReportedAndLeft_data();
    void unreadableFileIsReportedAndLeft();
    void lockDecidesWhoseFileItIs_data();
    void lockDecidesWhoseFileItIs();
    void fullDiskKeepsTheEarlierText();

private:
    std::unique_ptr<QPlainTextEdit> newBox() const
    {
        auto box = std::make_unique<MultiLineEditBox>();
        box->resize(360, 320);
        return box;
    }
    // Waits (bounded) until the file holds the box's text.
    [[nodiscard]] static bool waitKept(const KeptWork &work, const QPlainTextEdit &box)
    {
        return QTest::qWaitFor([&] {
            const KeptText kept = KeptWork::read(work.path());
            return kept.readable && kept.text == ReadText(&box);
        }, kKeptWithinMs);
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
    QVERIFY(KeptWork::folder().startsWith(m_data->path()));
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
    QTest::qWait(50); // a stopped copy never finishes
    QVERIFY(finished.isEmpty());

    snapshot.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toString(), big + u"tail"_s);
    QCOMPARE(finished.at(0).at(1).value<QList<qsizetype>>().size(), 200001);
}

// A box that never changed writes nothing, and leaves the earlier runs' files as they were
// (offered again at the next start).
void KeptWorkTest::untouchedBoxKeepsNothing()
{
    const QString earlier = writeEarlierFile(u"earlier.kept"_s, u"old work"_s);
    const QByteArray before = fileBytes(earlier);
    QString path;
    {
        const auto box = newBox();
        KeptWork work(box.get());
        path = work.path();
        QCOMPARE(work.offer().kind, Kind::Restorable);
        work.markCopied();
        QVERIFY(work.keepNow());
        QTest::qWait(50);
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path + u".lock"_s));
    QCOMPARE(fileBytes(earlier), before);
    QVERIFY(!QFile::exists(earlier + u".lock"_s));

    const auto box = newBox();
    KeptWork again(box.get());
    QCOMPARE(again.offer().kind, Kind::Restorable);
    QCOMPARE(again.offer().path, earlier);
}

void KeptWorkTest::keptSoonAfterAChange()
{
    const auto box = newBox();
    KeptWork work(box.get());
    QSignalSpy kept(&work, &KeptWork::kept);
    QVERIFY(work.path().startsWith(KeptWork::folder()));
    QVERIFY(QFile::exists(work.path() + u".lock"_s)); // held from the start
    AppendOutput(box.get(), u"demo:\r\n  Id: STONE\r\n  Display: '石头'\r\n"_s);
    QVERIFY(waitKept(work, *box));
    QVERIFY(!kept.isEmpty());

    QTest::keyClicks(box.get(), u"more"_s);
    QVERIFY(waitKept(work, *box));
    QVERIFY(KeptWork::read(work.path()).text.endsWith(u"more"_s));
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
    KeptWork work(box.get());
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
    KeptWork work(box.get());
    AppendOutput(box.get(), u"first"_s);
    QVERIFY(work.keepNow());
    QCOMPARE(KeptWork::read(work.path()).text, u"first"_s);

    AppendOutput(box.get(), u"\r\nsecond"_s);
    work.markCopied(); // starts a write at once
    AppendOutput(box.get(), u"\r\nthird"_s);
    QVERIFY(work.keepNow());
    QCOMPARE(KeptWork::read(work.path()).text, u"first\r\nsecond\r\nthird"_s);
    QTest::qWait(100);
    QCOMPARE(KeptWork::read(work.path()).text, u"first\r\nsecond\r\nthird"_s);
}

void KeptWorkTest::earlierRunIsOfferedAndRestoredAsOneStep()
{
    const QString text = u"a:\r\n  Id: STONE\r\n  Lore:\r\n  - 第一行"_s;
    QString earlierPath;
    {
        const auto box = newBox();
        KeptWork earlier(box.get());
        QCOMPARE(earlier.offer().kind, Kind::None);
        AppendOutput(box.get(), text);
        QVERIFY(earlier.keepNow());
        earlierPath = earlier.path();
    }

    const auto box = newBox();
    box->show();
    KeptWork work(box.get());
    QCOMPARE(work.offer().kind, Kind::Restorable);
    QCOMPARE(work.offer().lineCount, 4);
    QCOMPARE(work.offer().path, earlierPath);
    QVERIFY(work.offer().keptAt.isValid());
    {
        // An editor started meanwhile finds the file claimed: only one is offered it.
        const auto otherBox = newBox();
        KeptWork other(otherBox.get());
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

// Working on instead of restoring passes the offer over. The newest earlier file is the
// one offered; every earlier file that reads whole goes once this run keeps its own text.
void KeptWorkTest::offerGoesAwayWhenTheBoxChanges()
{
    const QString older = writeEarlierFile(u"older.kept"_s, u"older work"_s, false, 120);
    const QString newer = writeEarlierFile(u"newer.kept"_s, u"newer\r\nwork"_s, false, 60);
    const auto box = newBox();
    KeptWork work(box.get());
    QCOMPARE(work.offer().kind, Kind::Restorable);
    QCOMPARE(work.offer().path, newer);
    QCOMPARE(work.offer().lineCount, 2);

    QSignalSpy offerChanged(&work, &KeptWork::offerChanged);
    AppendOutput(box.get(), u"new work"_s);
    QCOMPARE(offerChanged.size(), 1);
    QCOMPARE(work.offer().kind, Kind::None);
    QVERIFY(!work.restore());
    QCOMPARE(ReadText(box.get()), u"new work"_s);

    QVERIFY(waitKept(work, *box));
    QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(older) && !QFile::exists(newer); }, kKeptWithinMs));
    QCOMPARE(offerChanged.size(), 1);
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
        KeptWork earlier(box.get());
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
    KeptWork work(box.get());
    QCOMPARE(work.offer().kind, offered);
}

// Two editors at once: two files, neither touching the other's; a third started meanwhile
// offers neither, and once one ends its file is the one offered.
void KeptWorkTest::twoEditorsKeepTheirOwnFiles()
{
    const auto boxA = newBox();
    const auto boxB = newBox();
    auto workA = std::make_unique<KeptWork>(boxA.get());
    KeptWork workB(boxB.get());
    QVERIFY(workA->path() != workB.path());
    AppendOutput(boxA.get(), u"from A"_s);
    AppendOutput(boxB.get(), u"from B"_s);
    QVERIFY(waitKept(*workA, *boxA));
    QVERIFY(waitKept(workB, *boxB));
    QVERIFY(workB.keepNow());
    QCOMPARE(KeptWork::read(workA->path()).text, u"from A"_s);
    {
        const auto box = newBox();
        KeptWork third(box.get());
        QCOMPARE(third.offer().kind, Kind::None);
    }

    const QString pathA = workA->path();
    QVERIFY(workA->keepNow());
    workA.reset();
    const auto box = newBox();
    KeptWork next(box.get());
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
    KeptWork work(box.get());
#ifdef Q_OS_LINUX
    permissions.reset();
#endif
    QCOMPARE(work.offer().kind, Kind::Unreadable);
    QCOMPARE(work.offer().path, path);
    QVERIFY(!work.restore());
    QVERIFY(box->document()->isEmpty());

    AppendOutput(box.get(), u"new work"_s);
    QCOMPARE(work.offer().kind, Kind::None);
    QVERIFY(waitKept(work, *box));
    QTest::qWait(100);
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
        running.start(u"sleep"_s, {u"60"_s});
        QVERIFY(running.waitForStarted(10000));
        QVERIFY(writeFile(lockPath, lockFileOf(running.processId(), "sleep")));
        break;
    case Holder::ThisProcess:
        QVERIFY(held.tryLock(0));
        break;
    }
    const QByteArray lockBefore = fileBytes(lockPath);

    const auto box = newBox();
    auto work = std::make_unique<KeptWork>(box.get());
    QCOMPARE(work->offer().kind, offered);
    if (offered == Kind::None) {
        // Another editor's file and lock are never touched.
        AppendOutput(box.get(), u"new work"_s);
        QVERIFY(waitKept(*work, *box));
        QTest::qWait(100);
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
        KeptWork work(box.get());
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
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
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

QTEST_MAIN(KeptWorkTest)
#include "kept_work_test.moc"
