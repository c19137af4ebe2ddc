#include "item_editor/main_window.h"

#include "document/kept_work.h"
#include "item_editor/file_drop.h"
#include "item_editor/file_session.h"
#include "game/game_names.h"
#include "item_editor/fragments.h"
#include "item_editor/game_folder_choice.h"
#include "item_editor/game_version_choice.h"
#include "item_editor/keep_failure_line.h"
#include "item_editor/kept_work_offer.h"
#include "item_editor/keys_sheet.h"
#include "item_editor/live_check.h"
#include "item_editor/name_completion.h"
#include "item_editor/search_actions.h"
#include "item_editor/slip_fix.h"
#include "item_editor/unkept_work_prompt.h"
#include "item_editor/whole_file_check.h"
#include "item_editor/window_action.h"
#include "item_editor/window_menu.h"
#include "shell/form_window.h"
#include "shell/output_box.h"
#include "shell/save_output.h"
#include "shell/texts.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSessionManager>
#include <QTextDocument>
#include <QTimer>

using namespace shell;

namespace item_editor {

namespace {

// The height a long verdict leaves the preview's picture: two lines of a tooltip.
constexpr int kPreviewRoom = 56;

// The open file as kept work records it with the box's text (none: a text of no file).
document::KeptSource KeptSourceOf(const std::optional<document::OpenFile> &file)
{
    return file ? document::KeptSource{file->path, file->digest, file->size} : document::KeptSource{};
}

} // namespace

MainWindow::MainWindow()
    : m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    SetUpFormWindow(this);
    m_ui->编辑框2->setFocus(); // the first stop of the tab order, once the window is active
    Ui::MainWindow *const ui = m_ui.get();
    QPlainTextEdit *const output = ui->编辑框1;
    const auto onClick = [this](QPushButton *button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };

