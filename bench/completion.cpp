/*
 * Measures how quickly the item-id box answers each keystroke on the real main window, once the
 * installed game's names have been read. Each key's time is taken up to the end of one pass of the
 * event loop, so the list being laid out and painted is counted. One round types diamond_sword and
 * erases it, then hands over 钻石剑 one input-method commit per character and erases it.
 */
#include "bench/completion.h"

#include "bench/platform.h"
#include "installed_game/installed_game.h"
#include "item_editor/game_folder_choice.h"
#include "item_editor/main_window.h"
#include "shell/save_output.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

QJsonObject MeasureCompletion(int rounds, const QString &gameFolder)
{
    // Stored before the window is made, so that the window made next can take this game folder
    // from the settings.
    shell::ProgramSettings().setValue(QStringLiteral("game/folder"), gameFolder);
    item_editor::MainWindow window;
    ShowAndWait(window);
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("编辑框3"));
    box->setFocus();
    // The game's names are read in the background at the first keystroke: read before the
    // keystrokes are timed.
    auto *game = window.gameFolder()->game();
    game->read();
    QElapsedTimer reading;
    reading.start();
    // Waits at most 10 s for the background reading; if it is still running, the keystrokes are
    // timed anyway.
    while (game->isReading() && !reading.hasExpired(10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Reports a failed reading but still measures, so the figures then describe completion without
    // the game's names.
    if (!game->names())
        std::fprintf(stderr, "completion: the game's names were not read: %s\n", qPrintable(game->note()));

    std::vector<double> times;
    const auto timed = [&](const std::function<void()> &key) {
        QElapsedTimer timer;
        timer.start();
        key();
        QCoreApplication::processEvents(); // the list laid out and painted
        times.push_back(timer.nsecsElapsed() / 1e6);
    };
    // Each Backspace is timed like a typed key, so erasing adds as many samples as the text had
    // characters.
    const auto erase = [&](qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            timed([box] { QTest::keyClick(box, Qt::Key_Backspace); });
    };
    const QString typed = QStringLiteral("diamond_sword");
    const QString chinese = QStringLiteral("钻石剑");
    // One round yields 13 + 13 + 3 + 3 = 32 samples, so 10 rounds give 320.
    for (int round = 0; round < rounds; ++round) {
        for (QChar letter : typed)
            timed([box, letter] { QTest::keyClick(box, letter.toLatin1()); });
        erase(typed.size());
        for (QChar character : chinese)
            timed([box, character] {
                // A commit with no preedit text inserts the character as an input method does once
                // the user picks it.
                QInputMethodEvent committed;
                committed.setCommitString(character);
                QApplication::sendEvent(box, &committed);
            });
        erase(chinese.size());
    }
    QJsonArray all;
    for (double ms : times)
        all.append(ms);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // The median is the upper middle for an even count: with 32 samples it is sorted[16], the 17th
    // smallest.
    return {{"keystroke_ms", all},
            {"median_ms", sorted[sorted.size() / 2]},
            {"longest_ms", sorted.back()}};
}

} // namespace bench
