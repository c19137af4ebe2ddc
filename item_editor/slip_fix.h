#pragma once

#include "item_editor/output_check.h"

#include <QObject>
#include <memory>

class QPlainTextEdit;
class QToolButton;

namespace item_editor {

// In the verdict's row, while the text does not load and full-width punctuation of a
// Chinese input method stands in its problem's item: "改成半角" puts the half-width marks
// in those lines, one undo step. A line changed since it was read is left as it is.
class SlipFix : public QObject
{
    Q_OBJECT
public:
    SlipFix(const OutputCheck &check, QPlainTextEdit *box, QToolButton *button, QObject *parent);

private:
    void offer(const std::shared_ptr<const CheckedText> &checked);
    void mend();

    QPlainTextEdit *m_box;
    QToolButton *m_button;
    std::shared_ptr<const CheckedText> m_checked; // the reading on offer
};

} // namespace item_editor
