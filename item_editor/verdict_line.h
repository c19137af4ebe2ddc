#pragma once

#include "shell/controls.h"

namespace item_editor {

// The line telling whether the output text would load; a click on it leads to the place
// it speaks of. A screen reader hears "检查结果：" and the verdict. A verdict wider than
// the line wraps: the line grows downwards, up to its maximum height, never cutting it.
class VerdictLine : public shell::FilledLabel
{
    Q_OBJECT
public:
    enum class Tone { Fine, Warned, Broken };

    explicit VerdictLine(QWidget *parent = nullptr);

    // details: the tooltip, e.g. the warnings with their lines.
    void showVerdict(const QString &verdict, Tone tone, const QString &details);

Q_SIGNALS:
    void clicked();
    // The line took another height for its text: what is under it makes room.
    void heightChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_verdict;
    int m_lineHeight = 0; // the form's height: one line
};

} // namespace item_editor
