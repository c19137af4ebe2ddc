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
#include <QHash>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using item_editor::FilePrompts;

Q_DECLARE_METATYPE(item_editor::UnsavedAnswer)
Q_DECLARE_METATYPE(item_editor::RestoredChoice)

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
    void openStartsItsOwnHistoryAndTheTitleFollows();
    void unsavedEditsAreAskedAboutBeforeAnotherFileOpens_data();
    void unsavedEditsAreAskedAboutBeforeAnotherFileOpens();
    void closingWithUnsavedFileEditsAsks_data();
    void closingWithUnsavedFileEditsAsks();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void gb18030IsWarnedOfAndSavedAsUtf8OnceAgreed();
    void anUnsureEncodingIsChosenBeforeTheTextIsShown_data();
    void anUnsureEncodingIsChosenBeforeTheTextIsShown();
    void saveAsMakesTheNewFileTheOpenOne();
    void ctrlSWithNoFileAsksForAName();
    void recentFilesKeepTheLastTen();
    void droppedFileIsOpened();
    void changeOnDiskIsReadAgainWhenNothingIsUnsaved();
    void changeOnDiskNeverOverwrittenUnasked();
    void fileRemovedAndWrittenAgainLaterIsReadAgain();
    void restoredWorkGoesOnWithItsFile_data();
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
        prompts.agreeToUtf8 = [this](QWidget *, const QString &, const QString &encoding) {
            m_asked << u"utf8:"_s + encoding;
            return m_agree;
        };
        prompts.chooseEncoding = [this](QWidget *, const QString &path, const QList<item_editor::EncodingChoice> &choices) {
            QStringList names;
            for (const item_editor::EncodingChoice &choice : choices) {
                names << choice.name;
                m_previews.insert(choice.name, choice.preview);
            }
            m_asked << u"encoding:"_s + QFileInfo(path).fileName() + u":"_s + names.join(u',');
            return m_encodingAnswer;
        };
        prompts.overwriteChangeOnDisk = [this](QWidget *, const QString &) { m_asked << u"overwrite"_s; return m_agree; };
        prompts.readAgainOverChanges = [this](QWidget *, const QString &) { m_asked << u"readAgain"_s; return m_agree; };
        prompts.askAboutUnsaved = [this](QWidget *, const QString &path, item_editor::UnsavedMoment moment) {
            m_asked << (moment == item_editor::UnsavedMoment::Opening ? u"unsaved-open:"_s : u"unsaved-close:"_s)
                    + QFileInfo(path).fileName();
            if (m_unsavedAnswer == item_editor::UnsavedAnswer::Save && path.isEmpty())
                m_savePath = m_files->filePath(u"scratch.yml"_s);
            return m_unsavedAnswer;
        };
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
    item_editor::UnsavedAnswer m_unsavedAnswer = item_editor::UnsavedAnswer::Discard;
    QStringList m_asked, m_failures;
    std::optional<document::Encoding> m_encodingAnswer;
    QHash<QString, QString> m_previews; // by encoding: what the choice of encodings showed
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
    m_encodingAnswer.reset();
    m_previews.clear();
    m_agree = true;
    m_unsavedAnswer = item_editor::UnsavedAnswer::Discard;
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

