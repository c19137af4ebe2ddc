#pragma once
// Saving the output box to a file: the same bytes 一键复制 puts on the clipboard, written
// so that a failed save never damages the file it was meant to replace.

#include <QSettings>
#include <QString>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace shell {

// Where the folder of the last save is kept (QSettings of the application).
inline constexpr char kLastSaveFolderKey[] = "save/lastFolder";
// The file name offered in the save dialog, inside the last folder used.
inline constexpr char kSuggestedFileName[] = "items.yml";

// Writes the box's whole text as 一键复制 copies it (ReadText: every line break CR LF) in
// UTF-8 to path. The new bytes replace the file in one step once all of them are written;
// until then, and whenever the save fails, a file already at path keeps its bytes.
// Returns nothing when saved, else why not, in plain Chinese naming the file:
// 无法保存到「/path/items.yml」：磁盘已满。（No space left on device）
std::optional<QString> SaveOutputTo(const QString &path, const QPlainTextEdit *box);

// Asks where to save, suggesting a path; returns the chosen path, empty when cancelled.
using AskSavePath = std::function<QString(QWidget *parent, const QString &suggestedPath)>;

// Qt's save dialog, titled 保存为, showing YAML files first; it asks before replacing a file.
QString AskWithFileDialog(QWidget *parent, const QString &suggestedPath);

// Asks with ask for a path, offering suggestedName in the folder of the last save or open
// (the user's documents folder the first time, or when that folder is gone); the chosen
// folder is remembered. Empty when cancelled.
QString ChooseSavePath(QWidget *parent, const AskSavePath &ask,
                       const QString &suggestedName = QLatin1StringView(kSuggestedFileName));

// Qt's open dialog, titled 打开, showing YAML files first, in the folder of the last save or
// open; the chosen folder is remembered. Empty when cancelled.
QString AskOpenPath(QWidget *parent);

// Where the user works: the folder of a file just opened or saved, offered next time.
void RememberFolderOf(const QString &filePath);

// The program's own settings (QSettings of the application).
QSettings ProgramSettings();

// A save that failed, said in a warning box over parent.
void ShowSaveFailure(QWidget *parent, const QString &reason);

// 保存为: asks for a path with ask, offering kSuggestedFileName in the folder of the last
// save (the user's documents folder the first time, or when that folder is gone), then
// saves there. The chosen folder is remembered, even when the save fails. A failure is
// shown in a warning box over parent. True only when the file was saved.
bool SaveOutputAs(QWidget *parent, const QPlainTextEdit *box, const AskSavePath &ask = AskWithFileDialog);

} // namespace shell
