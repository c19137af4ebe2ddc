// Text without break opportunities (a long code, base64) on the real main window:
//   unbroken_1MB_ms          SetOutput of a 1 MB run into the shown output box, until it is
//                            laid out and painted
//   unbroken_1MB_append_ms   the same run appended (AppendOutput) after 10 KB of item text
//   unbroken_100KB_ms        a 100,000-character run, and beside it
//   stock_unbroken_100KB_ms  the same in Qt's own QPlainTextEdit of the same size: the
//                            quadratic wrapping the output box avoids
//   unbroken_1MB_repaint_ms  the output box holding it painted again (as a caret blink does)
//   unbroken_1MB_keystroke_ms a letter typed into it, until painted
//   edit_box_unbroken_1MB_ms a 1 MB run pasted into an edit box (shell::EditBox), and
//   edit_box_unbroken_1MB_repaint_ms, edit_box_unbroken_1MB_keystroke_ms  the same there
//   append_10MB_ms           one click's append to 10 MB of item text in an output box of
//                            its own (no live check), and beside it
//   stock_append_10MB_ms     the same in Qt's own QPlainTextEdit
// Each figure is the median of its rounds, in milliseconds.
//
//   ostravane-bench-longline OUT.json [ROUNDS]    (ROUNDS: 5 unless told)

#include "bench/item_text.h"
#include "bench/platform.h"
#include "bench/results.h"
#include "item_editor/main_window.h"
#include "shell/controls.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kClicks = 200;

// Letters and digits: no line-break opportunity anywhere.
QString code(qsizetype length)
{
    static const QString symbols = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = symbols[(i * 7919 + i / 61) % symbols.size()];
    return text;
}

void waitExposed(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!widget->windowHandle()->isExposed() && !waited.hasExpired(10000))
        QCoreApplication::processEvents();
}

// Lays out, scrolls and paints what changed, as the event loop does after a change.
void settle(QWidget *shown)
{
    QCoreApplication::processEvents();
    shown->repaint();
}

// A letter typed where the caret stands, as the keyboard delivers it.
void typeLetter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(target, &release);
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? -1 : samples[samples.size() / 2];
}

// prepare() untimed, then change() timed with the settling after it.
double timeRounds(int rounds, QWidget *shown, const std::function<void()> &prepare, const std::function<void()> &change)
{
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        settle(shown);
        QElapsedTimer timer;
        timer.start();
        change();
        settle(shown);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(samples);
}

// One click's append, kClicks times, on a box holding 10 MB of item text.
void appendAt10MB(QPlainTextEdit *box, std::vector<double> &samples)
{
    shell::SetOutput(box, bench::TypicalItemText(10 * bench::kMB));
    settle(box->viewport());
    const QString fragment = bench::AppendedFragment();
    for (int click = 0; click < kClicks; ++click) {
        QElapsedTimer timer;
        timer.start();
        shell::AppendOutput(box, fragment);
        QCoreApplication::processEvents();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    shell::ClearOutput(box);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.json [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    bench::UseOffscreenScreen();
    bench::UseScratchDataFolder();
    QApplication app(argc, argv);

    item_editor::MainWindow window;
    window.show();
    waitExposed(&window);
    QPlainTextEdit *box = window.outputBox();
    QWidget *view = box->viewport();

    // Qt's own box beside it, with the output box's size, font and scroll bars.
    QPlainTextEdit stock;
    stock.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stock.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stock.setFont(box->font());
    stock.resize(box->size());
    stock.show();
    waitExposed(&stock);

    shell::EditBox field;
    field.resize(200, field.minimumHeight());
    field.show();
    waitExposed(&field);

    const QString megabyte = code(bench::kMB);
    const QString hundredK = code(100 * bench::kKB);
    const QString itemText = bench::TypicalItemText(10 * bench::kKB);
    QJsonObject results;

    results.insert(u"unbroken_1MB_ms", timeRounds(rounds, view, [&] { shell::ClearOutput(box); },
                                                  [&] { shell::SetOutput(box, megabyte); }));
    if (shell::ReadText(box) != megabyte)
        std::fprintf(stderr, "the output box does not hold the text set\n");
    box->setFocus();
    results.insert(u"unbroken_1MB_repaint_ms", timeRounds(rounds, view, [] {}, [&] { view->repaint(); }));
    results.insert(u"unbroken_1MB_keystroke_ms", timeRounds(rounds, view, [] {}, [&] { typeLetter(box); }));
    results.insert(u"unbroken_1MB_append_ms", timeRounds(rounds, view, [&] { shell::SetOutput(box, itemText); },
                                                         [&] { shell::AppendOutput(box, megabyte); }));
    results.insert(u"unbroken_100KB_ms", timeRounds(rounds, view, [&] { shell::ClearOutput(box); },
                                                    [&] { shell::SetOutput(box, hundredK); }));
    shell::ClearOutput(box);
    // About a second a round: fewer rounds.
    results.insert(u"stock_unbroken_100KB_ms",
                   timeRounds(std::min(rounds, 3), stock.viewport(), [&] { shell::ClearOutput(&stock); },
                              [&] { shell::SetOutput(&stock, hundredK); }));
    shell::ClearOutput(&stock);

    QGuiApplication::clipboard()->setText(megabyte);
    results.insert(u"edit_box_unbroken_1MB_ms", timeRounds(rounds, &field, [&] { field.clear(); },
                                                           [&] { field.paste(); }));
    if (field.text() != megabyte)
        std::fprintf(stderr, "the edit box does not hold the pasted text\n");
    field.setFocus();
    results.insert(u"edit_box_unbroken_1MB_repaint_ms", timeRounds(rounds, &field, [] {}, [&] { field.repaint(); }));
    results.insert(u"edit_box_unbroken_1MB_keystroke_ms", timeRounds(rounds, &field, [] {}, [&] { typeLetter(&field); }));
    field.clear();

    // Appending, without the main window's live check: an output box beside Qt's own box,
    // taking turns so that the machine's load falls on both alike.
    shell::MultiLineEditBox alone;
    alone.setFont(box->font());
    alone.resize(box->size());
    alone.show();
    waitExposed(&alone);
    std::vector<double> aloneClicks;
    std::vector<double> stockClicks;
    for (int turn = 0; turn < 2; ++turn) {
        appendAt10MB(&alone, aloneClicks);
        appendAt10MB(&stock, stockClicks);
    }
    results.insert(u"append_10MB_ms", median(aloneClicks));
    results.insert(u"stock_append_10MB_ms", median(stockClicks));

    for (auto it = results.constBegin(); it != results.constEnd(); ++it)
        std::printf("%-26s %10.3f ms\n", qPrintable(it.key()), it.value().toDouble());
    return bench::WriteResults(outPath, results) ? 0 : 1;
}