// A file with breaks of several kinds: a line typed into keeps its own; a line added takes
// the file's main kind (the more common one); the last line's lone CR stays.
void OpenFileTest::editsAreWrittenInTheFilesOwnBreaks()
{
    const QString path = write(u"mixed.yml"_s, "a: 1\nb: 2\r\nc: 3\n  d: \xE2\x80\xA8x\r");
    QVERIFY(m_window->openFile(path));
    QVERIFY(session().file()->format.mixedBreaks);
    QTextCursor cursor(box()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    box()->setTextCursor(cursor);
    QTest::keyClicks(box(), u"2"_s);
    QVERIFY(session().save());
    QCOMPARE(read(path), QByteArray("a: 1\nb: 22\r\nc: 3\n  d: \xE2\x80\xA8x\r"));
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClicks(box(), u"e: 5"_s);
    QVERIFY(session().save());
    QCOMPARE(read(path), QByteArray("a: 1\nb: 22\r\ne: 5\nc: 3\n  d: \xE2\x80\xA8x\r"));
}

// An open starts the box's history afresh: no undo reaches the text before it, so no save
// can write that text into the file.
void OpenFileTest::openStartsItsOwnHistoryAndTheTitleFollows()
{
    const QString formTitle = m_window->windowTitle();
    QCOMPARE(formTitle, u"Quendril Ostravane编辑器 "_s);
    const QString path = write(u"物品.yml"_s, "x: 1\n");
    QVERIFY(m_window->openFile(path));
    QCOMPARE(boxText(), u"x: 1\n"_s);
    QCOMPARE(m_window->windowTitle(), u"物品.yml[*] - "_s + formTitle);
    QTRY_VERIFY(!m_window->isWindowModified());
    for (int n = 0; n < 3; ++n)
        QTest::keyClick(test::control(*m_window, u"按钮1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxText(), u"x: 1\n"_s);
    QVERIFY(!box()->document()->isUndoAvailable());
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(read(path), QByteArray("x: 1\n"));

    test::click(*m_window, u"按钮2");
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(session().save());
    QTRY_VERIFY(!m_window->isWindowModified());
    box()->undo(); // back to the file's text as opened: differs from the file now
    QTRY_VERIFY(m_window->isWindowModified());
    box()->redo();
    QTRY_VERIFY(!m_window->isWindowModified());
    QVERIFY(m_asked.isEmpty());
}

// Every way of opening another file asks first when the box holds edits that would be
// lost: the open file's unsaved changes, or a text of no file neither saved nor copied.
void OpenFileTest::unsavedEditsAreAskedAboutBeforeAnotherFileOpens_data()
{
    QTest::addColumn<bool>("fromFile");      // the box's edits belong to an open file
    QTest::addColumn<bool>("copied");        // 一键复制 after the edits
    QTest::addColumn<QString>("way");        // dialog (Ctrl+O), drop, or a direct open (recent, command line)
    QTest::addColumn<item_editor::UnsavedAnswer>("answer");
    QTest::addColumn<QString>("asked");      // empty: nothing asked
    using A = item_editor::UnsavedAnswer;
    QTest::newRow("file, Ctrl+O, cancel") << true << false << u"dialog"_s << A::Cancel << u"unsaved-open:first.yml"_s;
    QTest::newRow("file, drop, save") << true << false << u"drop"_s << A::Save << u"unsaved-open:first.yml"_s;
    QTest::newRow("file, recent, don't save") << true << false << u"open"_s << A::Discard << u"unsaved-open:first.yml"_s;
    QTest::newRow("file copied, still asked") << true << true << u"open"_s << A::Cancel << u"unsaved-open:first.yml"_s;
    QTest::newRow("no file, cancel") << false << false << u"open"_s << A::Cancel << u"unsaved-open:"_s;
    QTest::newRow("no file, save as") << false << false << u"dialog"_s << A::Save << u"unsaved-open:"_s;
    QTest::newRow("no file, copied: nothing to ask") << false << true << u"drop"_s << A::Cancel << QString();
}

void OpenFileTest::unsavedEditsAreAskedAboutBeforeAnotherFileOpens()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, copied);
    QFETCH(QString, way);
    QFETCH(item_editor::UnsavedAnswer, answer);
    QFETCH(QString, asked);
    const QString first = write(u"first.yml"_s, "a: 1\n");
    const QString second = write(u"second.yml"_s, "b: 2\n");
    if (fromFile)
        QVERIFY(m_window->openFile(first));
    test::click(*m_window, u"按钮2");
    const QString edited = boxText();
    if (copied)
        test::click(*m_window, u"按钮12");
    m_unsavedAnswer = answer;

    if (way == u"dialog") {
        m_openPath = second;
        QTest::keyClick(box(), Qt::Key_O, Qt::ControlModifier);
    } else if (way == u"drop") {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(second)});
        const QPoint at = box()->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &drop);
    } else {
        m_window->openFile(second);
    }
    // A drop opens its file once the drop is over.
    if (!asked.isEmpty())
        QTRY_COMPARE(m_asked.filter(u"unsaved"_s), QStringList{asked});
    const bool opened = asked.isEmpty() || answer != item_editor::UnsavedAnswer::Cancel;
    QTRY_COMPARE(boxText(), opened ? u"b: 2\n"_s : edited);
    QCOMPARE(m_asked.filter(u"unsaved"_s), asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(session().file().has_value(), opened || fromFile);
    if (!opened) {
        if (fromFile) {
            QCOMPARE(session().file()->path, first);
            QTRY_VERIFY(m_window->isWindowModified());
        }
        return;
    }
    QCOMPARE(session().file()->path, second);
    box()->undo(); // the open is no undo step
    QCOMPARE(boxText(), u"b: 2\n"_s);
    // Saved where the answer said so, else the earlier file is as it was.
    const QString saved = fromFile ? first : m_files->filePath(u"scratch.yml"_s);
    if (answer == item_editor::UnsavedAnswer::Save)
        QCOMPARE(read(saved), edited.toUtf8().replace("\n", fromFile ? "\n" : "\r\n"));
    else
        QCOMPARE(read(first), QByteArray("a: 1\n"));
}

