#pragma once
// How a list offered under a box while typing behaves as a window: it opens under the box
// and inside the box's window, so that it covers neither the box's label nor the fields
// above, nor hangs out of the window; Esc closes the list (not the window); a click beside
// it closes it and still does what it would have done in the window (focus the field
// clicked, press the button), on every platform alike.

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

    // Places the shown list under the box, from its left edge, inside the box's window: as
    // wide as the window allows, as high as the room under the box allows, or above the
    // box when a few rows do not fit under it and more fit above.
    void placeUnderBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void passOn(const QMouseEvent &press);

    QAbstractItemView *m_list;
    QWidget *m_box;
};

} // namespace item_editor