    onClick(ui->按钮1, [ui, output] {
        AppendOutput(output, ItemHeader(ReadText(ui->编辑框2), ReadText(ui->编辑框3), ReadText(ui->编辑框4)));
    });
    onClick(ui->按钮2, [output] { AppendOutput(output, kLoreMarker.toString()); });
    onClick(ui->按钮3, [ui, output] { AppendOutput(output, LoreLines(ReadText(ui->编辑框5))); });
    onClick(ui->按钮5, [output] { AppendOutput(output, kOptionsMarker.toString()); });
    onClick(ui->按钮8, [output] { AppendOutput(output, kEnchantmentsMarker.toString()); });
    onClick(ui->按钮9, [output] { AppendOutput(output, kSkillsMarker.toString()); });
    onClick(ui->按钮4, [ui, output] {
        AppendOutput(output, OptionLines(ReadSelection(ui->组合框1), ReadSelection(ui->组合框2)));
    });
    onClick(ui->按钮6, [ui, output] {
        AppendOutput(output, EnchantmentLine(ReadSelection(ui->组合框3), ReadText(ui->编辑框6)));
    });
    onClick(ui->按钮7, [ui, output] {
        AppendOutput(output, CustomEnchantmentLine(ReadText(ui->编辑框7), ReadText(ui->编辑框8)));
    });
    // The box's text is kept from its first change on, even one before the window is drawn.
    connect(output->document(), &QTextDocument::contentsChange, this, &MainWindow::keptWork);
    // At logout: unsaved edits of a file are asked about, and what the box holds is kept
    // first; without leave to ask, it is kept and offered at the next start.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!m_files->isModified() && keptWork()->keepNow())
            return;
        if (!manager.allowsInteraction()) {
            keptWork()->keepNow();
            return;
        }
        if (!mayClose())
            manager.cancel();
        manager.release();
    });

    // A copy hands the text back: not offered again at the next start, and with no file
    // open, replaced without a question. A file's edits are asked about until saved.
    onClick(ui->按钮12, [this, output] {
        CopyOutput(output);
        m_files->markCopied();
        keptWork()->markCopied();
    });
    onClick(ui->按钮13, [output] { ClearOutput(output); });
    onClick(ui->按钮10, [this] { Q_EMIT skillWindowRequested(); });
    // 按钮11 has no action.

    addUndoKeys(output);

    // Names are checked, completed and previewed against the server's release of the game.
    auto *gameVersion = new GameVersionChoice(ui->gameVersionList, this);
    auto *completion = new NameCompletion(ui->编辑框3, ui->编辑框7, gameVersion->release(), this);
    // The installed game's names and pictures, read when first needed: what reads them is
    // made then too (gameFolder()).
    m_gameVersion = gameVersion;
    completion->useInstalledGame([this] { return gameFolder()->game(); });
    // The preview names each enchantment the list has as the list does.
    QHash<QString, QString> listNames;
    for (int position = 0; position < ui->组合框3->count(); ++position)
        listNames.insert(game::EnchantmentKey(EnchantmentKey(position)), ui->组合框3->itemText(position));
    m_liveCheck = new LiveCheck(output, ui->标签19, ui->图片框1, std::move(listNames), gameVersion->release(), this);
    // The row's buttons, shown at times, stand at its right end, the restore offer rightmost.
    ui->标签19->keepClearOf(ui->按钮14);
    ui->标签19->keepClearOf(ui->slipFixButton);
    new SlipFix(m_liveCheck->check(), output, ui->slipFixButton, this);
    // A verdict that wraps pushes the preview's group down: its bottom and the release row
    // stay, the picture gives up the height (keeping kPreviewRoom).
    const QRect groupPlace = ui->分组框3->geometry();
    const QRect picturePlace = ui->图片框1->geometry();
    const int rowTop = ui->gameVersionList->y();
    const int gap = groupPlace.top() - ui->标签19->geometry().bottom() - 1;
    ui->标签19->setMaximumHeight(ui->标签19->height() + picturePlace.height() - kPreviewRoom);
    connect(ui->标签19, &VerdictLine::heightChanged, this, [ui, groupPlace, picturePlace, rowTop, gap] {
        const int down = std::max(0, ui->标签19->geometry().bottom() + 1 + gap - groupPlace.top());
        ui->分组框3->setGeometry(groupPlace.adjusted(0, down, 0, 0));
        ui->图片框1->setGeometry(picturePlace.adjusted(0, 0, 0, -down));
        for (QWidget *row : {static_cast<QWidget *>(ui->gameVersionLabel), static_cast<QWidget *>(ui->gameVersionList)})
            row->move(row->x(), rowTop - down);
    });
    m_liveCheck->useInstalledGame([this] { return gameFolder()->game(); });
    connect(gameVersion, &GameVersionChoice::toolTipWanted, this, &MainWindow::gameFolder);
    connect(gameVersion, &GameVersionChoice::releaseChosen, m_liveCheck, &LiveCheck::setGameRelease);
    connect(gameVersion, &GameVersionChoice::releaseChosen, completion, &NameCompletion::setRelease);
    auto *wholeFile = new WholeFileCheck(m_liveCheck, output, this);
    auto *search = new SearchActions(output, this);
    addFileActions(output);
    addWindowMenu(output, search, wholeFile);
}

GameFolderChoice *MainWindow::gameFolder()
{
    if (!m_gameFolder) {
        m_gameFolder = new GameFolderChoice(this, m_ui->gameVersionList, m_gameVersion->release());
        connect(m_gameVersion, &GameVersionChoice::releaseChosen, m_gameFolder, &GameFolderChoice::setRelease);
    }
    return m_gameFolder;
}

bool MainWindow::openFile(const QString &path)
{
    return m_files->open(path);
}

MainWindow::~MainWindow() = default;

// Kept work and the offer of an earlier run's text start once the window has been drawn:
// looking for and reading an earlier run's file must not hold back the first sight of the
// window. Whatever needs them sooner (a change of the box, a copy, a close) starts them.
document::KeptWork *MainWindow::keptWork()
{
    if (!m_kept) {
        m_kept = new document::KeptWork(m_ui->编辑框1->document(), this);
        // A restored text is shown where it was put: at the box's end; it may then go on
        // with the file it came from.
        connect(m_kept, &document::KeptWork::restored, this, [this](const document::KeptSource &source) {
            QPlainTextEdit *box = m_ui->编辑框1;
            box->moveCursor(QTextCursor::End);
            box->ensureCursorVisible();
            // Asked once the restore is done, outside the click that restored.
            QTimer::singleShot(0, this, [this, source] { goOnWithRestoredFile(source); });
        });
        m_kept->setSource(KeptSourceOf(m_files->file()));
        // A restored text never joins another file's text: that file is closed first.
        new KeptWorkOffer(m_kept, m_ui->按钮14, [this] {
            if (m_files->file() && !m_files->close())
                return false;
            m_restoringIntoEmptyBox = m_ui->编辑框1->document()->isEmpty();
            return true;
        }, this);
        new KeepFailureLine(m_kept, m_ui->标签20, this);
    }
    return m_kept;
}

