// Every control of the three windows against the form tables in tests/data/forms.json:
// a misplaced, renamed or restyled control fails by name.

#include "gui_helpers.h"
#include "open_form.h"
#include "item_editor/main_window.h"
#include "skill_combiner/note_window.h"
#include "skill_combiner/skill_window.h"

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractItemView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads forms.json on every call and returns its top-level object, keyed by form name. A missing
// or unreadable file stops the whole run through qFatal instead of failing one test. Text that
// doesn't parse as JSON gives a null document whose object() is empty, so the data functions that
// iterate it add no rows.
QJsonObject formTables()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/forms.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the form tables");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Copies a JSON array of strings into a list, keeping their order. A value that isn't an array
// gives an empty list, and an item that isn't a string becomes an empty string.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

// Maps the table's kind words to Qt classes; both "label" and "picture box" must be a QLabel. Any
// kind not listed here returns false, so a new kind in the table fails the QVERIFY2 that reports
// the kind until it is added.
bool isA(const QWidget *widget, const QString &kind)
{
    if (kind == u"push button")
        return qobject_cast<const QPushButton *>(widget);
    if (kind == u"label" || kind == u"picture box")
        return qobject_cast<const QLabel *>(widget);
    if (kind == u"edit box")
        return qobject_cast<const QLineEdit *>(widget);
    if (kind == u"multi-line edit box")
        return qobject_cast<const QPlainTextEdit *>(widget);
    if (kind == u"drop-down list")
        return qobject_cast<const QComboBox *>(widget);
    if (kind == u"group box")
        return qobject_cast<const QGroupBox *>(widget);
    return false;
}

// Chooses what each kind of control shows as its text: a group box's title, a multi-line box's
// whole plain text, and a drop-down list's current text rather than its items. Any other widget
// gives an empty string.
QString shownText(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(widget))
        return box->toPlainText();
    if (auto *list = qobject_cast<const QComboBox *>(widget))
        return list->currentText();
    return {};
}

// A control's index among its parent's children, whose order is the stacking order with later
// children drawn in front, so a lower index lies behind. The widget must have a parent.
int stackIndex(const QWidget *widget)
{
    return widget->parentWidget()->children().indexOf(widget);
}


// One line of the default font (Sans Serif 9 pt on the test screen: 14 pixels) plus a
// 2-pixel border top and bottom: the skill window's 16-pixel edit boxes are raised to it.
constexpr int kOneLineEditBoxHeight = 18;

} // namespace

class FormTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlMatchesItsRow_data();
    void controlMatchesItsRow();
    void windowSizePlaceAndTitle_data();
    void windowSizePlaceAndTitle();
    void titleBarStaysOnASmallScreen();
    void groupBoxesAndLabelsLieBehind_data();
    void groupBoxesAndLabelsLieBehind();
    void longListDropsDownToItsFullHeight();
    void droppedDownListHasTheListsFont();
};

// Adds one row per control of each form, named "<form> <control name>", so a failure names the
// exact control. Forms come in the order of the table's keys.
void FormTest::controlMatchesItsRow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QJsonObject>("row");
    const QJsonObject tables = formTables();
    for (auto form = tables.begin(); form != tables.end(); ++form) {
        for (const QJsonValue &row : form->toObject().value(u"controls").toArray()) {
            const QString name = row[u"name"].toString();
            QTest::addRow("%s %s", qPrintable(form.key()), qPrintable(name)) << form.key() << row.toObject();
        }
    }
}

