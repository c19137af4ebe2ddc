// `ostravane-editor --check`: the real program run with no display (DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM removed), its lines, messages and exit codes.

#include "check/command_line.h"
#include "child_process.h"
#include "shell/language.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// Registers the parser's Action type with Qt's meta-type system, which QTest::addColumn and QFETCH
// need for the readsTheArguments table.
Q_DECLARE_METATYPE(check::CommandLine::Action)

namespace {

// What one run of the program left behind. A default Run, with empty texts and exit code -1, is
// what run() returns when the program did not start or did not end in time.
struct Run {
    QString out;
    QString err;
    // Also -1 when the program ended by a signal or crash rather than by exiting, so such an end
    // never matches an expected code.
    int exitCode = -1;
};

// Where the program's standard streams lead, beyond the test's own pipes.
enum class Plumbing {
    // Every write to /dev/full fails with no space left on the device, however little is written.
    FullDisk,    // standard output to /dev/full
    // The read end is closed before the program starts, so its first write to standard output
    // raises SIGPIPE, which at its default ends a process; the rows expect exit code 2 and a
    // message instead.
    ClosedPipe,  // standard output to a pipe nobody reads, SIGPIPE at its default as a shell leaves it
    // The program starts with no descriptor 0 at all, which is not the same as an empty input: the
    // row expects a read failure, not an empty text.
    ClosedInput, // standard input closed (`<&-`)
};

} // namespace

// Registered so that Plumbing can be a column of failsWhenItCannotReadOrWrite's table.
Q_DECLARE_METATYPE(Plumbing)

class CheckCliTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Each test slot runs once for every row that its _data slot adds, with the row's values
    // fetched by QFETCH under the column names.
    void printsFindingsAndExitCode_data();
    void printsFindingsAndExitCode();
    void failsWhenItCannotReadOrWrite_data();
    void failsWhenItCannotReadOrWrite();
    void speaksEnglishWhenTheWindowsDo_data();
    void speaksEnglishWhenTheWindowsDo();
    void wrongArgumentsAndQuestions_data();
    void wrongArgumentsAndQuestions();
    void choosesTheWindowOnlyWhenAsked_data();
    void choosesTheWindowOnlyWhenAsked();
    void readsTheArguments_data();
    void readsTheArguments();

private:
    // Runs the built program once in m_dir with the given arguments and standard input, in the
    // given message language; prepare, when set, can redirect the program's streams before it
    // starts.
    Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &language = u"zh_CN"_s,
            const std::function<void(QProcess &)> &prepare = {});

    // Holds every file the rows name, written once by initTestCase. Each run uses it as its
    // working directory, so the rows can name files by relative paths. The directory and its files
    // are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace {

// The large file's item count, which that row's expected summary repeats.
constexpr int kLargeItems = 25000;
// One item with no finding, so the summary says 1 item and nothing else. It is also written under
// two names that begin with a dash.
const QByteArray kLoads = "Sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神剑'\n";
const QByteArray kWarned = "A:\n  Id: STONE\n  Options:\n    Unbreakable: maybe\nA:\n  Id: DIRT\n";
// Right in the newest release, too new for 1.20.4.
const QByteArray kNewNames = "Mace:\n  Id: minecraft:mace\n  Enchantments:\n  - wind_burst:1\n";
// Does not load: the apostrophe of Bob's closes the single-quoted text at column 16, and the error
// is reported at the s in column 17, which gives exit code 1.
const QByteArray kBroken = "A:\n  Id: STONE\n  Display: 'Bob's sword'\n";
// "神剑" in GB18030, what a Chinese Windows editor saves as "ANSI", with CR LF breaks: too
// few characters to tell GB18030 from Big5.
const QByteArray kGb18030 = "A:\r\n  Id: STONE\r\n  Display: \xC9\xF1\xBD\xA3\r\n";
// "神劍", "傳說中的武器" in Big5, what a traditional Chinese Windows editor saves: enough to tell.
const QByteArray kBig5 = "A:\n  Id: STONE\n  Display: '\xAF\xAB\xBC" "C'\n  Lore:\n  - '\xB6\xC7\xBB\xA1\xA4\xA4\xAA\xBA\xAAZ\xBE\xB9'\n"
                          "  - '\xB6\xC7\xBB\xA1\xA4\xA4\xAA\xBA\xAF\xAB\xBC" "C'\n";

// The system's own words for a missing file, which the program quotes: strerror's in the
// C locale the test gives it on Linux; Windows' own, in its language, on Windows.
// The system's reason, in the words Qt gives it in the program's language (on Windows,
// the system's own words).
QString MissingFileReason(shell::Language language = shell::Language::Chinese)
{
    // Gives Qt's wording for a file that does not exist, in the language asked for, so the
    // expected message matches what the program prints in that language. The current language is
    // put back afterwards so that later rows are not affected.
    const shell::Language was = shell::CurrentLanguage();
    shell::UseLanguage(language);
    // The name is relative to the test's own working directory, not m_dir, and is taken to be
    // absent there.
    QFile missing(u"surely-missing.yml"_s);
    // The result is not checked: the failure to open is what supplies errorString.
    missing.open(QIODevice::ReadOnly);
    const QString reason = missing.errorString();
    shell::UseLanguage(was);
    return reason;
}

