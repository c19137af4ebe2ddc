/*
 * Builds a skill line from this window's controls and passes it on. A click on 按钮2 reads the
 * selected position of each list 组合框1 to 组合框16 and the text of each box 编辑框1 to 编辑框10 into a
 * SkillChoices, turns that into a line with SkillLine and emits skillLineComposed with it. A click
 * on 按钮1 opens the note window over this one. ShowSkillWindow opens the window through ShowModal
 * under the key "skill".
 */
#include "skill_combiner/skill_window.h"

#include "shell/form_window.h"
#include "shell/modal.h"
#include "shell/texts.h"
#include "skill_combiner/note_window.h"
#include "ui_skill_window.h"

using namespace shell;

namespace skill_combiner {

SkillWindow::SkillWindow(QWidget *owner)
    : QDialog(owner)
    , m_ui(std::make_unique<Ui::SkillWindow>())
{
    m_ui->setupUi(this);
    SetUpFormWindow(this);
    m_ui->编辑框1->setFocus(); // the first stop of the tab order, once the window is active
    // The choices are read at the moment of each click, so every click composes from what the
    // controls show right then.
    connect(m_ui->按钮2, &QPushButton::clicked, this, [this] { Q_EMIT skillLineComposed(SkillLine(readChoices())); });
    connect(m_ui->按钮1, &QPushButton::clicked, this, [this] { ShowNoteWindow(this); });
}

SkillWindow::~SkillWindow() = default;

SkillWindow *ShowSkillWindow(QWidget *opener)
{
    return static_cast<SkillWindow *>(
        ShowModal(opener, QStringLiteral("skill"), [](QWidget *owner) { return new SkillWindow(owner); }));
}

SkillChoices SkillWindow::readChoices() const
{
    const Ui::SkillWindow &ui = *m_ui;
    // 组合框17 is read by nothing.
    const QComboBox *const lists[kListCount] = {
        ui.组合框1, ui.组合框2,  ui.组合框3,  ui.组合框4,  ui.组合框5,  ui.组合框6,  ui.组合框7,  ui.组合框8,
        ui.组合框9, ui.组合框10, ui.组合框11, ui.组合框12, ui.组合框13, ui.组合框14, ui.组合框15, ui.组合框16,
    };
    const QLineEdit *const boxes[kEditBoxCount] = {
        ui.编辑框1, ui.编辑框2, ui.编辑框3, ui.编辑框4, ui.编辑框5,
        ui.编辑框6, ui.编辑框7, ui.编辑框8, ui.编辑框9, ui.编辑框10,
    };
    SkillChoices choices;
    for (int i = 0; i < kListCount; ++i)
        choices.positions[i] = ReadSelection(lists[i]);
    for (int i = 0; i < kEditBoxCount; ++i)
        choices.texts[i] = ReadText(boxes[i]);
    return choices;
}

} // namespace skill_combiner
