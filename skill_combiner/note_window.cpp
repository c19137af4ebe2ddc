#include "skill_combiner/note_window.h"

#include "shell/form_window.h"
#include "shell/language.h"
#include "shell/modal.h"
#include "ui_note_window.h"

namespace skill_combiner {

NoteWindow::NoteWindow(QWidget *owner)
    : QDialog(owner)
    , m_ui(std::make_unique<Ui::NoteWindow>())
{
    m_ui->setupUi(this);
    // The picture is text too: in English it is the same picture with English lines.
    if (shell::CurrentLanguage() == shell::Language::English)
        m_ui->图片框1->setPixmap(QPixmap(QStringLiteral(":/pictures/reference_en.png")));
    shell::SetUpFormWindow(this);
}

NoteWindow::~NoteWindow() = default;

NoteWindow *ShowNoteWindow(QWidget *opener)
{
    return static_cast<NoteWindow *>(
        shell::ShowModal(opener, QStringLiteral("note"), [](QWidget *owner) { return new NoteWindow(owner); }));
}

} // namespace skill_combiner