// Messages that several rows expect, each after its own file:line:column prefix.
const QString kUnbreakable = u"warning: Unbreakable 的值「maybe」不是 true 或 false：服务器不会按你的意思处理它。"_s;
const QString kTwice = u"warning: 物品代号「A」在第 1 行已经用过：服务器只保留最后一个，前面那个会被悄悄丢掉。"_s;
const QString kApostrophe =
    u"error: 单引号文字在这里就结束了，后面却还有字：文字里的撇号 ' 要写成两个 ''，例如 'Bob''s sword'。"_s;
// Worded as a guess, unlike kBig5Foreign, because the GB18030 text has too few characters to rule
// out other encodings.
const QString kForeign = u"warning: 这个文件不是 UTF-8 编码的，看来是 GB18030（这只是猜测：其中的非英文字太少，也可能是别的编码），"
                         "而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。保存时会改存为 UTF-8。"_s;
const QString kBig5Foreign = u"warning: 这个文件是 Big5 编码的，而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。"
                             "保存时会改存为 UTF-8。"_s;

} // namespace

// Writes every file the rows use before any test slot runs. A failed check here ends the whole
// test, since no row means anything without its files.
void CheckCliTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The NUL file's length is given as 16 so the QByteArray keeps the NUL byte and the line break
    // after it; built from the C string alone, it would end at the NUL.
    const QList<QPair<QString, QByteArray>> files = {
        {u"loads.yml"_s, kLoads}, {u"warned.yml"_s, kWarned}, {u"broken.yml"_s, kBroken}, {u"gb18030.yml"_s, kGb18030}, {u"big5.yml"_s, kBig5},
        {u"names.yml"_s, kNewNames},
        // Names a script may meet, which Qt would read as options.
        {u"-weird.yml"_s, kLoads}, {u"-notes"_s, kLoads},
        // Not "nul.yml": NUL is a device on Windows, whatever the extension.
        {u"nul-byte.yml"_s, QByteArray("A:\n  Id: STONE\0\n", 16)}};
    // Each file must be written whole, since a short write would leave a row checking a different
    // text.
    for (const auto &[name, bytes] : files) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // An empty folder for the row that opens a folder as if it were a file.
    QVERIFY(QDir(m_dir.path()).mkdir(u"folder"_s));
    // Item files of one folder, which the plugin reads as one set, and one of another folder.
    const QList<QPair<QString, QByteArray>> folderFiles = {
        {u"shared/a.yml"_s, "sword:\n  Id: STONE\nshield:\n  Id: SHIELD\n"},
        {u"shared/b.yml"_s, "bow:\n  Id: BOW\nsword:\n  Id: IRON_SWORD\n"},
        {u"shared/c.yml"_s, "sword:\n  Id: STONE\nbow:\n  Id: BOW\n"},
        {u"other/d.yml"_s, "sword:\n  Id: STONE\n"}};
    // QFile does not create folders, so both must exist before their files are opened.
    QVERIFY(QDir(m_dir.path()).mkpath(u"shared"_s) && QDir(m_dir.path()).mkpath(u"other"_s));
    // sword appears in a.yml, b.yml and c.yml, and bow in b.yml and c.yml, all in one folder.
    // d.yml repeats sword in another folder, which the rows expect to draw no warning.
    for (const auto &[name, bytes] : folderFiles) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Over 4 MB: the program starts again with malloc in huge pages before reading it.
    QFile large(m_dir.filePath(u"large.yml"_s));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // The index fills both %1 places, so every item code is distinct and the file draws no
    // duplicate warning; the summary then counts exactly kLargeItems items.
    for (int i = 0; i < kLargeItems; ++i)
        large.write(u"item%1:\r\n  Id: DIAMOND_SWORD\r\n  Display: '&b神剑 %1'\r\n  Lore:\r\n  - '&7一把锋利的剑，"
                    "砍树也很快，还能挖矿，适合新手用'\r\n  Enchantments:\r\n  - Sharpness:5\r\n"_s.arg(i).toUtf8());
    // Makes sure the file really is over the size named above, so the row keeps testing that case
    // even if the item text changes.
    QVERIFY(large.size() > 4 * 1024 * 1024);
}

