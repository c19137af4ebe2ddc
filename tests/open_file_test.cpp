// The main window working on a file: opened into the box as one undo step, saved back with
// the very bytes it had, the title naming it, GB18030 warned of and written as UTF-8 only
// once the user agreed, refusals that change nothing, the recent files, dropped files, and
// changes made to the file on disk by another program.

#include "gui_helpers.h"
#include "item_editor/file_session.h"
#include "item_editor/main_window.h"
#include "shell/save_output.h"
#include "shell/texts.h"
#include "system_faults.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using item_editor::FilePrompts;

namespace {

// An item file of about size bytes, with every kind of line and Chinese text.
QByteArray Items(qsizetype size, const QByteArray &lineBreak = "\r\n")
{
    QByteArray out;
    for (int n = 0; out.size() < size; ++n)
        out += "sword_" + QByteArray::number(n) + ":" + lineBreak + "  Id: DIAMOND_SWORD" + lineBreak
            + "  Display: '&b神剑 " + QByteArray::number(n) + "'" + lineBreak + "  Lore:" + lineBreak
            + "  - '&7锋利'" + lineBreak;
    return out;
}

} // namespace

class OpenFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openedAndSavedUnchangedKeepsEveryByte_data();
    void openedAndSavedUnchangedKeepsEveryByte();
    void editsAreWrittenInTheFilesOwnBreaks();
    void openIsOneUndoStepAndTheTitleFollows();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void gb18030IsWarnedOfAndSavedAsUtf8OnceAgreed();
    void saveAsMakesTheNewFileTheOpenOne();
    void ctrlSWithNoFileAsksForAName();
    void recentFilesKeepTheLastTen();
    void droppedFileIsOpened();
    void changeOnDiskIsReadAgainWhenNothingIsUnsaved();
    void changeOnDiskNeverOverwrittenUnasked();
    void restoredWorkGoesOnWithItsFile();

private:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_files->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QPlainTextEdit *box() const { return m_window->outputBox(); }
    QString boxText() const { return box()->document()->toPlainText(); }
    item_editor::FileSession &session() const { return m_window->files(); }
    QString verdict() const { return test::control<QLabel>(*m_window, u"标签19")->accessibleName(); }
    // Prompts that record what was asked and answer as told.
    void usePrompts()
    {
        FilePrompts prompts;
        prompts.askOpenPath = [this](QWidget *) { return m_openPath; };
        prompts.askSavePath = [this](QWidget *, const QString &suggested) {
            m_asked << u"save:"_s + QFileInfo(suggested).fileName();
            return m_savePath;
        };
        prompts.agreeToUtf8 = [this](QWidget *, const QString &) { m_asked << u"utf8"_s; return m_agree; };
        prompts.overwriteChangeOnDisk = [this](QWidget *, const QString &) { m_asked << u"overwrite"_s; return m_agree; };
        prompts.readAgainOverChanges = [this](QWidget *, const QString &) { m_asked << u"readAgain"_s; return m_agree; };
        prompts.tellFailure = [this](QWidget *, const QString &, const QString &reason) { m_failures << reason; };
        session().setPrompts(prompts);
    }

    item_editor::MainWindow *m_window = nullptr;
    // Qt reads the settings' folder once per process: one for the whole run, emptied
    // before each test.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_home; // each test's own kept work
    std::unique_ptr<QTemporaryDir> m_files;
    QString m_openPath, m_savePath;
    bool m_agree = true;
    QStringList m_asked, m_failures;
};

void OpenFileTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void OpenFileTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid() && m_files->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(u"data"_s)));
    shell::ProgramSettings().clear();
    m_window = new item_editor::MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_asked.clear();
    m_failures.clear();
    m_agree = true;
    usePrompts();
}

void OpenFileTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void OpenFileTest::openedAndSavedUnchangedKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray item = "sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神剑'\n";
    QByteArray crlf = item;
    crlf.replace("\n", "\r\n");
    QTest::newRow("LF") << item;
    QTest::newRow("CR LF") << crlf;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + crlf;
    QTest::newRow("no final break") << item.chopped(1);
    QTest::newRow("trailing spaces") << QByteArray("a: 1   \n  \nb: 2 \t\n");
    QTest::newRow("tabs") << QByteArray("a:\t'x\ty'\n\t\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only breaks") << QByteArray("\r\n\r\n");
    QTest::newRow("astral and no-break space") << QByteArray("a: '😀\xC2\xA0x'\n");
    QTest::newRow("5 MB of items") << Items(5 * 1024 * 1024);
}

