#pragma once

#include <QObject>

class QLabel;

namespace document {
class KeptWork;
}

namespace item_editor {

// Under the output box, while the box's text cannot be kept on disk: why, in plain words,
// and that it is tried again; gone once a keep succeeds.
class KeepFailureLine : public QObject
{
    Q_OBJECT
public:
    KeepFailureLine(document::KeptWork *kept, QLabel *line, QObject *parent);

private:
    void show();

    document::KeptWork *m_kept;
    QLabel *m_line;
};

} // namespace item_editor
