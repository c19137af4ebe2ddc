#pragma once

#include <QObject>
#include <functional>

class QMimeData;
class QWidget;

namespace item_editor {

// The first local file a drag carries; empty when it carries none (text, say).
QString DroppedFile(const QMimeData *data);

// A file dropped on the watched widgets (the window, the output box) is opened with open;
// a drag of anything else goes on as before (text still drops into the box).
class FileDrop : public QObject
{
    Q_OBJECT
public:
    FileDrop(std::function<void(const QString &path)> open, QObject *parent);
    // Takes file drops on widget too.
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &path)> m_open;
};

} // namespace item_editor