// Through the real box: opened, then Ctrl+S with nothing changed.
void OpenFileTest::openedAndSavedUnchangedKeepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(u"items.yml"_s, bytes);
    QVERIFY(m_window->openFile(path));
    QVERIFY(m_failures.isEmpty());
    QVERIFY(QFile::remove(path)); // whatever is there next was written by the save
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(read(path), bytes);
    QVERIFY(m_asked.isEmpty());
}

// A file with both kinds of break is written back in the kind of its first break.
void OpenFileTest::editsAreWrittenInTheFilesOwnBreaks()
{
    const QString path = write(u"mixed.yml"_s, "a: 1\nb: 2\r\nc: 3\n");
    QVERIFY(m_window->openFile(path));
    QVERIFY(session().file()->format.mixedBreaks);
    test::type(*m_window, u"编辑框2", u"new"_s);
    test::click(*m_window, u"按钮1");
    QVERIFY(session().save());
    QCOMPARE(read(path), QByteArray("a: 1\nb: 2\nc: 3\nnew: \n  Id: \n  Display: ''\n"));
}

void OpenFileTest::openIsOneUndoStepAndTheTitleFollows()
{
    const QString formTitle = m_window->windowTitle();
    QCOMPARE(formTitle, u"Quendril Ostravane编辑器 "_s);
    test::type(*m_window, u"编辑框2", u"before"_s);
    test::click(*m_window, u"按钮1");
    const QString before = boxText();
    const QString path = write(u"物品.yml"_s, "x: 1\n");
    QVERIFY(m_window->openFile(path));
    QCOMPARE(boxText(), u"x: 1\n"_s);
    QCOMPARE(m_window->windowTitle(), u"物品.yml[*] - "_s + formTitle);
    QTRY_VERIFY(!m_window->isWindowModified());
    // Ctrl+Z from anywhere gives the text before the open back: the box differs from the file.
    QTest::keyClick(test::control(*m_window, u"按钮1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxText(), before);
    QTRY_VERIFY(m_window->isWindowModified());
    box()->redo();
    QTRY_VERIFY(!m_window->isWindowModified());
    test::click(*m_window, u"按钮2");
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(session().save());
    QTRY_VERIFY(!m_window->isWindowModified());
}

void OpenFileTest::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("folder") << u"folder"_s << QByteArray() << u"这是一个文件夹"_s;
    QTest::newRow("missing") << u"missing.yml"_s << QByteArray() << u"文件不存在"_s;
    QTest::newRow("NUL bytes") << u"binary.yml"_s << QByteArray("a: 1\n\0b", 7) << u"「"_s;
#ifdef Q_OS_LINUX
    QTest::newRow("unreadable") << u"secret.yml"_s << QByteArray("a: 1\n") << u"没有读取它的权限"_s;
#endif
    QTest::newRow("over 64 MB") << u"huge.yml"_s << QByteArray() << u"64 MB"_s;
}

void OpenFileTest::refusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = m_files->filePath(name);
    if (name == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (name == u"huge.yml") {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024 + 1));
    } else if (!bytes.isEmpty())
        QVERIFY(!write(name, bytes).isEmpty());
    test::type(*m_window, u"编辑框2", u"kept"_s);
    test::click(*m_window, u"按钮1");
    const QString before = boxText();
#ifdef Q_OS_LINUX
    // Root reads any file: its right to is lowered for this thread meanwhile.
    std::optional<PermissionsBind> bound;
    if (name == u"secret.yml") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        bound.emplace();
    }
#endif
    QVERIFY(!m_window->openFile(path));
#ifdef Q_OS_LINUX
    bound.reset();
