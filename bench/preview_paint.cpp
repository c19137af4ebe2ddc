/*
 * Times synchronous repaints of the item preview showing one very long line twice: once with only
 * a colour code, and once with &k added as well. Each paint's milliseconds are collected per
 * variant, and the longest paint of either variant is kept.
 */
#include "bench/preview_paint.h"

#include "item_editor/item_preview.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace bench {

QJsonObject MeasurePreviewPaints(int paints)
{
    item_editor::ItemPreview preview;
    preview.resize(320, 240); // about its place in the main window
    preview.show();
    QTest::qWaitForWindowExposed(&preview);

    QJsonObject results;
    double longest = 0;
    for (const QString &codes : {u"&6"_s, u"&6&k"_s}) {
        // The integer division gives 7142 repeats of the 14-character phrase, 99,988 characters,
        // plus the codes in front.
        const QString line = codes + u"Sword of ages "_s.repeated(100'000 / 14);
        preview.showItem({{line, QColor(Qt::white), true}, {line, QColor(0xAA00AA), true}});
        QJsonArray times;
        for (int i = 0; i < paints; ++i) {
            QElapsedTimer clock;
            clock.start();
            // repaint() paints at once instead of queueing an update, so the timer covers the
            // paint itself.
            preview.widget()->repaint();
            const double ms = clock.nsecsElapsed() / 1e6;
            times.append(ms);
            longest = std::max(longest, ms);
        }
        results.insert(codes.contains(u"&k") ? u"obfuscated_ms"_s : u"plain_ms"_s, times);
    }
    results.insert(u"longest_ms"_s, longest);
    return results;
}

} // namespace bench