Run CheckCliTest::run(const QStringList &arguments, const QByteArray &input, const QString &language,
                     const std::function<void(QProcess &)> &prepare)
{
    // Starts from the test's own environment so the program still finds what it needs, then
    // removes every variable that would let it reach a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As on a server reached over SSH: no X, no Wayland, no platform chosen for Qt.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    // The program's message language; the rows use zh_CN unless they test English.
    environment.insert(u"LANGUAGE"_s, language);
    // The system's own words in a refusal (strerror) in English, whatever the machine's locale.
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    // Relative file names in the arguments resolve against m_dir.
    editor.setWorkingDirectory(m_dir.path());
    // Called before start so that the redirections and child-process modifiers it sets apply to
    // this run.
    if (prepare)
        prepare(editor);
    // EDITOR is the path of the built program, given to the test as a macro.
    editor.start(QStringLiteral(EDITOR), arguments);
    // Generous waits: under Wine on a loaded machine a start alone can take seconds. A run
    // that does not end says why, so a failure names its cause rather than an empty output.
    if (!editor.waitForStarted(60000)) {
        qWarning("the editor did not start: %s", qPrintable(editor.errorString()));
        return {};
    }
    // Closing the write channel after the input lets a program that reads - see the end of its
    // input. With no input it reads an empty text, as the empty standard input row expects.
    editor.write(input);
    editor.closeWriteChannel();
    // A run that hangs is killed and waited for, so no process outlives the row; the row then
    // fails on exit code -1.
    if (!editor.waitForFinished(120000)) {
        qWarning("the editor did not end: %s", qPrintable(editor.errorString()));
        editor.kill();
        editor.waitForFinished();
        return {};
    }
    // The exit code counts only for a normal exit. A death by signal, such as SIGPIPE, becomes -1
    // and cannot match any expected code.
    Run result{test::OutputText(editor.readAllStandardOutput()), test::OutputText(editor.readAllStandardError()),
               editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1};
    return result;
}

