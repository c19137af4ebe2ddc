// Saving the output box to a file: the bytes on disk, what a failed save leaves behind and
// says, and 保存为 with its dialog, its remembered folder and its warning box.
//
// The failures are real ones. A full disk and a read-only file system are small tmpfs
// mounts in a mount namespace of this thread's own, seen by no other process (those rows
// skip where no such namespace can be made: not root, not Linux); denied permission is a
// new file in a read-only folder, with root's right to write anyway dropped for the test's
// thread (what a save keeps of a file, and where it writes in place: save_file_test).

#include "shell/controls.h"
#include "shell/output_box.h"
#include "gui_helpers.h"
#include "file_bytes.h"
#include "system_faults.h"
#include "shell/save_output.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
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

using test::entries;
using test::readBytes;
using test::writeBytes;



QSettings programSettings()
{
    return shell::ProgramSettings();
}

enum class Failure { MissingFolder, FolderAtPath, FileAsFolder, ProcFileSystem, NoPermission, ReadOnly, DiskFull };

} // namespace

Q_DECLARE_METATYPE(Failure)

class SaveOutputTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void savedBytesAreTheClipboardBytes();
    void replacesTheEarlierFileWhole();
    void failedSaveKeepsTheEarlierFileAndSaysWhy_data();
    void failedSaveKeepsTheEarlierFileAndSaysWhy();
    void lastFolderIsOfferedNextTime();
    void failureIsShownInAWarningBox();
    void fileDialogOffersAYamlNameInTheFolder();

private:
    QPlainTextEdit *m_box = nullptr;
    std::optional<QTemporaryDir> m_dir;
};

void SaveOutputTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A file named after the program, as no organization is set: in the test's own
    // configuration folder here, in %APPDATA% (the test's own Wine prefix) on Windows.
    const QString file = programSettings().fileName();
#ifdef Q_OS_WIN
    const QString roaming = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    QVERIFY2(!roaming.isEmpty() && file.startsWith(roaming, Qt::CaseInsensitive), qPrintable(file));
    const QString program = QCoreApplication::applicationName();
    QVERIFY2(file.endsWith(u'/' + program + u'/' + program + u".ini"_s), qPrintable(file));
#else
    const QString testConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(file.startsWith(testConfig), qPrintable(file));
#endif
}

void SaveOutputTest::cleanupTestCase()
{
    QFile::remove(programSettings().fileName());
}

void SaveOutputTest::init()
{
    programSettings().remove(u"save"_s);
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_box = new MultiLineEditBox;
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void SaveOutputTest::cleanup()
{
    delete m_box;
    m_dir.reset();
}

void SaveOutputTest::savedBytesAreTheClipboardBytes()
{
    AppendOutput(m_box, u"金剑:\r\n  Display: '&6金剑 😀'\r\n  Lore:\r\n  - 'a\u00a0b'\r\n"_s);
    m_box->setFocus();
    m_box->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_box, u"  - x"_s);
    QTest::keyClick(m_box, Qt::Key_Return, Qt::ShiftModifier); // a line separator, U+2028
    QTest::keyClicks(m_box, u"y"_s);
    CopyOutput(m_box);

    const QString path = m_dir->filePath(u"物品.yml"_s);
    QCOMPARE(SaveOutputTo(path, m_box), std::nullopt);
    const QByteArray onDisk = readBytes(path);
    QCOMPARE(onDisk, QGuiApplication::clipboard()->text().toUtf8());
    QCOMPARE(onDisk, QByteArray("\xe9\x87\x91\xe5\x89\x91:\r\n"
                                "  Display: '&6\xe9\x87\x91\xe5\x89\x91 \xf0\x9f\x98\x80'\r\n"
                                "  Lore:\r\n"
                                "  - 'a\xc2\xa0" "b'\r\n"
                                "  - x\r\ny"));
}

// A longer file is replaced, not written over from its start; an empty box gives an empty
// file, as 一键复制 gives an empty text; nothing else is left in the folder.
void SaveOutputTest::replacesTheEarlierFileWhole()
{
    const QString path = m_dir->filePath(u"items.yml"_s);
    QVERIFY(writeBytes(path, QByteArray(5000, 'z')));
    AppendOutput(m_box, u"a:\r\n"_s);
    QCOMPARE(SaveOutputTo(path, m_box), std::nullopt);
    QCOMPARE(readBytes(path), QByteArray("a:\r\n"));

    ClearOutput(m_box);
    QCOMPARE(SaveOutputTo(path, m_box), std::nullopt);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(entries(m_dir->path()), QStringList{u"items.yml"_s});
}

