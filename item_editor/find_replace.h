#pragma once

#include "document/text_search.h"

#include <QDialog>
#include <memory>

class QPlainTextEdit;

namespace Ui {
class FindReplace;
}

namespace item_editor {

// Find and replace in the output box, a window beside the main one that stays open while
// the user edits: Enter finds the next match, which is selected in the box and scrolled
// into sight; the search goes round the text's end and says so. 替换 replaces the selected
// match and finds the next; 全部替换 replaces every match as one undo step. Esc closes it.
class FindReplace : public QDialog
{
    Q_OBJECT
public:
    FindReplace(QPlainTextEdit *box, QWidget *window);
    ~FindReplace() override;

    // Shows the window with the focus in the search field (the replace field), the box's
    // selection taken as the search when it is part of one line.
    void openFind();
    void openReplace();
    // The next (previous) match of the last search; with no search yet, opens the window.
    void findNext();
    void findPrevious();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(QWidget *field);
    document::SearchTerms terms() const;
    bool find(bool backward);
    void replace();
    void replaceAll();
    void say(const QString &note);

    std::unique_ptr<Ui::FindReplace> m_ui;
    QPlainTextEdit *m_box;
};

} // namespace item_editor