void FormTest::controlMatchesItsRow()
{
    QFETCH(QString, form);
    QFETCH(QJsonObject, row);
    // Each row opens a fresh window of its form, and the unique_ptr deletes it when the row ends.
    const std::unique_ptr<QWidget> window = test::openForm(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QWidget *control = test::control(*window, row[u"name"].toString());
    QVERIFY(control);
    const QString kind = row[u"kind"].toString();
    const QString notes = row[u"notes"].toString();
    QVERIFY2(isA(control, kind), qPrintable(kind));
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());

    const QString parent = row[u"parent"].toString();
    // A parent of "window" stands for the top-level window itself and is compared by that window's
    // object name; any other parent is a control's object name.
    QCOMPARE(control->parentWidget()->objectName(), parent == u"window" ? window->objectName() : parent);

    // Every row is expected to carry its place as left, top, width and height in pixels, relative
    // to the parent.
    const QRect place(row[u"left"].toInt(), row[u"top"].toInt(), row[u"width"].toInt(), row[u"height"].toInt());
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->width(), place.width());
    // An edit box that the table draws shorter than 18 pixels, such as a 16-pixel box of the skill
    // window, must be exactly 18 high. Every other control keeps the table's height exactly.
    if (kind == u"edit box" && place.height() < kOneLineEditBoxHeight)
        QCOMPARE(control->height(), kOneLineEditBoxHeight);
    else
        QCOMPARE(control->height(), place.height());

    // The table writes a caption's line break as CR LF; Qt's captions hold LF.
    QCOMPARE(shownText(control), row[u"text"].toString().replace(u"\r\n"_s, u"\n"_s));
    // A drop-down list must hold the table's items in the same order, must start with nothing
    // selected (index -1), and must be editable.
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        QCOMPARE(items, strings(row[u"items"]));
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->isEditable());
    }

    const QFont font = control->font();
    // A note such as "bold 12 px" fixes the pixel size from captured(2) and the weight from
    // captured(1). Without such a note, the control must keep the application font's weight and
    // point size. The pattern is static, so it is compiled only once.
    static const QRegularExpression named(u"(bold|regular) (\\d+) px"_s);
    if (const auto match = named.match(notes); match.hasMatch()) {
        QCOMPARE(font.pixelSize(), match.captured(2).toInt());
        QCOMPARE(font.weight(), match.captured(1) == u"bold" ? QFont::Bold : QFont::Normal);
    } else {
        QCOMPARE(font.weight(), QApplication::font().weight());
        QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
    }

    // Picture boxes are QLabels too, so only rows of kind "label" get these checks. Notes starting
    // "red" expect 255,0,0 and "orange" expect 255,128,0; any other note expects black. Word wrap
    // must be on exactly when the notes say "word wrap". Labels must fill their own background and
    // take no focus.
    if (auto *label = qobject_cast<QLabel *>(control); label && kind == u"label") {
        QColor colour(0, 0, 0);
        if (notes.startsWith(u"red"))
            colour = QColor(255, 0, 0);
        else if (notes.startsWith(u"orange"))
            colour = QColor(255, 128, 0);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->wordWrap(), notes.contains(u"word wrap"));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    // No push button may be the default button, or be set to become the default when it gets
    // focus.
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

void FormTest::windowSizePlaceAndTitle_data()
{
    QTest::addColumn<QString>("form");
    // Centred on the 1280 x 1024 test screen (tests/data/offscreen.json).
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("main") << u"main"_s << QPoint(222, 160);
    QTest::newRow("skill") << u"skill"_s << QPoint(180, 127);
    QTest::newRow("note") << u"note"_s << QPoint(428, 291);
}