// Rows of a full check run: the exact standard output, each line of standard error, and the exit
// code. The code is 0 when every file loads, 1 when one does not load, and 2 when one cannot be
// read at all.
void CheckCliTest::printsFindingsAndExitCode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("errLines"); // each a line of standard error, in order
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a file that loads") << QStringList{u"--check"_s, u"loads.yml"_s} << QByteArray()
                                       << u"loads.yml: 可以粘贴：1 个物品\n"_s << QStringList() << 0;
    // Findings come in line order, each as file:line:column: message, followed by one summary line
    // for the file.
    QTest::newRow("warnings, in the order of their lines")
        << QStringList{u"--check"_s, u"warned.yml"_s} << QByteArray()
        << u"warned.yml:4:18: "_s + kUnbreakable + u"\nwarned.yml:5:1: "_s + kTwice
               + u"\nwarned.yml: 可以粘贴：1 个物品，2 个提醒\n"_s
        << QStringList() << 0;
    // The error's position is repeated in the summary, and the exit code is 1.
    QTest::newRow("a file that does not load")
        << QStringList{u"--check"_s, u"broken.yml"_s} << QByteArray()
        << u"broken.yml:3:17: "_s + kApostrophe + u"\nbroken.yml: 服务器读不进这个文件：第 3 行第 17 列有错误\n"_s
        << QStringList() << 1;
    // Column 13 is the first character after the opening quote of the Display value, where the
    // text first leaves ASCII.
    QTest::newRow("Big5 loads, its encoding named")
        << QStringList{u"--check"_s, u"big5.yml"_s} << QByteArray()
        << u"big5.yml:3:13: "_s + kBig5Foreign + u"\nbig5.yml: 可以粘贴：1 个物品，1 个提醒\n"_s << QStringList() << 0;
    // Column 12 here, one less than for Big5, because this Display value has no quote before it.
    QTest::newRow("GB18030 loads, warned at its first Chinese character as a guess")
        << QStringList{u"--check"_s, u"gb18030.yml"_s} << QByteArray()
        << u"gb18030.yml:3:12: "_s + kForeign + u"\ngb18030.yml: 可以粘贴：1 个物品，1 个提醒\n"_s << QStringList() << 0;
    // A file that cannot be read prints nothing on standard output, one line on standard error
    // quoting the system's reason, and exits 2.
    QTest::newRow("a missing file") << QStringList{u"--check"_s, u"missing.yml"_s} << QByteArray() << QString()
                                    << QStringList{u"无法打开「missing.yml」：文件不存在。（%1）"_s.arg(MissingFileReason())} << 2;
    QTest::newRow("a folder") << QStringList{u"--check"_s, u"folder"_s} << QByteArray() << QString()
                              << QStringList{u"无法打开「folder」：这是一个文件夹。"_s} << 2;
    // A NUL byte makes the file count as unreadable, like a missing one, rather than as text that
    // does not load.
    QTest::newRow("a file with a NUL byte") << QStringList{u"--check"_s, u"nul-byte.yml"_s} << QByteArray() << QString()
                                            << QStringList{u"无法打开「nul-byte.yml」：其中有 NUL 字节，不是文本文件。"_s} << 2;
    // - reads standard input and is named <stdin> in every finding.
    QTest::newRow("- reads standard input")
        << QStringList{u"--check"_s, u"-"_s} << kBroken
        << u"<stdin>:3:17: "_s + kApostrophe + u"\n<stdin>: 服务器读不进这个文件：第 3 行第 17 列有错误\n"_s
        << QStringList() << 1;
    // Servers from 1.18.1 read with comments kept, and stop at another column than older ones.
    QTest::newRow("a full-width colon: the problem, then the line where it was typed")
        << QStringList{u"--check"_s, u"-"_s} << u"a: \n  Id: STONE\n  Display：'x'\n  Lore:\n  - a\n"_s.toUtf8()
        << u"<stdin>:4:1: error: 这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。\n"
           "<stdin>:3:10: note: 第 3 行的「：」是全角冒号，请改成半角「: 」\n"
           "<stdin>: 服务器读不进这个文件：第 4 行第 1 列有错误\n"_s
        << QStringList() << 1;
    QTest::newRow("a full-width colon, read as a server before 1.18.1 reads")
        << QStringList{u"--check"_s, u"--game-version"_s, u"1.17.1"_s, u"-"_s}
        << u"a: \n  Id: STONE\n  Display：'x'\n  Lore:\n  - a\n"_s.toUtf8()
        << u"<stdin>:4:3: error: 这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。\n"
           "<stdin>:3:10: note: 第 3 行的「：」是全角冒号，请改成半角「: 」\n"
           "<stdin>: 服务器读不进这个文件：第 4 行第 3 列有错误\n"_s
        << QStringList() << 1;
    // A dot in an item code still loads, with a warning, and the exit code stays 0.
    QTest::newRow("a dotted key, and what the server makes of it")
        << QStringList{u"--check"_s, u"-"_s} << u"sword.v2:\n  Id: STONE\n"_s.toUtf8()
        << u"<stdin>:1:1: warning: 「sword.v2」里的点会被 1.18.1 起的服务器当成分层：它读成物品「sword」下面的「v2」，"
           "不是一个叫「sword.v2」的物品。名字里不要用点。\n<stdin>: 可以粘贴：1 个物品，1 个提醒\n"_s
        << QStringList() << 0;
    QTest::newRow("standard input in GB18030")
        << QStringList{u"--check"_s, u"-"_s} << kGb18030
        << u"<stdin>:3:12: "_s + kForeign + u"\n<stdin>: 可以粘贴：1 个物品，1 个提醒\n"_s << QStringList() << 0;
    // Every file is checked in argument order, and one that does not load makes the exit code 1
    // even when others load.
    QTest::newRow("two files: one does not load")
        << QStringList{u"--check"_s, u"broken.yml"_s, u"loads.yml"_s} << QByteArray()
        << u"broken.yml:3:17: "_s + kApostrophe
               + u"\nbroken.yml: 服务器读不进这个文件：第 3 行第 17 列有错误\nloads.yml: 可以粘贴：1 个物品\n"_s
        << QStringList() << 1;
    // The unreadable file is reported on standard error while the others are still checked on
    // standard output; its 2 wins over the 1 from broken.yml.
    QTest::newRow("one unreadable among others: the others still checked, and 2")
        << QStringList{u"--check"_s, u"missing.yml"_s, u"broken.yml"_s, u"-"_s} << kLoads
        << u"broken.yml:3:17: "_s + kApostrophe
               + u"\nbroken.yml: 服务器读不进这个文件：第 3 行第 17 列有错误\n<stdin>: 可以粘贴：1 个物品\n"_s
        << QStringList{u"无法打开「missing.yml」：文件不存在。（%1）"_s.arg(MissingFileReason())} << 2;
    QTest::newRow("a large file") << QStringList{u"--check"_s, u"large.yml"_s} << QByteArray()
                                  << u"large.yml: 可以粘贴：%1 个物品\n"_s.arg(kLargeItems) << QStringList() << 0;
    // With no --game-version, the names of the newest release pass; under 1.20.4 both are warned,
    // each at its own line and column.
    QTest::newRow("names: the newest release by default") << QStringList{u"--check"_s, u"names.yml"_s} << QByteArray()
                                                          << u"names.yml: 可以粘贴：1 个物品\n"_s << QStringList() << 0;
    QTest::newRow("names: an older release")
        << QStringList{u"--check"_s, u"--game-version"_s, u"1.20.4"_s, u"names.yml"_s} << QByteArray()
        << u"names.yml:2:7: warning: minecraft:mace 不是 1.20.4 的物品：1.20.5 起才有。\n"
           "names.yml:4:5: warning: 附魔「wind_burst」不是 1.20.4 的附魔：1.20.5 起才有。\n"
           "names.yml: 可以粘贴：1 个物品，2 个提醒\n"_s
        << QStringList() << 0;
    // 1.20.0 is taken as 1.20 and named that way in the warnings.
    QTest::newRow("names: a release written with .0")
        << QStringList{u"--check"_s, u"--game-version=1.20.0"_s, u"names.yml"_s} << QByteArray()
        << u"names.yml:2:7: warning: minecraft:mace 不是 1.20 的物品：1.20.5 起才有。\n"
           "names.yml:4:5: warning: 附魔「wind_burst」不是 1.20 的附魔：1.20.5 起才有。\n"
           "names.yml: 可以粘贴：1 个物品，2 个提醒\n"_s
        << QStringList() << 0;
    // %1 is the code, %2 the file where it was first used and %3 the line there.
    const QString twice = u"物品代号「%1」在同一文件夹的 %2 第 %3 行也有：插件把一个文件夹里的物品文件读成一套，两处只有一处生效。"_s;
    // A code repeated across files of one folder is warned at each later file, naming the first
    // file that used it: c.yml names a.yml for sword and b.yml for bow. d.yml, in another folder,
    // is not warned, although it is checked before c.yml.
    QTest::newRow("a code in two files of one folder: warned at the later, naming the first")
        << QStringList{u"--check"_s, u"shared/a.yml"_s, u"shared/b.yml"_s, u"other/d.yml"_s, u"shared/c.yml"_s}
        << QByteArray()
        << u"shared/a.yml: 可以粘贴：2 个物品\n"_s
               + u"shared/b.yml:3:1: warning: "_s + twice.arg(u"sword"_s, u"shared/a.yml"_s, u"1"_s)
               + u"\nshared/b.yml: 可以粘贴：2 个物品，1 个提醒\nother/d.yml: 可以粘贴：1 个物品\n"_s
               + u"shared/c.yml:1:1: warning: "_s + twice.arg(u"sword"_s, u"shared/a.yml"_s, u"1"_s)
               + u"\nshared/c.yml:3:1: warning: "_s + twice.arg(u"bow"_s, u"shared/b.yml"_s, u"1"_s)
               + u"\nshared/c.yml: 可以粘贴：2 个物品，2 个提醒\n"_s
        << QStringList() << 0;
    // --check counts wherever it stands among the arguments.
    QTest::newRow("--check after the file") << QStringList{u"loads.yml"_s, u"--check"_s} << QByteArray()
                                            << u"loads.yml: 可以粘贴：1 个物品\n"_s << QStringList() << 0;
    // After --, a name beginning with a dash is a file, while - alone still means standard input.
    QTest::newRow("a file named with a dash, after --")
        << QStringList{u"--check"_s, u"--"_s, u"-weird.yml"_s, u"-"_s} << kBroken
        << u"-weird.yml: 可以粘贴：1 个物品\n<stdin>:3:17: "_s + kApostrophe
               + u"\n<stdin>: 服务器读不进这个文件：第 3 行第 17 列有错误\n"_s
        << QStringList() << 1;
    // An empty input is an empty text with no items, not a failure.
    QTest::newRow("empty standard input: an empty text")
        << QStringList{u"--check"_s, u"-"_s} << QByteArray() << u"<stdin>: 可以粘贴：0 个物品\n"_s << QStringList() << 0;
}