#endif
    QCOMPARE(boxText(), before);
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].contains(QDir::toNativeSeparators(path)) && m_failures[0].contains(why),
             qPrintable(m_failures[0]));
    QVERIFY(!session().file());
    QCOMPARE(m_window->windowTitle(), u"Quendril Ostravane编辑器 "_s);
    box()->undo(); // the box's own last step is still the button's
    QVERIFY(boxText().isEmpty());
}

// A file that is not UTF-8 is read as GB18030 and warned of in the verdict at its first
// such character; a save asks once whether to write UTF-8, and never writes unasked.
void OpenFileTest::gb18030IsWarnedOfAndSavedAsUtf8OnceAgreed()
{
    const QString text = u"sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神剑'\n"_s;
    // 神剑 in GB18030 (C9 F1 BD A3), written out: Qt on Windows has no GB18030 encoder.
    const QByteArray ansi("sword:\n  Id: DIAMOND_SWORD\n  Display: '&b\xC9\xF1\xBD\xA3'\n");
    const QString path = write(u"ansi.yml"_s, ansi);
    QVERIFY(m_window->openFile(path));
    QCOMPARE(boxText(), text);
    QTRY_VERIFY2(verdict().contains(u"1 个提醒"_s), qPrintable(verdict()));
    const QString tip = test::control<QLabel>(*m_window, u"标签19")->toolTip();
    QVERIFY2(tip.contains(u"第 3 行"_s) && tip.contains(u"UTF-8"_s), qPrintable(tip));

    m_agree = false;
    QVERIFY(!session().save());
    QCOMPARE(m_asked, QStringList{u"utf8"_s});
    QCOMPARE(read(path), ansi);

    m_agree = true;
    QVERIFY(session().save());
    QCOMPARE(read(path), text.toUtf8());
    QTRY_VERIFY2(!verdict().contains(u"提醒"_s), qPrintable(verdict()));
    test::click(*m_window, u"按钮2");
    QVERIFY(session().save());
    QCOMPARE(m_asked, (QStringList{u"utf8"_s, u"utf8"_s}));
}

void OpenFileTest::saveAsMakesTheNewFileTheOpenOne()
{
    const QString first = write(u"first.yml"_s, "\xEF\xBB\xBF" "a: 1\n");
    QVERIFY(m_window->openFile(first));
    m_savePath = m_files->filePath(u"second.yml"_s);
    QVERIFY(session().saveAs());
    QCOMPARE(m_asked, QStringList{u"save:first.yml"_s});
    QCOMPARE(read(m_savePath), QByteArray("\xEF\xBB\xBF" "a: 1\n")); // the open file's format
    QCOMPARE(session().file()->path, m_savePath);
    QVERIFY(m_window->windowTitle().startsWith(u"second.yml[*]"_s));
    test::click(*m_window, u"按钮2");
    QVERIFY(session().save());
    QCOMPARE(read(first), QByteArray("\xEF\xBB\xBF" "a: 1\n"));
    QVERIFY(read(m_savePath).endsWith("Lore:\n"));
}

// With no file open, Ctrl+S asks for a name and writes what 一键复制 copies.
void OpenFileTest::ctrlSWithNoFileAsksForAName()
{
    test::paste(*m_window, u"编辑框2", u"剑"_s);
    test::click(*m_window, u"按钮1");
    m_savePath = m_files->filePath(u"new.yml"_s);
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_asked, QStringList{u"save:items.yml"_s});
    QCOMPARE(read(m_savePath), shell::ReadText(box()).toUtf8());
    QCOMPARE(session().file()->path, m_savePath);
}

void OpenFileTest::recentFilesKeepTheLastTen()
{
    QStringList opened;
    for (int n = 0; n < 12; ++n) {
        opened.prepend(write(u"f%1.yml"_s.arg(n), "a: 1\n"));
        QVERIFY(m_window->openFile(opened.first()));
    }
    QVERIFY(m_window->openFile(opened[3])); // opened again: first once more, not twice
    QStringList expected = opened.mid(0, 10);
    expected.move(3, 0);
    QCOMPARE(item_editor::FileSession::recentFiles(), expected);
    // One gone from disk is refused and forgotten.
    QVERIFY(QFile::remove(opened[0]));
    QVERIFY(!m_window->openFile(opened[0]));
    QVERIFY(!item_editor::FileSession::recentFiles().contains(opened[0]));
}

