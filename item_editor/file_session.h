#pragma once

#include "document/open_file.h"
#include "item_editor/file_prompts.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace item_editor {

// The file the output box works on. Opening one replaces the box's text and starts its
// undo history afresh (after asking about unsaved edits: settleUnsavedWork);
// saving writes the box's text back in the file's own line breaks and byte order mark
// (UTF-8, after the user agreed once for a file read as GB18030); "save as" makes the new
// file the open one. The window's title names the file, with Qt's modified mark while the
// box differs from it (with no file open the title is the form's own). A change of the file
// on disk is read again when the box has no unsaved change, else the user chooses; a save
// never overwrites, unasked, a change made on disk after the file was read.
class FileSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 10;
    // Where the recent files are kept (QSettings of the application), newest first.
    static constexpr char kRecentFilesKey[] = "files/recent";

    FileSession(QWidget *window, QPlainTextEdit *box, QLabel *notice, FilePrompts prompts = MessageBoxPrompts());

    // Opens the file at path into the box, first asking about unsaved edits unless told
    // not to (the user chose already); false, with the box unchanged and the reason told,
    // when it is refused or cancelled.
    bool open(const QString &path, bool askAboutUnsaved = true);
    // Closes the open file and empties the box, asking about its unsaved edits first; false
    // when the user cancelled.
    bool close();
    // Asks for a file and opens it.
    bool openWithDialog();
    // Writes the box to the open file; with none open, asks for a name first.
    bool save();
    // Asks for a name and writes the box there; that file is the open one afterwards.
    bool saveAs();
    // Makes the file at path the open one without reading its text into the box (a text
    // of it put back from kept work goes on with it); false, told why, when it is refused.
    // keptDigest: the file's digest when the text was kept; should the file differ from it
    // now, a save asks before it overwrites that change.
    bool adopt(const QString &path, const QByteArray &keptDigest = {});

    // The open file; nullopt when the box works on none.
    const std::optional<document::OpenFile> &file() const { return m_file; }
    // The files opened or saved lately, newest first (at most kMaxRecentFiles).
    static QStringList recentFiles();
    // Settles a pending look at the file on disk now (tests, and before a save).
    void lookAtDisk();

    void setPrompts(FilePrompts prompts) { m_prompts = std::move(prompts); }
    const FilePrompts &prompts() const { return m_prompts; }

    // The box's text differs from the open file's (false with no file open).
    bool isModified();
    // With no file open, the box's text as it stands was copied (一键复制): it counts as
    // handed back, and replacing it asks nothing. A file's text is handed back by a save only.
    void markCopied();
    // Replacing the box's text (moment Opening) or closing the window (Closing) would lose
    // edits: the open file's unsaved changes, or, when opening, a text of no file neither
    // saved nor copied. Asks whether to save them first; true when the box's text may go
    // (saved, discarded, or nothing to lose), false when the user cancelled or the save
    // failed.
    bool settleUnsavedWork(UnsavedMoment moment);

Q_SIGNALS:
    // The box's text is about to be replaced by text (line breaks LF).
    void replacing(const QString &text);
    // Another file is open, or the open one's format changed (it was saved as UTF-8).
    void fileChanged();
    // The box's text, as it stands, is what the open file holds (opened, read again, saved).
    void holdsFile();

private:
    enum class Replacing { Open, OpenAsked, ReadAgain };
    bool replaceWith(const QString &path, Replacing how);
    bool writeTo(document::OpenFile target);
    void setFile(std::optional<document::OpenFile> file);
    void showTitle();
    void markClean();
    void showModified();
    // Shown under the box for a while; details in its tooltip.
    void notify(const QString &notice, const QString &details);
    static void rememberRecent(const QString &path);
    static void forgetRecent(const QString &path);

    QWidget *m_window;
    QPlainTextEdit *m_box;
    QLabel *m_notice;
    FilePrompts m_prompts;
    std::optional<document::OpenFile> m_file;
    QString m_formTitle;
    // The box as the file holds it: its undo steps then, and a digest of its text. (The
    // document's own modified flag marks the ends of the program's undo steps instead.)
    int m_cleanSteps = -1;
    QByteArray m_cleanDigest;
    // With no file open: a digest of the box's text when it was last copied.
    QByteArray m_copiedDigest;
    QTimer m_modifiedCheck; // once the changes of one turn of the event loop are done
    QFileSystemWatcher m_watcher;
    QTimer m_diskSettle;  // a file being written changes several times: look once it is quiet
    QTimer m_noticeShown; // how long a notice stays
    // The content on disk the user already chose to keep the box's text over.
    QByteArray m_declinedDigest;
    bool m_missingTold = false;
    bool m_asking = false;
};

} // namespace item_editor