// Standard output must match exactly. Standard error must be the expected lines, each ended by a
// line break, or nothing at all when no lines are expected.
void CheckCliTest::printsFindingsAndExitCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QStringList, errLines);
    QFETCH(int, exitCode);
    const Run result = run(arguments, input);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, errLines.isEmpty() ? QString() : errLines.join(u'\n') + u'\n');
    QCOMPARE(result.exitCode, exitCode);
}

// Standard streams a script may hand over broken: findings nobody can read, or an input
// that is not there, are failures (2), never a success nor a silent death.
void CheckCliTest::failsWhenItCannotReadOrWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Plumbing>("plumbing");
    QTest::addColumn<QString>("out");
    // The system's reason differs between systems and languages, so only the words around it are
    // fixed.
    QTest::addColumn<QString>("errStart"); // standard error is this, the system's reason, then errEnd
    QTest::addColumn<QString>("errEnd");
    QTest::addColumn<int>("exitCode");
    const QStringList warned{u"--check"_s, u"warned.yml"_s};
    const QString cannotWrite = u"ostravane-editor: 无法写出结果："_s;
    // --help too must report a failed write rather than exit 0.
    QTest::newRow("findings to a full disk") << warned << Plumbing::FullDisk << QString() << cannotWrite << u"\n"_s << 2;
    QTest::newRow("--help to a full disk") << QStringList{u"--help"_s} << Plumbing::FullDisk << QString() << cannotWrite
                                           << u"\n"_s << 2;
    QTest::newRow("findings to a closed pipe") << warned << Plumbing::ClosedPipe << QString() << cannotWrite << u"\n"_s << 2;
    QTest::newRow("a file that does not load, to a closed pipe")
        << QStringList{u"--check"_s, u"broken.yml"_s} << Plumbing::ClosedPipe << QString() << cannotWrite << u"\n"_s << 2;
    // The file before - is still checked and reported; only <stdin> fails, which makes the exit
    // code 2.
    QTest::newRow("closed standard input, among files")
        << QStringList{u"--check"_s, u"loads.yml"_s, u"-"_s} << Plumbing::ClosedInput << u"loads.yml: 可以粘贴：1 个物品\n"_s
        << u"无法打开「<stdin>」：读取失败。（"_s << u"）\n"_s << 2;
}

