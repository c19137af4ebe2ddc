#pragma once
// The questions opening and saving a file may need to ask, each modal over the window.
// Every question names the file and says what each answer does; Esc gives the answer that
// changes nothing.

#include <QString>
#include <functional>

class QWidget;

namespace item_editor {

struct FilePrompts {
    // A path to open; empty when cancelled.
    std::function<QString(QWidget *parent)> askOpenPath;
    // A path to save to, suggesting suggestedPath; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &suggestedPath)> askSavePath;
    // The file was read as GB18030: may it be written as UTF-8?
    std::function<bool(QWidget *parent, const QString &path)> agreeToUtf8;
    // The file changed on disk after it was read: overwrite that change with the box's text?
    std::function<bool(QWidget *parent, const QString &path)> overwriteChangeOnDisk;
    // The file changed on disk while the box has changes not saved: read it again (true)
    // or keep the box's text (false)?
    std::function<bool(QWidget *parent, const QString &path)> readAgainOverChanges;
    // A text put back from kept work came from the file at path: go on with that file?
    std::function<bool(QWidget *parent, const QString &path)> continueWithFile;
    // An open or a save that did not happen, and why.
    std::function<void(QWidget *parent, const QString &title, const QString &reason)> tellFailure;
};

// The questions as message boxes and Qt's file dialogs.
FilePrompts MessageBoxPrompts();

} // namespace item_editor