// Esc and the window's close box ask about an open file's unsaved edits, copied or not;
// with no file open they close as ever (the text is kept for the next start).
void OpenFileTest::closingWithUnsavedFileEditsAsks_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<item_editor::UnsavedAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("onDisk");
    using A = item_editor::UnsavedAnswer;
    QTest::newRow("save") << true << A::Save << true << QByteArray("a: 1\n  Lore:\n");
    QTest::newRow("don't save") << true << A::Discard << true << QByteArray("a: 1\n");
    QTest::newRow("cancel") << true << A::Cancel << false << QByteArray("a: 1\n");
    QTest::newRow("no file: nothing asked") << false << A::Cancel << true << QByteArray("a: 1\n");
}

void OpenFileTest::closingWithUnsavedFileEditsAsks()
{
    QFETCH(bool, fromFile);
    QFETCH(item_editor::UnsavedAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(QByteArray, onDisk);
    const QString path = write(u"items.yml"_s, "a: 1\n");
    if (fromFile)
        QVERIFY(m_window->openFile(path));
    test::click(*m_window, u"按钮2");
    test::click(*m_window, u"按钮12"); // a copy is no save
    m_unsavedAnswer = answer;
    QTest::keyClick(box(), Qt::Key_Escape);
    QCOMPARE(m_asked, fromFile ? QStringList{u"unsaved-close:items.yml"_s} : QStringList());
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(read(path), onDisk);
    if (!closes) {
        // The close box asks the same.
        test::closeThroughWindowSystem(m_window);
        QCOMPARE(m_asked.size(), 2);
        QVERIFY(m_window->isVisible());
    }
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
    // Refused at once: reading a pipe nobody writes to would wait forever.
    QTest::newRow("named pipe") << u"pipe.yml"_s << QByteArray() << u"不是普通文件"_s;
    QTest::newRow("device") << u"/dev/zero"_s << QByteArray() << u"不是普通文件"_s;
#endif
    QTest::newRow("over 64 MB") << u"huge.yml"_s << QByteArray() << u"64 MB"_s;
}

void OpenFileTest::refusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = name.startsWith(u'/') ? name : m_files->filePath(name);
    if (name == u"folder")
        QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_LINUX
    else if (name == u"pipe.yml")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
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

// A file in GB18030 is read as such and warned of in the verdict at its first character
// that is not UTF-8; a save asks once whether to write UTF-8, and never writes unasked.
void OpenFileTest::gb18030IsWarnedOfAndSavedAsUtf8OnceAgreed()
{
    const QString text = u"sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神剑'\n  Lore:\n  - '传说中的武器'\n  - '石头做的剑'\n"_s;
    // Written out: Qt on Windows has no GB18030 encoder. Enough characters for uchardet to
    // be sure.
    const QByteArray ansi("sword:\n  Id: DIAMOND_SWORD\n  Display: '&b\xC9\xF1\xBD\xA3'\n  Lore:\n"
                          "  - '\xB4\xAB\xCB\xB5\xD6\xD0\xB5\xC4\xCE\xE4\xC6\xF7'\n  - '\xCA\xAF\xCD\xB7\xD7\xF6\xB5\xC4\xBD\xA3'\n");
    const QString path = write(u"ansi.yml"_s, ansi);
    QVERIFY(m_window->openFile(path));
    QCOMPARE(boxText(), text);
    QTRY_VERIFY2(verdict().contains(u"1 个提醒"_s), qPrintable(verdict()));
    const QString tip = test::control<QLabel>(*m_window, u"标签19")->toolTip();
    QVERIFY2(tip.contains(u"第 3 行"_s) && tip.contains(u"UTF-8"_s), qPrintable(tip));

    m_agree = false;
    QVERIFY(!session().save());
    QCOMPARE(m_asked, QStringList{u"utf8:GB18030"_s});
    QCOMPARE(read(path), ansi);

    m_agree = true;
    QVERIFY(session().save());
    QCOMPARE(read(path), text.toUtf8());
    QTRY_VERIFY2(!verdict().contains(u"提醒"_s), qPrintable(verdict()));
    test::click(*m_window, u"按钮2");
    QVERIFY(session().save());
    QCOMPARE(m_asked, (QStringList{u"utf8:GB18030"_s, u"utf8:GB18030"_s}));
}

// A file whose few characters read cleanly in several encodings is not shown until the
// user chose one, each offered with its reading of the line; Esc opens nothing. The
// chosen one is what the verdict and the question before the save name.
void OpenFileTest::anUnsureEncodingIsChosenBeforeTheTextIsShown_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("Big5 chosen") << true;
    QTest::newRow("Esc") << false;
}