void CheckCliTest::failsWhenItCannotReadOrWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(Plumbing, plumbing);
    QFETCH(QString, out);
    QFETCH(QString, errStart);
    QFETCH(QString, errEnd);
    QFETCH(int, exitCode);
#ifdef Q_OS_UNIX
    std::function<void(QProcess &)> prepare;
    // Stays -1 unless a pipe is made, so a descriptor is closed after the run only in the
    // ClosedPipe case.
    int unread = -1; // the write end of a pipe whose read end is closed
    switch (plumbing) {
    case Plumbing::FullDisk:
#ifndef Q_OS_LINUX
        // QSKIP ends the test function, so nothing after it runs on systems other than Linux.
        QSKIP("/dev/full, a disk that is always full, is Linux's");
#endif
        if (!QFile::exists(u"/dev/full"_s))
            QSKIP("This Linux has no /dev/full");
        // QProcess opens /dev/full as the program's standard output in place of the test's own
        // pipe.
        prepare = [](QProcess &editor) { editor.setStandardOutputFile(u"/dev/full"_s); };
        break;
    case Plumbing::ClosedPipe: {
        // The read end is closed at once, so the pipe has no reader before the program writes to
        // it.
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        ::close(ends[0]);
        unread = ends[1];
        // unread is copied into both lambdas, which run later; the modifier runs in the child,
        // after fork and before the program starts.
        prepare = [unread](QProcess &editor) {
            // SIGPIPE is set back to its default in the child, in case the test process ignores
            // it, and the write end becomes the child's standard output.
            editor.setChildProcessModifier([unread] {
                ::signal(SIGPIPE, SIG_DFL);
                ::dup2(unread, STDOUT_FILENO);
            });
        };
        break;
    }
    case Plumbing::ClosedInput:
        // The child's standard input is closed in the child itself, so the program starts with no
        // descriptor 0.
        prepare = [](QProcess &editor) { editor.setChildProcessModifier([] { ::close(STDIN_FILENO); }); };
        break;
    }
    // No input is given; these rows write nothing to standard input.
    const Run result = run(arguments, {}, u"zh_CN"_s, prepare);
    // The parent's copy of the write end is closed only after the run, because the modifier needs
    // it open when the child starts.
    if (unread >= 0)
        ::close(unread);
    QCOMPARE(result.out, out);
    // The reason is the system's, in the language its messages are installed in.
    const bool framed = result.err.size() > errStart.size() + errEnd.size() && result.err.startsWith(errStart)
                        && result.err.endsWith(errEnd);
    // The text between the two parts of the frame; empty when the frame does not fit, which the
    // next check then fails.
    const QString reason = framed ? result.err.sliced(errStart.size(), result.err.size() - errStart.size() - errEnd.size())
                                  : QString();
    // The reason must contain words and stay on one line, so the message ends with errEnd's single
    // line break.
    QVERIFY2(!reason.trimmed().isEmpty() && !reason.contains(u'\n'), qPrintable(result.err));
    QCOMPARE(result.exitCode, exitCode);
#else
    // Marks the fetched values as unused, since nothing else reads them on this path.
    Q_UNUSED(arguments);
    Q_UNUSED(out);
    Q_UNUSED(errStart);
    Q_UNUSED(errEnd);
    Q_UNUSED(exitCode);
    Q_UNUSED(plumbing);
    QSKIP("Closing a child's standard stream or handing it /dev/full takes Unix calls; under Wine the Windows "
              "program's streams are Wine's pipes");
#endif
}

// The same kinds of run in English, compared exactly on both streams.
void CheckCliTest::speaksEnglishWhenTheWindowsDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("warnings") << QStringList{u"--check"_s, u"warned.yml"_s}
                              << u"warned.yml:4:18: warning: The value \"maybe\" of Unbreakable is not true or false: the "
                                 "server will not take it as you mean it.\n"
                                 "warned.yml:5:1: warning: The item code \"A\" is already used on line 1: the server keeps "
                                 "only the last one and silently drops the earlier.\n"
                                 "warned.yml: Ready to paste: 1 item, 2 warning(s)\n"_s
                              << QString() << 0;
    QTest::newRow("does not load") << QStringList{u"--check"_s, u"broken.yml"_s}
                                   << u"broken.yml:3:17: error: The single-quoted text ends here, yet more follows: write an "
                                      "apostrophe ' inside it as '', for example 'Bob''s sword'.\n"
                                      "broken.yml: The server cannot load this file: error at line 3, column 17\n"_s
                                   << QString() << 1;
    QTest::newRow("missing") << QStringList{u"--check"_s, u"missing.yml"_s} << QString()
                             << u"Cannot open \"missing.yml\": the file does not exist. (%1)\n"_s.arg(MissingFileReason(shell::Language::English)) << 2;
    QTest::newRow("a name the release lacks")
        << QStringList{u"--check"_s, u"--game-version"_s, u"1.20.4"_s, u"names.yml"_s}
        << u"names.yml:2:7: warning: minecraft:mace is not an item of 1.20.4: it came in 1.20.5.\n"
           "names.yml:4:5: warning: The enchantment \"wind_burst\" is not one of 1.20.4: it came in 1.20.5.\n"
           "names.yml: Ready to paste: 1 item, 2 warning(s)\n"_s
        << QString() << 0;
    // A missing file list is a usage error: two lines on standard error pointing to --help, and
    // exit code 2.
    QTest::newRow("no file") << QStringList{u"--check"_s} << QString()
                             << u"ostravane-editor: --check needs at least one file (- for standard input).\n"
                                "See --help for how to use it.\n"_s
                             << 2;
}

