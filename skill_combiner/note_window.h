#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class NoteWindow;
}

namespace skill_combiner {

// "综合目标": a fixed explanation and the reference picture of compound target selectors.
// Nothing to read and nothing to click.
class NoteWindow : public QDialog
{
    Q_OBJECT
public:
    explicit NoteWindow(QWidget *owner);
    ~NoteWindow() override;

private:
    std::unique_ptr<Ui::NoteWindow> m_ui;
};

// Opens a fresh note window modally over the program's windows and returns it at once;
// nothing when it is already open (it is only brought forward) or cannot be created.
NoteWindow *ShowNoteWindow(QWidget *opener);

} // namespace skill_combiner
