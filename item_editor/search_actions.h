#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace item_editor {

class FindReplace;

// The window's actions for finding its way in the output box: find (Ctrl+F), replace
// (Ctrl+H), the next and previous match (F3, Shift+F3) and go to line (Ctrl+L). Their keys
// work anywhere in the window; the find window is made when first asked for.
class SearchActions : public QObject
{
    Q_OBJECT
public:
    SearchActions(QPlainTextEdit *box, QWidget *window);

    QAction *find() const { return m_find; }
    QAction *replace() const { return m_replace; }
    QAction *findNext() const { return m_findNext; }
    QAction *findPrevious() const { return m_findPrevious; }
    QAction *goToLine() const { return m_goToLine; }

    FindReplace *findReplace();

private:
    void askForLine();

    QPlainTextEdit *m_box;
    QWidget *m_window;
    FindReplace *m_findReplace = nullptr;
    QAction *m_find, *m_replace, *m_findNext, *m_findPrevious, *m_goToLine;
};

} // namespace item_editor
