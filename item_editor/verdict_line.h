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
    // A button of the verdict's row, shown at times: the shown ones stand at the row's right
    // end (the first one given there, the next to its left) and the verdict keeps the rest
    // of the row. The row ends where the first button given ends.
    void keepClearOf(QWidget *button);

Q_SIGNALS:
    void clicked();
    // The line took another height for its text: what is under it makes room.
    void heightChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();
    void placeButtons();

    QString m_verdict;
    QList<QWidget *> m_buttons;
    int m_rowRight = 0; // where the row's buttons end
    int m_fullWidth = 0; // the verdict's width with no button shown
    int m_lineHeight = 0; // the form's height: one line
};

} // namespace item_editor
