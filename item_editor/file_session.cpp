#include "item_editor/file_session.h"

#include "document/save_file.h"
#include "document/text_edits.h"
#include "item_editor/encoding_choice.h"
#include "shell/fatal.h"
#include "shell/save_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

namespace item_editor {

namespace {

constexpr int kDiskSettleMs = 300;
constexpr int kNoticeMs = 10000;

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Two independent 64-bit hashes of the text: fast enough to take of 10 MB after each
// open and save, and no two texts an editor meets share both.
QByteArray TextDigest(QStringView text)
{
    const size_t hashes[] = {qHash(text, 0x5eed), qHash(text, 0xf11e)};
    return QByteArray(reinterpret_cast<const char *>(hashes), sizeof hashes);
}

// The box's text as its document stores it (line breaks as paragraph separators).
QByteArray TextDigest(const QTextDocument *document)
{
    return TextDigest(document->toRawText());
}

bool SamePath(const QString &a, const QString &b)
{
    const QFileInfo left(a), right(b);
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}

} // namespace

FileSession::FileSession(QWidget *window, QPlainTextEdit *box, QLabel *notice, FilePrompts prompts)
    : QObject(window)
    , m_window(window)
    , m_box(box)
    , m_notice(notice)
    , m_prompts(std::move(prompts))
    , m_formTitle(window->windowTitle())
{
    m_diskSettle.setSingleShot(true);
    m_diskSettle.setInterval(kDiskSettleMs);
    m_noticeShown.setSingleShot(true);
    m_noticeShown.setInterval(kNoticeMs);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_diskSettle, qOverload<>(&QTimer::start));
    // The file's folder too: a file removed and written again later is no longer watched
    // itself, and only its folder tells of its return.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_diskSettle, qOverload<>(&QTimer::start));
    connect(&m_diskSettle, &QTimer::timeout, this, &FileSession::lookAtDisk);
    connect(&m_noticeShown, &QTimer::timeout, m_notice, &QWidget::hide);
    m_modifiedCheck.setSingleShot(true);
    m_modifiedCheck.setInterval(0);
    connect(&m_modifiedCheck, &QTimer::timeout, this, &FileSession::showModified);
    connect(box->document(), &QTextDocument::contentsChanged, &m_modifiedCheck, qOverload<>(&QTimer::start));
}

bool FileSession::open(const QString &path, bool askAboutUnsaved)
{
    if (!replaceWith(path, askAboutUnsaved ? Replacing::Open : Replacing::OpenAsked))
        return false;
    shell::RememberFolderOf(m_file->path);
    return true;
}

bool FileSession::openWithDialog()
{
    const QString path = m_prompts.askOpenPath(m_window);
    return !path.isEmpty() && open(path);
}

// The file's text replaces the box's; the box then holds what the file does. An open starts
// the box's history afresh, so that no undo reaches a text that is not the file's; a file
// read again after a change on disk is one undo step, so that Ctrl+Z gives back what the
// box held.
bool FileSession::close()
{
    if (!settleUnsavedWork(UnsavedMoment::Opening))
        return false;
    setFile(std::nullopt);
    m_box->setTextCursor(shell::ObtainOrFail([this] { return document::StartText(m_box->document(), {}); }));
    m_copiedDigest.clear();
    return true;
}

