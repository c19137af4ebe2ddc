#include "skill_combiner/note_window.h"

#include "shell/form_window.h"
#include "shell/modal.h"
#include "ui_note_window.h"

namespace skill_combiner {

NoteWindow::NoteWindow(QWidget *owner)
    : QDialog(owner)
    , m_ui(std::make_unique<Ui::NoteWindow>())
{
    m_ui->setupUi(this);
    shell::SetUpFormWindow(this);
}

NoteWindow::~NoteWindow() = default;

NoteWindow *ShowNoteWindow(QWidget *opener)
{
    return static_cast<NoteWindow *>(
        shell::ShowModal(opener, QStringLiteral("note"), [](QWidget *owner) { return new NoteWindow(owner); }));
}

} // namespace skill_combiner
