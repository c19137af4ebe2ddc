/*
 * A find-and-replace window tied to one plain-text box. openFind and openReplace show it beside
 * the box and seed the search from a one-line selection, while findNext and findPrevious open it
 * instead when the search field is empty. Every search reads its terms fresh from the fields
 * through terms(), passes the box's document and cursor to document::FindMatch, selects the match
 * in the box and reports its line through say. replace rewrites the box's selection only when that
 * selection is itself a match, then moves on to the next; replaceAll hands the whole job to
 * document::ReplaceAll. Typing in either field clears the status note.
 */
#include "item_editor/find_replace.h"

#include "ui_find_replace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace item_editor {

FindReplace::FindReplace(QPlainTextEdit *box, QWidget *window)
    : QDialog(window) // a window of its own: the main window's Esc does not reach into it
    , m_ui(std::make_unique<Ui::FindReplace>())
    , m_box(box)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("findReplace"));
    // The lambdas supply the direction, since find takes a flag that the clicked signal cannot
    // carry.
    connect(m_ui->findNextButton, &QPushButton::clicked, this, [this] { find(false); });
    connect(m_ui->findPreviousButton, &QPushButton::clicked, this, [this] { find(true); });
    connect(m_ui->replaceButton, &QPushButton::clicked, this, &FindReplace::replace);
    connect(m_ui->replaceAllButton, &QPushButton::clicked, this, &FindReplace::replaceAll);
    // Enter in the replace field replaces; anywhere else it finds (the default button).
    m_ui->replaceField->installEventFilter(this);
    for (QLineEdit *field : {m_ui->findField, m_ui->replaceField})
        connect(field, &QLineEdit::textEdited, this, [this] { say({}); });
    // Starting with an empty note keeps the label's text and its accessible name in step from the
    // first show.
    say({});
}

FindReplace::~FindReplace() = default;

bool FindReplace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->replaceField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Enter is taken, so with Shift or Ctrl held the key reaches the dialog as
        // usual. Returning true stops the default button from also running a find on the same key.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            replace();
            return true;
        }
    }
    // Every other key, and every event of any other watched object, gets the dialog's usual
    // handling.
    return QDialog::eventFilter(watched, event);
}

void FindReplace::openFind()
{
    open(m_ui->findField);
}

void FindReplace::openReplace()
{
    open(m_ui->replaceField);
}

void FindReplace::open(QWidget *field)
{
    const QTextCursor selection = m_box->textCursor();
    // The search field is replaced only when something is selected; with no selection the previous
    // search stays in the field.
    if (selection.hasSelection()) {
        const QString selected = selection.selectedText();
        // A selection of several lines holds U+2029 between them: not a search.
        if (!selected.contains(QChar::ParagraphSeparator))
            m_ui->findField->setText(selected);
    }
    say({});
    // The window is placed only on its first show, so a window the user has moved stays where they
    // left it.
    if (!isVisible()) {
        // Beside the box, over the window's right edge, where the text stays in sight.
        const QPoint corner = m_box->mapToGlobal(QPoint(m_box->width(), 0));
        adjustSize();
        // The window is centred horizontally on the box's top-right corner and sits 8 pixels above
        // it. If its top would land at or above y = 0, it drops to the corner's height instead.
        // For example, with the corner at (1200, 100) and a 300×150 window, 100 − 150 − 8 = −58 is
        // not above 0, so the window goes to (1050, 100).
        move(corner.x() - width() / 2, corner.y() - height() - 8 > 0 ? corner.y() - height() - 8 : corner.y());
    }
    show();
    raise();
    activateWindow();
    field->setFocus(Qt::ShortcutFocusReason);
    // Selecting the field's old text lets the first typed character replace it.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}

void FindReplace::findNext()
{
    // An empty search cannot match anything, so the window opens to ask for one.
    if (m_ui->findField->text().isEmpty())
        openFind();
    else
        find(false);
}

void FindReplace::findPrevious()
{
    if (m_ui->findField->text().isEmpty())
        openFind();
    else
        find(true);
}

document::SearchTerms FindReplace::terms() const
{
    return {m_ui->findField->text(), m_ui->matchCaseBox->isChecked(), m_ui->wholeWordsBox->isChecked()};
}

bool FindReplace::find(bool backward)
{
    const document::SearchTerms search = terms();
    // This check is needed here too, because the buttons call find directly without going through
    // findNext.
    if (search.text.isEmpty())
        return false;
    const document::Match match = document::FindMatch(m_box->document(), m_box->textCursor(), search, backward);
    // A null cursor means FindMatch found nothing. The note says so, and the box's selection stays
    // where it was.
    if (match.cursor.isNull()) {
        say(QCoreApplication::translate("FindReplace", "找不到「%1」。").arg(search.text));
        return false;
    }
    m_box->setTextCursor(match.cursor);
    m_box->ensureCursorVisible();
    const QString line = QString::number(match.cursor.block().blockNumber() + 1);
    if (!match.wrapped)
        say(QCoreApplication::translate("FindReplace", "第 %1 行。").arg(line));
    else if (backward)
        say(QCoreApplication::translate("FindReplace", "已到开头，从末尾接着找：第 %1 行。").arg(line));
    else
        say(QCoreApplication::translate("FindReplace", "已到末尾，从开头接着找：第 %1 行。").arg(line));
    return true;
}

void FindReplace::replace()
{
    QTextCursor selection = m_box->textCursor();
    // A first click selects the next match and a second click replaces it. Replacement happens
    // only when the box's current selection matches the current terms.
    if (IsMatch(selection, terms())) {
        selection.insertText(m_ui->replaceField->text()); // one undo step
        // After insertText the cursor sits at the end of the new text, so putting it back in the
        // box makes the following find start past the replacement.
        m_box->setTextCursor(selection);
    }
    find(false);
}

void FindReplace::replaceAll()
{
    const document::SearchTerms search = terms();
    if (search.text.isEmpty())
        return;
    const int count = document::ReplaceAll(m_box->document(), search, m_ui->replaceField->text());
    if (count == 0)
        say(QCoreApplication::translate("FindReplace", "找不到「%1」。").arg(search.text));
    else
        say(QCoreApplication::translate("FindReplace", "已替换 %n 处（Ctrl+Z 可一次撤销）。", nullptr, count));
}

void FindReplace::say(const QString &note)
{
    m_ui->findNote->setText(note);
    // The accessible name gets the note too, which gives a screen reader the same text to read.
    m_ui->findNote->setAccessibleName(note);
}

} // namespace item_editor
