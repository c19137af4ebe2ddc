#include "shell/form.h"

#include "shell/controls.h"

#include <QApplication>
#include <QVariant>

namespace shell {

QFont NamedFont(QStringView name)
{
    QFont font = QApplication::font();
    const QList<QStringView> words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 3 && words[2] == u"px") {
        font.setWeight(words[0] == u"bold" ? QFont::Bold : QFont::Normal);
        font.setPixelSize(words[1].toInt());
    }
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void FinishForm(QWidget *window)
{
    // Children before their parents: a control that has its own font already is not
    // reached by its group box's font, not even for a moment.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        // A control's own parts (a list's field, a box's viewport) inherit from the control.
        const QString name = (*control)->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        (*control)->setFont(NamedFont((*control)->property("namedFont").toString()));
    }
    for (auto *list : window->findChildren<EditableList *>()) {
        // An editable list hands the accessible focus to its field, which must say the name too.
        list->lineEdit()->setAccessibleName(list->accessibleName());
    }
}

} // namespace shell
