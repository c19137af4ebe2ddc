#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace Ui {
class MainWindow;
}

namespace document {
class KeptWork;
struct KeptSource;
}

namespace item_editor {

class FileSession;
class GameFolderChoice;
class GameVersionChoice;
class LiveCheck;
class SearchActions;
class WholeFileCheck;

// The item editor: the making group's fields and buttons, and the output box.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The box every fragment goes to; lives as long as the window.
    QPlainTextEdit *outputBox() const;

    // Opens the file at path into the box (as Ctrl+O does); false when it is refused.
    bool openFile(const QString &path);
    // The file the box works on: opening, saving, the title.
    FileSession &files() const { return *m_files; }

Q_SIGNALS:
    // 技能组合 was clicked: whoever opens the skill window listens.
    void skillWindowRequested();

public:
    // What the server would make of the output: verdict line, marked line, preview.
    const LiveCheck &liveCheck() const { return *m_liveCheck; }
    // Where the installed game is read from, and the game: made at the first need (an item
    // previewed, a name typed, the menu, the release row's tooltip).
    GameFolderChoice *gameFolder();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    document::KeptWork *keptWork();
    bool mayClose();
    bool mayLoseUnkeptWork();
    void addUndoKeys(QPlainTextEdit *output);
    void addFileActions(QPlainTextEdit *output);
    void addFileEntries(QMenu *menu);
    void addWindowMenu(QPlainTextEdit *output, SearchActions *search, WholeFileCheck *wholeFile);
    void showFileWarnings();
    void goOnWithRestoredFile(const document::KeptSource &source);

    std::unique_ptr<Ui::MainWindow> m_ui;
    LiveCheck *m_liveCheck = nullptr;
    GameVersionChoice *m_gameVersion = nullptr;
    GameFolderChoice *m_gameFolder = nullptr; // made when first needed: gameFolder()
    FileSession *m_files = nullptr;
    QAction *m_open = nullptr, *m_save = nullptr, *m_saveAs = nullptr, *m_undo = nullptr, *m_redo = nullptr;
    document::KeptWork *m_kept = nullptr;
    bool m_restoringIntoEmptyBox = false; // the box was empty when the last restore began
};

} // namespace item_editor