// A text put back from kept work came from a file: the user may go on with that file. When
// another program changed the file after the text was kept, the user chooses between the
// restored text (a save then asks before it overwrites that change), the file as it is
// now, and the restored text as a text of no file.
void MainWindow::goOnWithRestoredFile(const document::KeptSource &source)
{
    if (source.path.isEmpty() || m_files->file() || !QFileInfo::exists(source.path))
        return;
    const FilePrompts &prompts = m_files->prompts();
    const std::optional<QByteArray> onDisk = document::DigestOnDisk(source.path);
    if (source.digest.isEmpty() || onDisk == source.digest) {
        if (prompts.continueWithFile(this, source.path))
            m_files->adopt(source.path);
        return;
    }
    switch (prompts.restoreOverChangedFile(this, source.path)) {
    case RestoredChoice::KeepRestored:
        m_files->adopt(source.path, source.digest);
        break;
    case RestoredChoice::TakeDisk:
        // The box held the restored text alone: the user has just chosen to let it go.
        m_files->open(source.path, !m_restoringIntoEmptyBox);
        break;
    case RestoredChoice::NewText:
        break;
    }
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_kept)
        QTimer::singleShot(0, this, &MainWindow::keptWork);
    return QWidget::event(event);
}

// Esc and the close box end the program: unsaved edits of an open file are asked about;
// what the box holds is kept first, and when it cannot be, the user says whether to save
// it, close all the same or stay.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool MainWindow::mayClose()
{
    return m_files->settleUnsavedWork(UnsavedMoment::Closing) && (keptWork()->keepNow() || mayLoseUnkeptWork());
}

// The box's last change could not be kept: true when the user saved the box to a file or
// chose to close all the same.
bool MainWindow::mayLoseUnkeptWork()
{
    switch (AskAboutUnkeptWork(this, keptWork()->failure())) {
    case UnkeptWorkAnswer::Save:
        return m_files->save();
    case UnkeptWorkAnswer::Close:
        return true;
    case UnkeptWorkAnswer::Stay:
        break;
    }
    return false;
}