void CheckCliTest::speaksEnglishWhenTheWindowsDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
#ifdef Q_OS_WIN
    // Windows gives a program the system's language, which no variable of a child changes.
    if (QLocale::system().language() != QLocale::English)
        QSKIP("The language is Windows' own: check_cli_test_english runs this on an English Windows");
#endif
    // LANGUAGE set to en asks the program for its English messages.
    const Run result = run(arguments, {}, u"en"_s);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, exitCode);
}

// These rows are checked only by how each stream starts, since usage texts and version lists are
// long; an empty start means that stream must stay empty.
void CheckCliTest::wrongArgumentsAndQuestions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--check with no file") << QStringList{u"--check"_s} << QString()
                                          << u"ostravane-editor: --check 后面要写至少一个文件"_s << 2;
    QTest::newRow("an unknown option") << QStringList{u"--check"_s, u"--quiet"_s, u"loads.yml"_s} << QString()
                                       << u"ostravane-editor: 不认识的选项：quiet\n"_s << 2;
    QTest::newRow("an unknown option alone") << QStringList{u"--bogus"_s} << QString()
                                             << u"ostravane-editor: 不认识的选项：bogus\n"_s << 2;
    // Qt would name the letters i, t, e, … as unknown options.
    const QString dashHint = u"ostravane-editor: 不认识的选项「%1」：如果这是文件名，请在它前面写 --，例如 --check -- %1\n"_s;
    // A name that begins with a dash is refused whole, with a hint to put -- before it, even when
    // the file exists.
    QTest::newRow("an item file named with a dash, without --")
        << QStringList{u"--check"_s, u"loads.yml"_s, u"-items.yml"_s} << QString() << dashHint.arg(u"-items.yml"_s) << 2;
    QTest::newRow("a .yaml file named with two dashes") << QStringList{u"--check"_s, u"--items.YAML"_s} << QString()
                                                        << dashHint.arg(u"--items.YAML"_s) << 2;
    QTest::newRow("a path named with a dash") << QStringList{u"--check"_s, u"-plugins/items"_s} << QString()
                                              << dashHint.arg(u"-plugins/items"_s) << 2;
    QTest::newRow("an existing file named with a dash") << QStringList{u"--check"_s, u"-notes"_s} << QString()
                                                        << dashHint.arg(u"-notes"_s) << 2;
    // Refused the same way with no --check, by a run that has no display.
    QTest::newRow("an item file named with a dash, for the window (no display needed)")
        << QStringList{u"-weird.yml"_s} << QString() << dashHint.arg(u"-weird.yml"_s) << 2;
    QTest::newRow("an unknown short option") << QStringList{u"--check"_s, u"-q"_s, u"loads.yml"_s} << QString()
                                             << u"ostravane-editor: 不认识的选项：q\n"_s << 2;
    // Only the start of the list of known versions is checked.
    QTest::newRow("an unknown game version")
        << QStringList{u"--check"_s, u"--game-version"_s, u"1.12.2"_s, u"loads.yml"_s} << QString()
        << u"ostravane-editor: 不认识的游戏版本「1.12.2」：认识的版本有 1.13, 1.13.1, 1.13.2, "_s << 2;
    // --game-version without --check is a usage error, even with a file that would load.
    QTest::newRow("a game version without --check")
        << QStringList{u"--game-version"_s, u"1.20.4"_s, u"loads.yml"_s} << QString()
        << u"ostravane-editor: --game-version 只能和 --check 一起用。\n"_s << 2;
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"用法："_s << QString() << 0;
    // -h wins over --check: usage goes to standard output and the exit code is 0, although
    // broken.yml alone would give 1.
    QTest::newRow("-h with --check") << QStringList{u"--check"_s, u"-h"_s, u"broken.yml"_s} << u"用法："_s << QString() << 0;
    // OSTRAVANE_VERSION is a string literal joined to the expected text at compile time.
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"ostravane-editor " OSTRAVANE_VERSION "\n"_s << QString()
                               << 0;
}

