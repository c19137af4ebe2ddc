// The windows in each language they speak: every caption, label, group box title and list
// item fits its control at the control's fixed size and font, and in English no control
// is left showing Chinese.

#include "open_form.h"
#include "shell/controls.h"
#include "shell/language.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(shell::Language)

namespace {

// The form's own controls, without the parts Qt builds inside them (a list's field).
QList<QWidget *> formControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            controls.append(control);
    }
    return controls;
}

// One text a control shows, with the room the control gives it.
struct Shown
{
    QString text;
    QSize needed;
    QSize available;

    bool fits() const { return needed.width() <= available.width() && needed.height() <= available.height(); }
};

// Every text the control shows (a list's items each in its field), laid out in its own font
// as the control draws it. A word longer than the width sticks out of the laid-out text.
// Hidden controls count too: the offer to restore earlier work shows only now and then.
QList<Shown> shownTexts(QWidget *control)
{
    const QFontMetrics metrics(control->font());
    QStyle *style = control->style();
    if (auto *button = qobject_cast<shell::WrappingButton *>(control)) {
        const QRect area = button->captionArea();
        const QRect caption = metrics.boundingRect(area, shell::WrappingButton::kCaptionFlags, button->text());
        return {{button->text(), caption.size(), area.size()}};
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const int margin = label->margin();
        QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A field laid over the label's end, in front of it, hides the text under it.
        const QObjectList &siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto *front = qobject_cast<QWidget *>(siblings[i]);
            if (front && front->isVisible() && front->x() > label->x() && front->geometry().intersects(label->geometry()))
                area.setRight(std::min(area.right(), front->x() - label->x() - 1));
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {{label->text(), metrics.boundingRect(area, flags, label->text()).size(), area.size()}};
    }
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        // The style sets the title in from the box's left edge; as much room is kept on the right.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return {{group->title(), title.size(), QSize(group->width() - 2 * title.left(), title.height())}};
    }
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        // A chosen item stands in the list's field, which keeps 2 pixels clear each side of its text.
        constexpr int kFieldTextMargin = 2;
        QSize field;
        if (list->lineEdit()) {
            field = list->lineEdit()->contentsRect().size() - QSize(2 * kFieldTextMargin, 0);
        } else { // a list to pick from only: its field as the style draws it
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.frame = list->hasFrame();
            field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).size();
        }
        QList<Shown> items;
        for (int i = 0; i < list->count(); ++i) {
            const QString item = list->itemText(i);
            items.append({item, QSize(metrics.horizontalAdvance(item), metrics.height()), field});
        }
        return items;
    }
    return {};
}

// What the window says to a person or a screen reader, control by control.
QStringList spokenTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *control : formControls(*window)) {
        for (const Shown &shown : shownTexts(control))
            texts.append(shown.text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        texts.append(accessible->text(QAccessible::Name));
        texts.append(accessible->text(QAccessible::Description));
        texts.append(control->toolTip());
    }
    texts.removeAll(QString());
    return texts;
}

// The lists of controls that cut their text off are measured at a Linux desktop's fonts.
// A Windows program is given the system's fonts, at which some of them fit.
#ifdef Q_OS_WIN
constexpr bool kCutOffListsMeasuredHere = false;
#else
constexpr bool kCutOffListsMeasuredHere = true;
#endif

QString sizeText(QSize size)
{
    return u"%1 x %2"_s.arg(size.width()).arg(size.height());
}

} // namespace

class TranslationFitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void englishLeavesNoChinese_data();
    void englishLeavesNoChinese();
    void cleanup() { shell::UseLanguage(shell::Language::Chinese); }
};

void TranslationFitTest::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<shell::Language>("language");
    // Controls known to cut their text off, each for a reason no translation can remove.
    QTest::addColumn<QStringList>("cutOff");
    using shell::Language;
    // The forms give some of their own Chinese a few pixels less than it needs at these fonts
    // (a full-width colon, two characters in a list beside its arrow, a colon under a field),
    // and 标签20 and 标签22 more lines than their height holds.
    const QStringList mainChinese{u"标签7"_s, u"组合框1"_s, u"组合框2"_s, u"组合框3"_s};
    const QStringList skillChinese{
        u"标签1"_s, u"标签2"_s, u"标签8"_s, u"标签9"_s, u"标签10"_s, u"标签11"_s, u"标签12"_s,
        u"标签13"_s, u"标签14"_s, u"标签15"_s, u"标签16"_s, u"标签17"_s, u"标签19"_s, u"标签20"_s, u"标签22"_s,
        u"组合框6"_s, u"组合框7"_s, u"组合框8"_s, u"组合框10"_s, u"组合框11"_s, u"组合框12"_s,
        u"组合框13"_s, u"组合框14"_s, u"组合框15"_s, u"组合框16"_s, u"组合框17"_s,
    };
    // The enchantment list names each enchantment as the game does ("Bane of Arthropods"), and
    // so does the item preview, which takes its names from the list: most are longer than the field.
    const QStringList mainEnglish{u"组合框3"_s};
    QTest::newRow("main Chinese") << u"main"_s << Language::Chinese << mainChinese;
    QTest::newRow("main English") << u"main"_s << Language::English << mainEnglish;
    QTest::newRow("skill Chinese") << u"skill"_s << Language::Chinese << skillChinese;
    QTest::newRow("skill English") << u"skill"_s << Language::English << QStringList();
    QTest::newRow("note Chinese") << u"note"_s << Language::Chinese << QStringList();
    QTest::newRow("note English") << u"note"_s << Language::English << QStringList();
}

void TranslationFitTest::everyTextFitsItsControl()
{
    QFETCH(QString, form);
    QFETCH(shell::Language, language);
    QFETCH(QStringList, cutOff);
    QVERIFY(shell::UseLanguage(language));
    const std::unique_ptr<QWidget> window = test::openForm(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QStringList misfits;
    for (QWidget *control : formControls(*window)) {
        const QString name = control->objectName();
        bool allFit = true;
        for (const Shown &shown : shownTexts(control)) {
            allFit = allFit && shown.fits();
            if (!shown.fits() && !cutOff.contains(name))
                misfits.append(u"%1: \"%2\" needs %3, has %4"_s.arg(name, shown.text, sizeText(shown.needed),
                                                                    sizeText(shown.available)));
        }
        // A control that no longer cuts anything off leaves the list, which then stays true.
        if (allFit && cutOff.contains(name) && kCutOffListsMeasuredHere)
            misfits.append(u"%1: listed as cutting its text off, but all of it fits"_s.arg(name));
    }
    // QFAIL, unlike QVERIFY2, does not cut a long message short.
    if (!misfits.isEmpty())
        QFAIL(qPrintable(u"\n"_s + misfits.join(u'\n')));
}

void TranslationFitTest::englishLeavesNoChinese_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : {u"main"_s, u"skill"_s, u"note"_s})
        QTest::newRow(qPrintable(form)) << form;
}

void TranslationFitTest::englishLeavesNoChinese()
{
    QFETCH(QString, form);
    QVERIFY(shell::UseLanguage(shell::Language::English));
    const std::unique_ptr<QWidget> window = test::openForm(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    static const QRegularExpression han(u"\\p{Han}"_s);
    QStringList untranslated = spokenTexts(window.get()).filter(han);
    untranslated.removeDuplicates();
    if (!untranslated.isEmpty())
        QFAIL(qPrintable(u"\n"_s + untranslated.join(u'\n')));
}

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
