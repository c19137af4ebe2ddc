#pragma once

#include "shell/controls.h"

namespace item_editor {

// One line telling whether the output text would load; a click on it leads to the place
// it speaks of. A screen reader hears "检查结果：" and the verdict.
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

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_verdict;
};

} // namespace item_editor
