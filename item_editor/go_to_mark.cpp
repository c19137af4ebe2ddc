#include "item_editor/go_to_mark.h"

#include "item_editor/output_check.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace item_editor {

void GoToMark(QPlainTextEdit *box, const CheckedText &checked, item_reader::Mark mark)
{
    QTextCursor cursor(box->document());
    // A reading older than the box's last change may point past its end.
    cursor.setPosition(std::min(checked.positionOf(mark), box->document()->characterCount() - 1));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    box->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace item_editor
