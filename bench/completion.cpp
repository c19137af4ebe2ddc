#include "bench/completion.h"

#include "bench/platform.h"
#include "item_editor/main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace bench {

QJsonObject MeasureCompletion(int rounds)
{
    item_editor::MainWindow window;
    ShowAndWait(window);
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("编辑框3"));
    box->setFocus();

    std::vector<double> times;
    const QString typed = QStringLiteral("diamond_sword");
    for (int round = 0; round < rounds; ++round) {
        const auto answer = [&](Qt::Key key, QChar letter) {
            QElapsedTimer timer;
            timer.start();
            if (letter.isNull())
                QTest::keyClick(box, key);
            else
                QTest::keyClick(box, letter.toLatin1());
            QCoreApplication::processEvents(); // the list laid out and painted
            times.push_back(timer.nsecsElapsed() / 1e6);
        };
        for (QChar letter : typed)
            answer(letter == u'_' ? Qt::Key_Underscore : Qt::Key(letter.toUpper().unicode()), letter);
        for (qsizetype i = 0; i < typed.size(); ++i)
            answer(Qt::Key_Backspace, QChar());
    }
    QJsonArray all;
    for (double ms : times)
        all.append(ms);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    return {{"keystroke_ms", all},
            {"median_ms", sorted[sorted.size() / 2]},
            {"longest_ms", sorted.back()}};
}

} // namespace bench
