// The item reader gives up when its caller asks it to: the live check drops a read that a
// later change made stale, and the program ends without waiting for one.

#include "item_reader/read_items.h"

#include <QTest>
#include <stop_token>

using namespace item_reader;
using namespace Qt::StringLiterals;

namespace {

QString ManyItems(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"item_%1: \r\n  Id: STONE\r\n  Display: 'x'\r\n  Lore: [a, b]\r\n"_s.arg(i);
    return text;
}

} // namespace

class ReaderStopTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void givesUpWhenAsked_data();
    void givesUpWhenAsked();
};

// Whatever the text holds, a read asked to stop hands back nothing of it.
void ReaderStopTest::givesUpWhenAsked_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("items") << ManyItems(2000);
    QString merges = u"a0: &a0 {Id: STONE}\r\n"_s;
    for (int level = 1; level <= 40; ++level)
        merges += u"a%1: &a%1 {<<: [*a%2, *a%2]}\r\n"_s.arg(level).arg(level - 1);
    QTest::newRow("merges 40 deep") << merges.repeated(20);
}

void ReaderStopTest::givesUpWhenAsked()
{
    QFETCH(QString, text);
    QVERIFY(ReadItems(text).itemCount > 0);
    std::stop_source stop;
    stop.request_stop();
    const Reading given = ReadItems(text, stop.get_token());
    QVERIFY(given.items.isEmpty());
    QCOMPARE(given.itemCount, 0);
    QVERIFY(!given.problem);
}

QTEST_APPLESS_MAIN(ReaderStopTest)
#include "reader_stop_test.moc"