void CheckCliTest::wrongArgumentsAndQuestions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    QFETCH(int, exitCode);
    const Run result = run(arguments);
    // startsWith with an empty prefix is always true, so the second half of the condition is what
    // makes an empty expected start require an empty stream.
    QVERIFY2(result.out.startsWith(outStart) && (!outStart.isEmpty() || result.out.isEmpty()), qPrintable(result.out));
    QVERIFY2(result.err.startsWith(errStart) && (!errStart.isEmpty() || result.err.isEmpty()), qPrintable(result.err));
    QCOMPARE(result.exitCode, exitCode);
    // The usage text must name every option, the FILE argument, the exit code 2 set off by spaces,
    // and the -- example for a name that begins with a dash.
    if (arguments.contains(u"--help"_s)) {
        // Every option, and the exit codes a script needs.
        for (const QString &part : {u"--check"_s, u"--game-version"_s, u"--help"_s, u"--version"_s, u"FILE"_s, u"  2  "_s,
                                    u"ostravane-editor --check -- -items.yml"_s})
            QVERIFY2(result.out.contains(part), qPrintable(part));
    }
}

// Whether the arguments call for a window, asked of the parser in this process without starting
// the program.
void CheckCliTest::choosesTheWindowOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");
    QTest::newRow("nothing") << QStringList() << true;
    QTest::newRow("a file") << QStringList{u"items.yml"_s} << true;
    // Qt's own options and their values do not count as unknown options, so the window is still
    // chosen.
    QTest::newRow("Qt's own options") << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s} << true;
    QTest::newRow("--check") << QStringList{u"--check"_s, u"items.yml"_s} << false;
    QTest::newRow("--check last") << QStringList{u"items.yml"_s, u"--check"_s} << false;
    QTest::newRow("-h") << QStringList{u"-h"_s} << false;
    QTest::newRow("-v") << QStringList{u"-v"_s} << false;
    QTest::newRow("an unknown long option") << QStringList{u"--bogus"_s} << false;
    // After --, even --check is a file name, so the window is chosen.
    QTest::newRow("a file named --check after --") << QStringList{u"--"_s, u"--check"_s} << true;
    QTest::newRow("an item file named with a dash") << QStringList{u"-items.yml"_s} << false;
    QTest::newRow("an item file named with a dash, after --") << QStringList{u"--"_s, u"-items.yml"_s} << true;
    QTest::newRow("Qt's style sheet in a folder") << QStringList{u"-stylesheet=styles/dark.qss"_s} << true;
}

void CheckCliTest::choosesTheWindowOnlyWhenAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);
    // The program name is put first, where argv[0] would be, so the rows list only what follows
    // it.
    QCOMPARE(check::NeedsWindow(QStringList{u"ostravane-editor"_s} + arguments), window);
}

// Rows for the parsed result: the action, the file list, and an error message that is set exactly
// when the action is Wrong.
void CheckCliTest::readsTheArguments_data()
{
    using Action = check::CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("nothing: the window") << QStringList() << Action::OpenWindow << QStringList();
    QTest::newRow("a file for the window") << QStringList{u"items.yml"_s} << Action::OpenWindow << QStringList{u"items.yml"_s};
    // Two files for the window make the line Wrong, yet both are still kept in files.
    QTest::newRow("two files for the window") << QStringList{u"a.yml"_s, u"b.yml"_s} << Action::Wrong << QStringList{u"a.yml"_s, u"b.yml"_s};
    QTest::newRow("files to check, in order") << QStringList{u"--check"_s, u"b.yml"_s, u"-"_s, u"a.yml"_s} << Action::Check
                                              << QStringList{u"b.yml"_s, u"-"_s, u"a.yml"_s};
    QTest::newRow("a file named like an option, after --")
        << QStringList{u"--check"_s, u"--"_s, u"--version"_s} << Action::Check << QStringList{u"--version"_s};
    QTest::newRow("files named with a dash, after --")
        << QStringList{u"--check"_s, u"--"_s, u"-weird.yml"_s, u"-"_s, u"-h"_s} << Action::Check
        << QStringList{u"-weird.yml"_s, u"-"_s, u"-h"_s};
    // A name that begins with a dash, given without --, makes the line Wrong and keeps no files.
    QTest::newRow("a file named with a dash, without --")
        << QStringList{u"--check"_s, u"-weird.yml"_s} << Action::Wrong << QStringList();
    // --help is chosen over --check, and the file is still kept.
    QTest::newRow("--help wins over --check") << QStringList{u"--check"_s, u"a.yml"_s, u"--help"_s} << Action::Help
                                              << QStringList{u"a.yml"_s};
    QTest::newRow("-v") << QStringList{u"-v"_s} << Action::Version << QStringList();
}

void CheckCliTest::readsTheArguments()
{
    using Action = check::CommandLine::Action;
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QStringList, files);
    const check::CommandLine line = check::ParseCommandLine(QStringList{u"ostravane-editor"_s} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.files, files);
    // error is empty for every action except Wrong, and set for Wrong.
    QCOMPARE(line.error.isEmpty(), action != Action::Wrong);
}

// No QApplication is made, so the test runs on a machine with no display.
QTEST_GUILESS_MAIN(CheckCliTest)
#include "check_cli_test.moc"
