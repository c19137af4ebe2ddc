#pragma once
// The questions opening and saving a file may need to ask, each modal over the window.
// Every question names the file and says what each answer does; Esc gives the answer that
// changes nothing.

#include "document/legacy_encodings.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace item_editor {

// What to do with edits that replacing the box's text (another file opened) or closing the
// window would lose.
enum class UnsavedAnswer {
    Save,    // save them first (asking for a name when no file is open)
    Discard, // go on without them
    Cancel,  // neither: the box and the window stay as they are
};
enum class UnsavedMoment { Opening, Closing };

// A text put back from kept work belongs to a file that another program changed since.
enum class RestoredChoice {
    KeepRestored, // go on with the file, the restored text in the box (a save asks before overwriting)
    TakeDisk,     // open the file as it is on disk instead
    NewText,      // keep the restored text as a new text of no file
};

// One encoding a file's bytes may be in, as a choice shows it.
struct EncodingChoice {
    document::Encoding encoding;
    QString name;    // "Big5"
    QString preview; // the file's first line with a character that is not ASCII, read so
};

struct FilePrompts {
    // A path to open; empty when cancelled.
    std::function<QString(QWidget *parent)> askOpenPath;
    // A path to save to, suggesting suggestedPath; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &suggestedPath)> askSavePath;
    // The encoding of the file at path is unsure: which of choices (2 to 4, the likeliest
    // first) is it read in? Nothing: the open is cancelled.
    std::function<std::optional<document::Encoding>(QWidget *parent, const QString &path,
                                                    const QList<EncodingChoice> &choices)>
        chooseEncoding;
    // The file was read in encoding (its name), not UTF-8: may it be written as UTF-8?
    std::function<bool(QWidget *parent, const QString &path, const QString &encoding)> agreeToUtf8;
    // The file changed on disk after it was read: overwrite that change with the box's text?
    std::function<bool(QWidget *parent, const QString &path)> overwriteChangeOnDisk;
    // The file changed on disk while the box has changes not saved: read it again (true)
    // or keep the box's text (false)?
    std::function<bool(QWidget *parent, const QString &path)> readAgainOverChanges;
    // A text put back from kept work came from the file at path: go on with that file?
    std::function<bool(QWidget *parent, const QString &path)> continueWithFile;
    // The same, but the file changed on disk after the text was kept: which to go on with?
    std::function<RestoredChoice(QWidget *parent, const QString &path)> restoreOverChangedFile;
    // The box holds edits not saved (of the file at path; empty path: a text of no file,
    // neither saved nor copied): save them, discard them, or cancel the open or the close?
    std::function<UnsavedAnswer(QWidget *parent, const QString &path, UnsavedMoment moment)> askAboutUnsaved;
    // An open or a save that did not happen, and why.
    std::function<void(QWidget *parent, const QString &title, const QString &reason)> tellFailure;
};

// The questions as message boxes and Qt's file dialogs.
FilePrompts MessageBoxPrompts();

} // namespace item_editor
