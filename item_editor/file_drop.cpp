/*
 * Lets watched widgets take drops of local files. The filter accepts a drag only while DroppedFile
 * finds a local file in it. On the drop it hands that path to the open callback once the drag has
 * ended. Every other event, and drags of other data, pass on to the widget unchanged.
 */
#include "item_editor/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace item_editor {

QString DroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    // Only the first local URL counts, so a drag of several files opens just that one.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

FileDrop::FileDrop(std::function<void(const QString &path)> open, QObject *parent)
    : QObject(parent)
    , m_open(std::move(open))
{
}

void FileDrop::watch(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // DragEnter's event class derives from QDragMoveEvent, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (DroppedFile(drag->mimeData()).isEmpty())
            break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drag has ended: a message about a refused file must not run
        // inside the source's drag loop.
        QTimer::singleShot(0, this, [this, path] { m_open(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace item_editor