void SaveOutputTest::failedSaveKeepsTheEarlierFileAndSaysWhy_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("lines"); // 22 bytes each
    QTest::newRow("folder gone") << Failure::MissingFolder << u"文件夹不存在"_s << 400;
    QTest::newRow("path is a folder") << Failure::FolderAtPath << u"这是一个文件夹，不是文件"_s << 400;
    QTest::newRow("file used as a folder") << Failure::FileAsFolder << u"路径中有一级不是文件夹"_s << 400;
    QTest::newRow("inside /proc") << Failure::ProcFileSystem << u"这个位置不能新建文件"_s << 400;
    QTest::newRow("no permission") << Failure::NoPermission << u"文件夹是只读的"_s << 400;
    QTest::newRow("read-only file system") << Failure::ReadOnly << u"所在位置是只读的"_s << 400;
    // A text that fits in Qt's write buffer reaches the disk only as the file is closed;
    // a longer one fails while being written.
    QTest::newRow("disk full, short text") << Failure::DiskFull << u"磁盘已满"_s << 400;
    QTest::newRow("disk full, long text") << Failure::DiskFull << u"磁盘已满"_s << 4000;
}

void SaveOutputTest::failedSaveKeepsTheEarlierFileAndSaysWhy()
{
    QFETCH(Failure, failure);
    QFETCH(QString, reason);
    QFETCH(int, lines);
    AppendOutput(m_box, u"  - '第一行 😀'\r\n"_s.repeated(lines));
    const QByteArray earlier = "旧的:\r\n  Id: STONE\r\n";
    const QString folder = m_dir->filePath(u"place"_s);
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + u"/items.yml"_s;
    QString earlierPath = path; // the file that must keep its bytes, if any

#ifdef Q_OS_LINUX
    std::optional<PrivateMounts> mounts;
    std::optional<PermissionsBind> permissions;
    if (failure == Failure::ReadOnly || failure == Failure::DiskFull) {
        mounts.emplace();
        if (!mounts->ready() || !mounts->mountSmallFileSystem(folder))
            QSKIP("needs a mount namespace of its own (root on Linux)");
    }
#else
    if (failure == Failure::ProcFileSystem || failure == Failure::NoPermission || failure == Failure::ReadOnly
        || failure == Failure::DiskFull)
        QSKIP("the failure is made with Linux's own means");
#endif
    const auto writable = qScopeGuard([&folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    switch (failure) {
    case Failure::MissingFolder:
        path = m_dir->filePath(u"gone/items.yml"_s);
        earlierPath.clear();
        break;
    case Failure::FolderAtPath:
        path = folder;
        earlierPath = folder + u"/inside.yml"_s;
        break;
    case Failure::FileAsFolder:
        earlierPath = folder + u"/notes.txt"_s;
        path = earlierPath + u"/items.yml"_s;
        break;
    case Failure::ProcFileSystem:
        path = u"/proc/items.yml"_s;
        earlierPath.clear();
#ifdef Q_OS_LINUX
        // Only root gets past /proc's permissions, to be told no such file can be made.
        if (geteuid() != 0)
            reason = u"文件夹是只读的"_s;
#endif
        break;
    case Failure::NoPermission:
        // A new file: a writable one already there would be written in place.
        earlierPath.clear();
#ifdef Q_OS_LINUX
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        permissions.emplace();
        if (writeBytes(folder + u"/probe"_s, "x"))
            QSKIP("this thread may write past permissions");
#endif
        break;
    case Failure::ReadOnly:
#ifdef Q_OS_LINUX
        QVERIFY(writeBytes(earlierPath, earlier));
        QVERIFY(mounts->makeReadOnly(folder));
#endif
        break;
    case Failure::DiskFull: {
        QVERIFY(writeBytes(earlierPath, earlier));
        QFile filler(folder + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        int pages = 0;
        while (filler.write(page) == page.size())
            QVERIFY(++pages < 64); // the file system holds 16 pages
        break;
    }
    }
    if (!earlierPath.isEmpty() && !QFileInfo::exists(earlierPath))
        QVERIFY(writeBytes(earlierPath, earlier));
    const QStringList before = entries(folder);

    const std::optional<QString> result = SaveOutputTo(path, m_box);

    QVERIFY(result);
    const QString start = u"无法保存到「%1」：%2。（"_s.arg(QDir::toNativeSeparators(path), reason);
    QVERIFY2(result->startsWith(start), qPrintable(*result));
    QVERIFY2(result->endsWith(u"）"_s) && result->size() > start.size() + 1, qPrintable(*result)); // Qt's words
    if (!earlierPath.isEmpty())
        QCOMPARE(readBytes(earlierPath), earlier);
    QCOMPARE(entries(folder), before); // no half-written file left beside it
}

// The folder of each save is offered with the suggested name next time, also after the
// program starts again (QSettings); a cancelled dialog saves nothing and changes nothing;
// a folder since removed gives way to the documents folder.
void SaveOutputTest::lastFolderIsOfferedNextTime()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString one = m_dir->filePath(u"one"_s);
    const QString two = m_dir->filePath(u"two"_s);
    QVERIFY(QDir().mkpath(one));
    QVERIFY(QDir().mkpath(two));
    AppendOutput(m_box, u"a:\r\n"_s);

    QStringList offered;
    QString answer;
    const AskSavePath ask = [&](QWidget *, const QString &suggested) {
        offered << suggested;
        return answer;
    };
    test::Answerer<QMessageBox> boxes([](QMessageBox *box) { box->close(); });

    answer = one + u"/first.yml"_s;
    QVERIFY(SaveOutputAs(nullptr, m_box, ask));
    QCOMPARE(readBytes(answer), QByteArray("a:\r\n"));
    QCOMPARE(offered.last(), QDir(firstFolder).filePath(u"items.yml"_s));

    answer.clear(); // cancelled
    QVERIFY(!SaveOutputAs(nullptr, m_box, ask));
    QCOMPARE(offered.last(), one + u"/items.yml"_s);
    QCOMPARE(entries(one), QStringList{u"first.yml"_s});

    answer = two + u"/second.yml"_s;
    QVERIFY(SaveOutputAs(nullptr, m_box, ask));
    QCOMPARE(programSettings().value(QLatin1StringView(kLastSaveFolderKey)).toString(), two);
    QVERIFY(SaveOutputAs(nullptr, m_box, ask));
    QCOMPARE(offered.last(), two + u"/items.yml"_s);

    QVERIFY(QDir(two).removeRecursively());
    answer.clear();
    QVERIFY(!SaveOutputAs(nullptr, m_box, ask));
    QCOMPARE(offered.last(), QDir(firstFolder).filePath(u"items.yml"_s));
    QCOMPARE(boxes.answered(), 0);
}

void SaveOutputTest::failureIsShownInAWarningBox()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AppendOutput(m_box, u"a:\r\n"_s);
    const QString path = m_dir->filePath(u"gone/items.yml"_s);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QWidget *owner = nullptr;
    test::Answerer<QMessageBox> boxes([&](QMessageBox *box) {
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });

    QVERIFY(!SaveOutputAs(&window, m_box, [&](QWidget *, const QString &) { return path; }));

    QVERIFY(!boxes.timedOut());
    QCOMPARE(boxes.answered(), 1);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(title, u"保存失败"_s);
    QCOMPARE(owner, &window);
    QVERIFY2(text.startsWith(u"无法保存到「%1」：文件夹不存在。"_s.arg(QDir::toNativeSeparators(path))), qPrintable(text));
    QVERIFY(!QFileInfo::exists(path));
}

void SaveOutputTest::fileDialogOffersAYamlNameInTheFolder()
{
    const QString target = m_dir->filePath(u"chosen.yml"_s);
    QString title, folder;
    QStringList filters, selected;
    test::Answerer<QFileDialog> dialogs([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        selected = dialog->selectedFiles();
        // The offered name typed over, as a person would, and confirmed with Enter.
        QVERIFY(QTest::qWaitFor([dialog] { return qobject_cast<QLineEdit *>(dialog->focusWidget()); }, 5000));
        QWidget *name = dialog->focusWidget();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QFileInfo(target).completeBaseName()); // ".yml" is added
        QTest::keyClick(name, Qt::Key_Return);
    });

    const QString chosen = AskWithFileDialog(nullptr, m_dir->filePath(u"items.yml"_s));

    QVERIFY(!dialogs.timedOut());
    QCOMPARE(dialogs.answered(), 1);
    QCOMPARE(title, u"保存为"_s);
    QCOMPARE(filters, (QStringList{u"YAML 文件 (*.yml *.yaml)"_s, u"所有文件 (*)"_s}));
    QCOMPARE(folder, QDir(m_dir->path()).absolutePath());
    QCOMPARE(selected, QStringList{m_dir->filePath(u"items.yml"_s)});
    QCOMPARE(chosen, target);
}

QTEST_MAIN(SaveOutputTest)
#include "save_output_test.moc"