void OpenFileTest::droppedFileIsOpened()
{
    const QString path = write(u"dropped.yml"_s, "d: 1\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path); // file managers offer the path as text too: the box must not take it
    QWidget *viewport = box()->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(boxText(), u"d: 1\n"_s);
    QCOMPARE(session().file()->path, path);

    // Plain text still drops into the box as text.
    QMimeData textOnly;
    textOnly.setText(u"t"_s);
    QDragEnterEvent textEnter(at, Qt::CopyAction, &textOnly, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &textEnter);
    QVERIFY(textEnter.isAccepted());
}

void OpenFileTest::changeOnDiskIsReadAgainWhenNothingIsUnsaved()
{
    const QString path = write(u"watched.yml"_s, "a: 1\n");
    QVERIFY(m_window->openFile(path));
    QVERIFY(!write(u"watched.yml"_s, "a: 2\n").isEmpty());
    QTRY_COMPARE(boxText(), u"a: 2\n"_s);
    QVERIFY(m_asked.isEmpty());
    auto *notice = test::control<QLabel>(*m_window, u"fileNotice");
    QVERIFY(notice->isVisible());
    QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(path)));
    QTRY_VERIFY(!m_window->isWindowModified());
    box()->undo();
    QCOMPARE(boxText(), u"a: 1\n"_s);
    // A save of its own is no change from outside.
    box()->redo();
    QVERIFY(session().save());
    session().lookAtDisk();
    QVERIFY(m_asked.isEmpty());
}

// With unsaved changes the user chooses; kept, a later save asks before it overwrites.
void OpenFileTest::changeOnDiskNeverOverwrittenUnasked()
{
    const QString path = write(u"watched.yml"_s, "a: 1\n");
    QVERIFY(m_window->openFile(path));
    test::click(*m_window, u"按钮2");
    m_agree = false; // keep the box's text
    QVERIFY(!write(u"watched.yml"_s, "a: 2\n").isEmpty());
    QTRY_COMPARE(m_asked, QStringList{u"readAgain"_s});
    QCOMPARE(boxText(), u"a: 1\n  Lore:\n"_s);
    QVERIFY(!session().save()); // asked to overwrite; no
    QCOMPARE(m_asked, (QStringList{u"readAgain"_s, u"overwrite"_s}));
    QCOMPARE(read(path), QByteArray("a: 2\n"));
    m_agree = true;
    QVERIFY(session().save());
    QCOMPARE(read(path), QByteArray("a: 1\n  Lore:\n"));

    // Read again when the user says so.
    test::click(*m_window, u"按钮2");
    m_asked.clear();
    QVERIFY(!write(u"watched.yml"_s, "a: 3\n").isEmpty());
    QTRY_COMPARE(m_asked, QStringList{u"readAgain"_s});
    QCOMPARE(boxText(), u"a: 3\n"_s);
}

// The text of a file, changed and left unsaved when the window closed, is offered at the
// next start; restored, it goes on with its file when the user says so.
void OpenFileTest::restoredWorkGoesOnWithItsFile()
{
    const QString path = write(u"文件 夹.yml"_s, "a: 1\n");
    QVERIFY(m_window->openFile(path));
    test::click(*m_window, u"按钮2");
    m_window->close();
    delete m_window;
    m_window = new item_editor::MainWindow;
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window));
    usePrompts();
    FilePrompts prompts = session().prompts();
    QString askedAbout;
    prompts.continueWithFile = [&askedAbout](QWidget *, const QString &file) {
        askedAbout = file;
        return true;
    };
    session().setPrompts(prompts);
    auto *offer = test::control<QToolButton>(*m_window, u"按钮14");
    QTRY_VERIFY(offer->isVisible());
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(boxText(), u"a: 1\n  Lore:\n"_s);
    QTRY_COMPARE(askedAbout, path);
    QCOMPARE(session().file()->path, path);
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(m_window->windowTitle().startsWith(u"文件 夹.yml[*]"_s));
    QVERIFY(session().save());
    QCOMPARE(read(path), QByteArray("a: 1\n  Lore:\n"));
    QVERIFY(!m_window->isWindowModified());
}

QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
