/*
 * Shows or hides a label as KeptWork reports. Both keepFailed and kept run show(), which reads
 * failure() afresh, so the label carries the reason and retry delay while a failure is set and
 * hides once it clears.
 */
#include "item_editor/keep_failure_line.h"

#include "document/kept_work.h"

#include <QCoreApplication>
#include <QLabel>

namespace item_editor {

KeepFailureLine::KeepFailureLine(document::KeptWork *kept, QLabel *line, QObject *parent)
    : QObject(parent)
    , m_kept(kept)
    , m_line(line)
{
    connect(kept, &document::KeptWork::keepFailed, this, &KeepFailureLine::show);
    connect(kept, &document::KeptWork::kept, this, &KeepFailureLine::show);
    // Run once here so a failure already present before connecting is shown.
    show();
}

void KeepFailureLine::show()
{
    const QString reason = m_kept->failure();
    if (!reason.isEmpty()) {
        const QString text = QCoreApplication::translate("KeepFailureLine", "内容未能保留：%1，%2 秒后重试")
                                 .arg(reason)
                                 .arg(document::KeptWork::kRetryMs / 1000);
        m_line->setText(text);
        m_line->setAccessibleName(text);
        m_line->setToolTip(QCoreApplication::translate("KeepFailureLine", "输出框的内容保留在这个文件夹：%1")
                               .arg(document::KeptWork::folder()));
    }
    m_line->setVisible(!reason.isEmpty());
}

} // namespace item_editor
