#include "bench/startup_child.h"

#include "bench/item_text.h"
#include "bench/memory.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "shell/fatal.h"
#include "shell/language.h"
#include "shell/output_box.h"
#include "wiring.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>

namespace bench {

namespace {

// After a change, the program's own background work (the live check's reading, the kept
// file's copy and write) is over within this time at 10 MB.
constexpr int kSettledMs = 3000;

// Counts the paint events that widgets receive, to know when the window has been drawn.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Shows the window and runs the event loop until the platform has exposed it and the
// widgets have painted themselves into it.
int showAndPaint(QWidget *window)
{
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while ((counter.paints == 0 || !window->windowHandle()->isExposed()) && !waited.hasExpired(20000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    qApp->removeEventFilter(&counter);
    return counter.paints;
}

void recordPainted(ChildReport &report, const QWidget *window, int paints)
{
    report.paintedNs = MonotonicNs();
    report.windowSize = window->size();
    report.paintEvents = paints;
}

void recordMemory(ChildReport &report)
{
    const ResidentMemory memory = ReadResidentMemory();
    report.peakKiB = memory.peakKiB;
    report.currentKiB = memory.currentKiB;
}

// As main() builds it.
item_editor::MainWindow *createMainWindow()
{
    QApplication::setApplicationName(QStringLiteral("ostravane-editor"));
    // As the program starts: its language (Qt's own Chinese texts included) before the window.
    shell::UseLanguage(shell::LanguageFor(QLocale::system().uiLanguages()));
    auto *window = shell::CreateMainWindowOrFail([] { return new item_editor::MainWindow; });
    window->setAttribute(Qt::WA_DeleteOnClose);
    WireWindows(window);
    return window;
}

// A stock Qt widget of the control's kind, with its text, items, font and place. The
// table's notes name a font ("bold 14 px") and word wrapping where the control has them.
QWidget *stockControl(const QJsonObject &control, QWidget *parent)
{
    const QString kind = control.value(u"kind").toString();
    const QString text = control.value(u"text").toString();
    const QString notes = control.value(u"notes").toString();
    QWidget *widget = nullptr;
    if (kind == u"push button") {
        widget = new QPushButton(text, parent);
    } else if (kind == u"label") {
        auto *label = new QLabel(text, parent);
        label->setWordWrap(notes.contains(u"word wrap"));
        widget = label;
    } else if (kind == u"edit box") {
        widget = new QLineEdit(parent);
    } else if (kind == u"multi-line edit box") {
        // The kind has a vertical scroll bar, shown also while the box is empty, and
        // no horizontal one.
        auto *box = new QPlainTextEdit(parent);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget = box;
    } else if (kind == u"drop-down list") {
        auto *list = new QComboBox(parent);
        list->setEditable(true);
        for (const QJsonValue &item : control.value(u"items").toArray())
            list->addItem(item.toString());
        widget = list;
    } else {
        widget = new QGroupBox(text, parent);
    }
    for (QStringView note : QStringView(notes).split(u"; ")) {
        const bool bold = note.startsWith(u"bold ");
        if ((bold || note.startsWith(u"regular ")) && note.endsWith(u" px")) {
            QFont chosen = widget->font();
            chosen.setPixelSize(note.split(u' ').at(1).toInt());
            chosen.setBold(bold);
            widget->setFont(chosen);
        }
    }
    widget->setGeometry(control.value(u"left").toInt(), control.value(u"top").toInt(), control.value(u"width").toInt(),
                        control.value(u"height").toInt());
    return widget;
}

// One child's run: from QApplication to the window build() makes, shown and painted;
// afterPaint() runs before memory is read.
ChildReport measure(int argc, char *argv[], long long enteredNs,
                    const std::function<std::unique_ptr<QWidget>()> &build,
                    const std::function<void()> &afterPaint = {})
{
    ChildReport report;
    report.enteredNs = enteredNs;
    QApplication app(argc, argv);
    report.appNs = MonotonicNs();
    const std::unique_ptr<QWidget> window = build();
    report.builtNs = MonotonicNs();
    if (!window)
        return report;
    recordPainted(report, window.get(), showAndPaint(window.get()));
    if (afterPaint)
        afterPaint();
    recordMemory(report);
    return report;
}

} // namespace

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

ChildReport RunMainWindow(int argc, char *argv[], long long enteredNs)
{
    return measure(argc, argv, enteredNs, [] { return std::unique_ptr<QWidget>(createMainWindow()); });
}

ChildReport RunBareWindow(int argc, char *argv[], long long enteredNs, QSize size, int childCount)
{
    return measure(argc, argv, enteredNs, [size, childCount] {
        auto window = std::make_unique<QWidget>();
        window->resize(size);
        // In a grid over the client area, like the controls of a form.
        const int columns = 4;
        const int rows = (childCount + columns - 1) / columns;
        const QSize cell(size.width() / columns, size.height() / rows);
        for (int i = 0; i < childCount; ++i) {
            auto *child = new QWidget(window.get());
            child->setGeometry(i % columns * cell.width() + 4, i / columns * cell.height() + 4,
                               cell.width() - 8, cell.height() - 8);
        }
        return window;
    });
}

ChildReport RunQtControlsWindow(int argc, char *argv[], long long enteredNs, QSize size)
{
    return measure(argc, argv, enteredNs, [size]() -> std::unique_ptr<QWidget> {
        QFile file(QStringLiteral(":/bench/forms.json"));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        auto window = std::make_unique<QWidget>();
        window->resize(size);
        const QJsonObject form = QJsonDocument::fromJson(file.readAll()).object().value(u"main").toObject();
        // In the table, a group box comes before the controls it holds.
        QHash<QString, QWidget *> groups;
        for (const QJsonValue &value : form.value(u"controls").toArray()) {
            const QJsonObject control = value.toObject();
            QWidget *parent = groups.value(control.value(u"parent").toString(), window.get());
            groups.insert(control.value(u"name").toString(), stockControl(control, parent));
        }
        return window;
    });
}

ChildReport RunMainWindowWithOutput(int argc, char *argv[], long long enteredNs, qsizetype outputSize)
{
    item_editor::MainWindow *window = nullptr;
    long uncheckedKiB = -1;
    long trimmedKiB = -1;
    ResidentMemory settled;
    bool checked = false;
    ChildReport report = measure(
        argc, argv, enteredNs,
        [&window] {
            window = createMainWindow();
            return std::unique_ptr<QWidget>(window);
        },
        [&window, &uncheckedKiB, &trimmedKiB, &settled, &checked, outputSize] {
            // Filled at once, then one click's append. The generated text is gone before
            // memory is read: in a user's session the text lives only in the box.
            QPlainTextEdit *box = window->outputBox();
            const item_editor::OutputCheck &check = window->liveCheck().check();
            QObject::connect(&check, &item_editor::OutputCheck::checked, window, [&checked] { checked = true; });
            shell::SetOutput(box, TypicalItemText(outputSize));
            shell::AppendOutput(box, AppendedFragment());
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            uncheckedKiB = ReadResidentMemory().currentKiB;
            // Then as the program stands once settled: the live check has read the text and
            // keeps its copy, the line starts and the items it found; the text has been
            // written to the kept file and the worker threads are idle.
            QElapsedTimer waited;
            waited.start();
            const auto busy = [&] {
                return !checked || !waited.hasExpired(kSettledMs)
                    || QThreadPool::globalInstance()->activeThreadCount() > 0;
            };
            while (busy() && !waited.hasExpired(60'000))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            settled = ReadResidentMemory();
            // What of it is memory the allocator keeps free for later rather than in use:
            // handed back to the system, the rest is what the program holds.
            malloc_trim(0);
            trimmedKiB = ReadResidentMemory().currentKiB;
        });
    report.uncheckedKiB = checked ? uncheckedKiB : -1;
    report.currentKiB = settled.currentKiB;
    report.peakKiB = settled.peakKiB;
    report.trimmedKiB = trimmedKiB;
    return report;
}

void PrintChildReport(const ChildReport &report)
{
    std::printf("entered_ns=%lld app_ns=%lld built_ns=%lld painted_ns=%lld peak_kib=%ld current_kib=%ld "
                "unchecked_kib=%ld trimmed_kib=%ld width=%d height=%d paints=%d\n",
                report.enteredNs, report.appNs, report.builtNs, report.paintedNs, report.peakKiB,
                report.currentKiB, report.uncheckedKiB, report.trimmedKiB, report.windowSize.width(),
                report.windowSize.height(), report.paintEvents);
    std::fflush(stdout);
}

bool ParseChildReport(const QString &line, ChildReport &report)
{
    int width = 0;
    int height = 0;
    const int matched = std::sscanf(line.toLatin1().constData(),
                                    "entered_ns=%lld app_ns=%lld built_ns=%lld painted_ns=%lld peak_kib=%ld "
                                    "current_kib=%ld unchecked_kib=%ld trimmed_kib=%ld width=%d height=%d paints=%d",
                                    &report.enteredNs, &report.appNs, &report.builtNs, &report.paintedNs,
                                    &report.peakKiB, &report.currentKiB, &report.uncheckedKiB, &report.trimmedKiB,
                                    &width, &height, &report.paintEvents);
    report.windowSize = QSize(width, height);
    return matched == 11;
}

} // namespace bench
