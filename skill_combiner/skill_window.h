#pragma once

#include "skill_combiner/skill_line.h"

#include <QDialog>
#include <memory>

namespace Ui {
class SkillWindow;
}

namespace skill_combiner {

// "技能组合": 组合 composes the skill line; 综合目标 opens the note window.
class SkillWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SkillWindow(QWidget *owner);
    ~SkillWindow() override;

Q_SIGNALS:
    // 组合 composed this line; it replaces the output box's whole text.
    void skillLineComposed(const QString &line);

private:
    SkillChoices readChoices() const;

    std::unique_ptr<Ui::SkillWindow> m_ui;
};

// Opens a fresh skill window modally over the program's windows and returns it at once;
// nothing when it is already open (it is only brought forward) or cannot be created.
SkillWindow *ShowSkillWindow(QWidget *opener);

} // namespace skill_combiner