void OpenFileTest::anUnsureEncodingIsChosenBeforeTheTextIsShown()
{
    QFETCH(bool, choose);
    // 神劍 in Big5 (AF AB BC 43), which GB18030 reads too, as other characters.
    const QByteArray big5("sword:\n  Id: DIAMOND_SWORD\n  Display: '&b\xAF\xAB\xBC" "C'\n");
    const QString path = write(u"big5.yml"_s, big5);
    const QString before = boxText();
    if (choose)
        m_encodingAnswer = document::Encoding::Big5;
    QCOMPARE(m_window->openFile(path), choose);
    QCOMPARE(m_asked.size(), 1);
    QVERIFY2(m_asked[0].startsWith(u"encoding:big5.yml:"_s) && m_asked[0].contains(u"Big5"_s), qPrintable(m_asked[0]));
    QCOMPARE(m_previews.value(u"Big5"_s), u"Display: '&b神劍'"_s);
    QVERIFY(m_failures.isEmpty());
    if (!choose) {
        QCOMPARE(boxText(), before);
        QVERIFY(!session().file());
        return;
    }
    const QString text = u"sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神劍'\n"_s;
    QCOMPARE(boxText(), text);
    QTRY_VERIFY2(verdict().contains(u"1 个提醒"_s), qPrintable(verdict()));
    const QString tip = test::control<QLabel>(*m_window, u"标签19")->toolTip();
    QVERIFY2(tip.contains(u"Big5"_s) && !tip.contains(u"猜测"_s), qPrintable(tip));
    QVERIFY(session().save());
    QCOMPARE(m_asked.last(), u"utf8:Big5"_s);
    QCOMPARE(read(path), text.toUtf8());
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

// A file removed (as some programs save: remove, then write anew) comes back later: its
// folder tells, and it is read again.
void OpenFileTest::fileRemovedAndWrittenAgainLaterIsReadAgain()
{
    const QString path = write(u"gone.yml"_s, "a: 1\n");
    QVERIFY(m_window->openFile(path));
    QVERIFY(QFile::remove(path));
    auto *notice = test::control<QLabel>(*m_window, u"fileNotice");
    QTRY_VERIFY(notice->isVisible() && notice->text().contains(u"已不在磁盘上"_s));
    QTest::qWait(1000); // well after the removal was settled
    QVERIFY(!write(u"gone.yml"_s, "a: 2\n").isEmpty());
    QTRY_COMPARE(boxText(), u"a: 2\n"_s);
    QVERIFY(m_asked.isEmpty());
}

// The text of a file, changed and left unsaved when the window closed, is offered at the
// next start. Restored, it goes on with its file when the user says so; when another
// program changed the file since, the user chooses, and a save never overwrites that
// change unasked. A restore never adds its text to another open file's.
void OpenFileTest::restoredWorkGoesOnWithItsFile_data()
{
    QTest::addColumn<QByteArray>("changedOnDisk"); // empty: the file is as it was kept
    QTest::addColumn<item_editor::RestoredChoice>("choice");
    QTest::addColumn<bool>("otherFileOpen");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("fileAfter"); // the open file's name afterwards; empty: none
    using C = item_editor::RestoredChoice;
    const QString restored = u"a: 1\n  Lore:\n"_s;
    QTest::newRow("unchanged: goes on with it") << QByteArray() << C::NewText << false << restored << u"文件 夹.yml"_s;
    QTest::newRow("changed: keep the restored text") << QByteArray("a: 2\n") << C::KeepRestored << false << restored
                                                     << u"文件 夹.yml"_s;
    QTest::newRow("changed: take the disk's") << QByteArray("a: 2\n") << C::TakeDisk << false << u"a: 2\n"_s
                                              << u"文件 夹.yml"_s;
    QTest::newRow("changed: a new text") << QByteArray("a: 2\n") << C::NewText << false << restored << QString();
    QTest::newRow("another file open") << QByteArray() << C::NewText << true << restored << u"文件 夹.yml"_s;
}

void OpenFileTest::restoredWorkGoesOnWithItsFile()
{
    QFETCH(QByteArray, changedOnDisk);
    QFETCH(item_editor::RestoredChoice, choice);
    QFETCH(bool, otherFileOpen);
    QFETCH(QString, boxAfter);
    QFETCH(QString, fileAfter);
    const QString path = write(u"文件 夹.yml"_s, "a: 1\n");
    QVERIFY(m_window->openFile(path));
    test::click(*m_window, u"按钮2");
    m_unsavedAnswer = item_editor::UnsavedAnswer::Discard;
    m_window->close();
    delete m_window;
    if (!changedOnDisk.isEmpty())
        QVERIFY(!write(u"文件 夹.yml"_s, changedOnDisk).isEmpty());
    m_window = new item_editor::MainWindow;
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window));
    usePrompts();
    const QString other = write(u"other.yml"_s, "o: 1\n");
    if (otherFileOpen) {
        QVERIFY(m_window->openFile(other));
        test::click(*m_window, u"按钮2"); // unsaved: asked about, and let go
    }
    m_asked.clear();
    FilePrompts prompts = session().prompts();
    prompts.continueWithFile = [this](QWidget *, const QString &file) {
        m_asked << u"continue:"_s + QFileInfo(file).fileName();
        return true;
    };
    prompts.restoreOverChangedFile = [this, choice](QWidget *, const QString &file) {
        m_asked << u"changed:"_s + QFileInfo(file).fileName();
        return choice;
    };
    session().setPrompts(prompts);
    auto *offer = test::control<QToolButton>(*m_window, u"按钮14");
    QTRY_VERIFY(offer->isVisible());
    QVERIFY(offer->toolTip().contains(QDir::toNativeSeparators(path)));
    QTest::mouseClick(offer, Qt::LeftButton);
    QStringList asked;
    if (otherFileOpen)
        asked << u"unsaved-open:other.yml"_s;
    asked << (changedOnDisk.isEmpty() ? u"continue:文件 夹.yml"_s : u"changed:文件 夹.yml"_s);
    QTRY_COMPARE(m_asked, asked);
    QCOMPARE(boxText(), boxAfter);
    QCOMPARE(session().file() ? QFileInfo(session().file()->path).fileName() : QString(), fileAfter);
    if (otherFileOpen)
        QCOMPARE(read(other), QByteArray("o: 1\n"));
    if (fileAfter.isEmpty() || boxAfter != u"a: 1\n  Lore:\n"_s)
        return;
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(m_window->windowTitle().startsWith(u"文件 夹.yml[*]"_s));
    // Saved: a change made on disk since the text was kept is overwritten only when agreed.
    m_agree = true;
    QVERIFY(session().save());
    QCOMPARE(m_asked.contains(u"overwrite"_s), !changedOnDisk.isEmpty());
    QCOMPARE(read(path), QByteArray("a: 1\n  Lore:\n"));
    QTRY_VERIFY(!m_window->isWindowModified());
}

QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
