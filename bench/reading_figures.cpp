/*
 * Times the item reader against a bare libyaml pass over the same text, and builds a text of
 * chained alias merges to load the reader. Each round times the reader and then the bare parse.
 * The medians of the rounds are reported together with their ratio.
 */
#include "bench/reading_figures.h"

#include "bench/bare_parse.h"
#include "item_reader/read_items.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace bench {

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper of the two middle values rather than their mean, and
    // an empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

// Every event of the text, each dropped as soon as it is made; false when libyaml stops.
bool ParseEvents(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char *>(utf8.constData()),
                                 size_t(utf8.size()));
    return ParseToEvents(&parser);
}

} // namespace

QString AliasMergeText(int levels)
{
    QString text = QStringLiteral("a0: &a0 {Id: STONE, Display: 'deep', Lore: ['x']}\r\n");
    for (int level = 1; level <= levels; ++level)
        text += QStringLiteral("a%1: &a%1 {<<: [*a%2, *a%2]}\r\n").arg(level).arg(level - 1);
    return text;
}

QJsonObject ReadingAgainstBareParse(const QString &text, int rounds, const item_reader::ServerReading &way)
{
    std::vector<double> reading, bare;
    bool parsed = true;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const item_reader::Reading result = item_reader::ReadItems(text, {}, way);
        reading.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        // ParseEvents comes first, so it still runs after an earlier failure; the reverse order
        // would short-circuit and skip the timed work.
        parsed = ParseEvents(text) && parsed;
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double readingMs = Median(reading), bareMs = Median(bare);
    return {{"reading_ms", readingMs},
            {"bare_parse_ms", bareMs},
            {"bare_parse_completed", parsed},
            {"ratio", bareMs > 0 ? readingMs / bareMs : 0}};
}

} // namespace bench
