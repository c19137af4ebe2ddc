#pragma once
// How a list offered under a box while typing behaves as a window: it opens above the box
// where there is room, so that what comes next below and beside the box stays in sight;
// Esc closes the list (not the window); a click beside it closes it and still does what it
// would have done in the window (focus the field clicked, press the button), on every
// platform alike.

#include <QObject>

class QAbstractItemView;
class QMouseEvent;
class QWidget;

namespace item_editor {

class OfferedList : public QObject
{
    Q_OBJECT
public:
    OfferedList(QAbstractItemView *list, QWidget *box);

    // Places the shown list above the box, ending at its right edge, where a few rows fit.
    void placeAboveBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void passOn(const QMouseEvent &press);

    QAbstractItemView *m_list;
    QWidget *m_box;
};

} // namespace item_editor
