#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace shell {
class KeptWork;
}

namespace item_editor {

// In the verdict line, while the box is as the program started it: the offer to restore
// what an earlier run kept ("恢复上次的内容（N 行）"), or the word that it cannot be
// restored, the file named in the tooltip and left where it is.
class KeptWorkOffer : public QObject
{
    Q_OBJECT
public:
    KeptWorkOffer(shell::KeptWork *kept, QPushButton *button, QWidget *verdict, QObject *parent);

private:
    void show();

    shell::KeptWork *m_kept;
    QPushButton *m_button;
    QWidget *m_verdict;
    int m_verdictWidth;
};

} // namespace item_editor