// The box works on a file: Ctrl+O, Ctrl+S and Ctrl+Shift+S, and in the box's context menu
// (after Qt's own entries) and the window's menu 打开…, the recent files, 保存 and 保存为…;
// a file dropped on the window or the box is opened. Every save counts as a copy for kept work.
void MainWindow::addFileActions(QPlainTextEdit *output)
{
    m_files = new FileSession(this, output, m_ui->fileNotice);
    // A file's text is read for the verdict while the box takes it in.
    connect(m_files, &FileSession::replacing, m_liveCheck, &LiveCheck::readAhead);
    connect(m_files, &FileSession::holdsFile, this, [this] { keptWork()->markCopied(); });
    connect(m_files, &FileSession::fileChanged, this, [this] {
        const std::optional<document::OpenFile> &file = m_files->file();
        keptWork()->setSource(KeptSourceOf(file));
        showFileWarnings();
    });

    const auto tr = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
    m_open = WindowAction(this, tr("打开…"), "open", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_save = WindowAction(this, tr("保存"), "save", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAs = WindowAction(this, tr("保存为…"), "saveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(m_open, &QAction::triggered, m_files, &FileSession::openWithDialog);
    connect(m_save, &QAction::triggered, m_files, &FileSession::save);
    connect(m_saveAs, &QAction::triggered, m_files, &FileSession::saveAs);

    output->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(output, &QWidget::customContextMenuRequested, this, [this, output](QPoint at) {
        const std::unique_ptr<QMenu> menu(output->createStandardContextMenu(at));
        menu->addSeparator();
        addFileEntries(menu.get());
        menu->exec(output->viewport()->mapToGlobal(at));
    });

    auto *drop = new FileDrop([this](const QString &path) { m_files->open(path); }, this);
    drop->watch(this);
    drop->watch(output->viewport());
}

// A file not read as UTF-8 is warned of in the verdict, at its first character that is not
// UTF-8, until it is saved as UTF-8.
void MainWindow::showFileWarnings()
{
    QList<item_reader::Warning> warnings;
    if (const std::optional<document::OpenFile> &file = m_files->file(); file && file->notUtf8())
        warnings.append({file->format.firstForeignLine, document::ForeignEncodingWarning(file->format), file->format.firstForeignColumn});
    m_liveCheck->setExtraWarnings(std::move(warnings));
}

// 菜单 above the box: every action of the window, with its key.
void MainWindow::addWindowMenu(QPlainTextEdit *output, SearchActions *search, WholeFileCheck *wholeFile)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
    auto *wrap = WindowAction(this, tr("自动换行"), "wrap", {});
    wrap->setCheckable(true);
    wrap->setChecked(output->lineWrapMode() != QPlainTextEdit::NoWrap);
    connect(wrap, &QAction::toggled, output, [output](bool on) {
        output->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        output->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    });
    auto *keys = WindowAction(this, tr("快捷键一览"), "keysSheet", {});
    connect(keys, &QAction::triggered, this, [this] { ShowKeysSheet(this); });
    auto *about = WindowAction(this, tr("关于"), "about", {});
    connect(about, &QAction::triggered, this, [this, tr] {
        QMessageBox::about(this, tr("关于"),
                           tr("<p><b>%1</b> %2</p><p>为 Ostravane 物品插件写物品配置：按钮写出的每一段文字，"
                              "都按服务器的读法检查。</p><p>基于 Qt %3。</p>")
                               .arg(windowTitle().section(QStringLiteral(" - "), -1), QCoreApplication::applicationVersion(),
                                    QString::fromLatin1(qVersion())));
    });
    SetUpWindowMenu(m_ui->menuButton,
                    {[this](QMenu *menu) { addFileEntries(menu); },
                     {m_undo, m_redo, nullptr, search->find(), search->replace(), search->findNext(), search->findPrevious(),
                      nullptr, search->goToLine(), wholeFile->openGoToItem()},
                     {wrap, wholeFile->openProblemsList()},
                     [this] { return QList<QAction *>{nullptr, gameFolder()->pickFolder(), gameFolder()->standardFolder()}; },
                     {keys, about}});
}

// Ctrl+Z undoes and Ctrl+Shift+Z or Ctrl+Y redo the output box's last step wherever the
// focus is (after a click it is on the button), from the window's menu too, except in a
// single-line field, which undoes its own typing. In the box itself Qt's own keys do the same.
void MainWindow::addUndoKeys(QPlainTextEdit *output)
{
    const auto step = [output](bool undo) {
        QLineEdit *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget()))
            field = list->lineEdit();
        if (field)
            undo ? field->undo() : field->redo();
        else
            undo ? output->undo() : output->redo();
    };
    m_undo = WindowAction(this, QCoreApplication::translate("MainWindow", "撤销"), "undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = WindowAction(this, QCoreApplication::translate("MainWindow", "重做"), "redo", QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_undo, &QAction::triggered, this, [step] { step(true); });
    connect(m_redo, &QAction::triggered, this, [step] { step(false); });
}

// 打开…, the recent files (as they are whenever the menu opens), 保存 and 保存为….
void MainWindow::addFileEntries(QMenu *menu)
{
    menu->addAction(m_open);
    QMenu *recent = menu->addMenu(QCoreApplication::translate("MainWindow", "最近打开的文件"));
    recent->setObjectName(QStringLiteral("recentFiles"));
    const auto fill = [this, recent] {
        recent->clear();
        const QStringList files = FileSession::recentFiles();
        for (const QString &file : files) {
            QAction *entry = recent->addAction(QDir::toNativeSeparators(file));
            entry->setObjectName(QStringLiteral("recentFile"));
            connect(entry, &QAction::triggered, this, [this, file] { m_files->open(file); });
        }
        recent->setEnabled(!files.isEmpty());
    };
    fill();
    connect(menu, &QMenu::aboutToShow, recent, fill);
    menu->addSeparator();
    menu->addAction(m_save);
    menu->addAction(m_saveAs);
}

QPlainTextEdit *MainWindow::outputBox() const
{
    return m_ui->编辑框1;
}

} // namespace item_editor