bool FileSession::replaceWith(const QString &path, Replacing how)
{
    const bool fromDisk = how == Replacing::ReadAgain;
    document::OpenedText opened = document::OpenTextFile(path);
    if (!opened.refusal.isEmpty()) {
        if (fromDisk) {
            notify(QCoreApplication::translate("FileSession", "文件在磁盘上被改过，但无法重新读入"), opened.refusal);
        } else {
            if (!QFileInfo::exists(path))
                forgetRecent(path);
            m_prompts.tellFailure(m_window, QCoreApplication::translate("FileSession", "无法打开"), opened.refusal);
        }
        return false;
    }
    if (!SettleEncoding(m_prompts, m_window, opened, fromDisk && m_file ? std::optional(m_file->format.encoding) : std::nullopt))
        return false;
    // Read first, asked then: a file that cannot be opened costs no question.
    if (how == Replacing::Open && !settleUnsavedWork(UnsavedMoment::Opening))
        return false;
    if (fromDisk && m_file)
        opened.file.utf8Agreed = m_file->utf8Agreed && opened.file.notUtf8();
    // The file first, then its text: what is said of the file is in the text's first verdict.
    setFile(std::move(opened.file));
    QTextDocument *document = m_box->document();
    Q_EMIT replacing(opened.text);
    m_box->setTextCursor(shell::ObtainOrFail([&] {
        return fromDisk ? document::ReplaceText(document, opened.text) : document::StartText(document, opened.text);
    }));
    m_box->ensureCursorVisible();
    markClean();
    rememberRecent(m_file->path);
    Q_EMIT holdsFile();
    if (fromDisk)
        notify(QCoreApplication::translate("FileSession", "文件在磁盘上被改过，已重新读入（Ctrl+Z 撤销）"),
               QCoreApplication::translate("FileSession", "「%1」在磁盘上被别的程序改过，已重新读入。按 Ctrl+Z 可回到之前的内容。").arg(Shown(path)));
    return true;
}

bool FileSession::adopt(const QString &path, const QByteArray &keptDigest)
{
    document::OpenedText opened = document::OpenTextFile(path);
    if (!opened.refusal.isEmpty()) {
        m_prompts.tellFailure(m_window, QCoreApplication::translate("FileSession", "无法打开"), opened.refusal);
        return false;
    }
    const QByteArray onDisk = opened.file.digest;
    const bool changedSinceKept = !keptDigest.isEmpty() && keptDigest != onDisk;
    if (changedSinceKept)
        opened.file.digest = keptDigest; // the box's text is of the file as it was then
    setFile(std::move(opened.file));
    if (changedSinceKept)
        m_declinedDigest = onDisk; // the user chose the restored text over it already
    // What the file holds, as the box would hold it: unsaved until the box holds just that.
    m_cleanSteps = -1;
    m_cleanDigest = TextDigest(opened.text.replace(u'\n', QChar::ParagraphSeparator));
    showModified();
    rememberRecent(m_file->path);
    return true;
}

bool FileSession::save()
{
    if (!m_file)
        return saveAs();
    return writeTo(*m_file);
}

bool FileSession::saveAs()
{
    const QString suggested = m_file ? QFileInfo(m_file->path).fileName() : QString::fromLatin1(shell::kSuggestedFileName);
    const QString path = shell::ChooseSavePath(m_window, m_prompts.askSavePath, suggested);
    if (path.isEmpty())
        return false;
    // The new file is written as the open one is (its line breaks, its byte order mark).
    document::OpenFile target = m_file.value_or(document::OpenFile());
    if (!m_file || !SamePath(m_file->path, path)) {
        target.path = QFileInfo(path).absoluteFilePath();
        target.digest.clear(); // the dialog asked before replacing another file
    }
    return writeTo(std::move(target));
}

bool FileSession::writeTo(document::OpenFile target)
{
    if (target.notUtf8() && !target.utf8Agreed) {
        if (!m_prompts.agreeToUtf8(m_window, target.path, document::EncodingName(target.format.encoding)))
            return false;
        target.utf8Agreed = true;
        if (m_file && m_file->path == target.path)
            m_file->utf8Agreed = true;
    }
    if (!target.digest.isEmpty()) {
        const std::optional<QByteArray> onDisk = document::DigestOnDisk(target.path);
        if (onDisk && *onDisk != target.digest && !m_prompts.overwriteChangeOnDisk(m_window, target.path))
            return false;
    }
    QTextDocument *document = m_box->document();
    const QByteArray bytes =
        shell::ObtainOrFail([&] { return document::EncodeFileText(document->toRawText(), target.format); });
    if (const std::optional<QString> reason = document::SaveFile(target.path, bytes)) {
        m_prompts.tellFailure(m_window, QCoreApplication::translate("FileSession", "保存失败"), *reason);
        return false;
    }
    document::MarkSaved(target, bytes);
    setFile(std::move(target));
    markClean();
    rememberRecent(m_file->path);
    Q_EMIT holdsFile();
    return true;
}