void FormTest::windowSizePlaceAndTitle()
{
    QFETCH(QString, form);
    QFETCH(QPoint, topLeft);
    const QJsonObject table = formTables().value(form).toObject();
    // outer_size is read as a two-number array, width first and then height.
    const QSize outer(table[u"outer_size"][0].toInt(), table[u"outer_size"][1].toInt());
    const std::unique_ptr<QWidget> window = test::openForm(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->windowTitle(), table[u"title"].toString());
    // The outer size includes whatever frame the platform reports (none on a bare X
    // server); the forms all fit in the client area that leaves.
    QCOMPARE(window->frameGeometry().size(), outer);
    // Equal minimum and maximum sizes fix the window's size; together with the missing maximize
    // hint, the window cannot be resized or maximized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->frameGeometry().topLeft(), topLeft);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Run alone on a 1024 x 600 screen (form_test_small_screen): a window taller than the
// screen keeps its title bar on it, and is still centred across.
void FormTest::titleBarStaysOnASmallScreen()
{
    skill_combiner::SkillWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Available geometry is the screen minus the areas the platform reserves. The test skips when
    // the window fits, because the check only means something when it doesn't.
    const QRect available = window.screen()->availableGeometry();
    if (available.height() >= window.frameGeometry().height())
        QSKIP("the screen is tall enough for the skill window");
    QCOMPARE(window.frameGeometry().top(), available.top());
    // Worked: with an available area 1024 wide starting at x 0, the expected left edge is (1024 -
    // 920) / 2 = 52.
    QCOMPARE(window.frameGeometry().left(), available.left() + (available.width() - 920) / 2);
}

void FormTest::groupBoxesAndLabelsLieBehind_data()
{
    QTest::addColumn<QString>("form");
    // One row per form named in the table.
    for (const QString &form : formTables().keys())
        QTest::newRow(qPrintable(form)) << form;
}

void FormTest::groupBoxesAndLabelsLieBehind()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> window = test::openForm(form);
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    // Tries every ordered pair of named siblings; unnamed widgets are skipped, and stacking is
    // only compared between children of the same parent. A group box must lie behind any sibling
    // that isn't a group box. A label must lie behind an edit box or drop-down list that it
    // overlaps. Pairs of two group boxes are never checked by this loop.
    for (QWidget *front : controls) {
        for (QWidget *back : controls) {
            if (front->objectName().isEmpty() || back->objectName().isEmpty() || front == back
                || front->parentWidget() != back->parentWidget())
                continue;
            const bool groupBehind = qobject_cast<QGroupBox *>(back) && !qobject_cast<QGroupBox *>(front);
            const bool labelBehindField = qobject_cast<QLabel *>(back)
                && (qobject_cast<QLineEdit *>(front) || qobject_cast<QComboBox *>(front))
                && back->geometry().intersects(front->geometry());
            if (groupBehind || labelBehindField)
                QVERIFY2(stackIndex(back) < stackIndex(front),
                         qPrintable(back->objectName() + u" should lie behind "_s + front->objectName()));
        }
    }
    // Two group boxes of the skill window lie over a third, in front of it.
    if (form == u"skill") {
        // Because the loop skips pairs of group boxes, this order is checked by name: 分组框9 must
        // sit behind both 分组框7 and 分组框8.
        QVERIFY(stackIndex(test::control(*window, u"分组框9")) < stackIndex(test::control(*window, u"分组框7")));
        QVERIFY(stackIndex(test::control(*window, u"分组框9")) < stackIndex(test::control(*window, u"分组框8")));
    }
}

// Field and list together are 160 pixels high when dropped down; longer lists scroll.
void FormTest::longListDropsDownToItsFullHeight()
{
    item_editor::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = test::control<QComboBox>(window, u"组合框3");
    list->showPopup();
    // The popup is the top-level window that holds the list's view, not the view itself.
    QWidget *popup = list->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The height of the first row sets the allowed slack. For example, with 20-pixel rows, a field
    // plus popup between 121 and 160 pixels high passes. The visible scroll bar then proves that
    // the list holds more items than that height shows.
    const int row = list->view()->sizeHintForRow(0);
    const int full = list->height() + popup->height();
    QVERIFY2(full <= 160 && full > 160 - 2 * row, qPrintable(QString::number(full)));
    QVERIFY(list->view()->verticalScrollBar()->isVisible());
    list->hidePopup();
}

// A list in a group box with a bold title drops down in the list's own regular font,
// also when its font changed before its first drop-down.
void FormTest::droppedDownListHasTheListsFont()
{
    item_editor::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = test::control<QComboBox>(window, u"组合框3");
    // Precondition: the parent group box's font is bold, so the later check that the popup isn't
    // bold shows that the popup takes the list's font and not the parent's.
    QVERIFY(list->parentWidget()->font().bold());
    QFont larger = list->font();
    // QFontInfo gives the resolved pixel size even for a font set in points. The new, larger font
    // is set before the first showPopup, so the popup must pick up a change made before it first
    // exists.
    larger.setPixelSize(QFontInfo(larger).pixelSize() + 3);
    list->setFont(larger);
    list->showPopup();
    QWidget *popup = list->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(list->view()->font(), larger);
    QVERIFY(!list->view()->font().bold());
    list->hidePopup();
}

// QTEST_MAIN creates the QApplication that the windows need.
QTEST_MAIN(FormTest)
#include "form_test.moc"