void FileSession::setFile(std::optional<document::OpenFile> file)
{
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_file = std::move(file);
    m_declinedDigest.clear();
    m_missingTold = false;
    if (m_file)
        m_watcher.addPaths({m_file->path, QFileInfo(m_file->path).absolutePath()});
    showTitle();
    Q_EMIT fileChanged();
}

void FileSession::showTitle()
{
    if (!m_file) {
        m_window->setWindowTitle(m_formTitle);
        return;
    }
    m_window->setWindowTitle(QStringLiteral("%1[*] - %2").arg(QFileInfo(m_file->path).fileName(), m_formTitle));
    showModified();
}

void FileSession::markClean()
{
    m_cleanSteps = m_box->document()->availableUndoSteps();
    m_cleanDigest = TextDigest(m_box->document());
    m_modifiedCheck.stop();
    m_window->setWindowModified(false);
}

bool FileSession::isModified()
{
    if (!m_file)
        return false;
    // Another number of undo steps is another text; the same number, maybe not (an undo,
    // then new typing): only then is the text itself compared (always, for an adopted file).
    const QTextDocument *document = m_box->document();
    if (m_cleanSteps >= 0 && document->availableUndoSteps() != m_cleanSteps)
        return true;
    return TextDigest(document) != m_cleanDigest;
}

void FileSession::markCopied()
{
    if (!m_file)
        m_copiedDigest = TextDigest(m_box->document());
}

bool FileSession::settleUnsavedWork(UnsavedMoment moment)
{
    const QTextDocument *document = m_box->document();
    const bool unsaved = m_file ? isModified()
                                : moment == UnsavedMoment::Opening && !document->isEmpty()
                                      && TextDigest(document) != m_copiedDigest;
    if (!unsaved)
        return true;
    m_asking = true;
    const UnsavedAnswer answer = m_prompts.askAboutUnsaved(m_window, m_file ? m_file->path : QString(), moment);
    m_asking = false;
    switch (answer) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void FileSession::showModified()
{
    m_modifiedCheck.stop();
    if (m_file)
        m_window->setWindowModified(isModified());
}

// The open file changed on disk (or was replaced, removed, renamed).
void FileSession::lookAtDisk()
{
    m_diskSettle.stop();
    if (!m_file || m_asking)
        return;
    const QString path = m_file->path;
    // A file replaced by a rename (as editors and this program save) is no longer watched.
    if (!m_watcher.files().contains(path) && QFileInfo::exists(path))
        m_watcher.addPath(path);
    const std::optional<QByteArray> onDisk = document::DigestOnDisk(path);
    if (!onDisk) {
        if (!m_missingTold)
            notify(QCoreApplication::translate("FileSession", "文件已不在磁盘上；保存时会重新写出"),
                   QCoreApplication::translate("FileSession", "「%1」已不在磁盘上（被删除或改名）。保存时会重新写出它。").arg(Shown(path)));
        m_missingTold = true;
        return;
    }
    m_missingTold = false;
    if (*onDisk == m_file->digest || *onDisk == m_declinedDigest)
        return;
    if (isModified()) {
        m_asking = true;
        const bool readAgain = m_prompts.readAgainOverChanges(m_window, path);
        m_asking = false;
        if (!m_file || m_file->path != path)
            return;
        if (!readAgain) {
            m_declinedDigest = *onDisk; // asked once for this content; a save asks again
            return;
        }
    }
    replaceWith(path, Replacing::ReadAgain);
}

void FileSession::notify(const QString &notice, const QString &details)
{
    m_notice->setText(notice);
    m_notice->setToolTip(details);
    m_notice->setAccessibleName(notice);
    m_notice->setAccessibleDescription(details);
    m_notice->show();
    m_notice->raise();
    m_noticeShown.start();
}

QStringList FileSession::recentFiles()
{
    return shell::ProgramSettings().value(QLatin1StringView(kRecentFilesKey)).toStringList();
}

void FileSession::rememberRecent(const QString &path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    shell::ProgramSettings().setValue(QLatin1StringView(kRecentFilesKey), files);
}

void FileSession::forgetRecent(const QString &path)
{
    QStringList files = recentFiles();
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        shell::ProgramSettings().setValue(QLatin1StringView(kRecentFilesKey), files);
}

} // namespace item_editor
