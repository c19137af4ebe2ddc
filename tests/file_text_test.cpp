// Opening a file's bytes as text and writing the text back: the same bytes for a file
// opened and saved unchanged, GB18030 read as such, and bytes that are no text refused.

#include "document/file_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using document::Encoding;
using document::FileFormat;
using document::LineBreak;

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(document::LineBreak)

class FileTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedUnchangedGivesTheSameBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LineBreak>("lineBreak");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QString>("text");
        const QByteArray item = "Sword:\n  Id: DIAMOND_SWORD\n  Display: '&b神剑'\n";
        QByteArray crlf = item;
        crlf.replace("\n", "\r\n");
        QTest::newRow("LF") << item << LineBreak::Lf << false << QString::fromUtf8(item);
        QTest::newRow("CR LF") << crlf << LineBreak::CrLf << false << QString::fromUtf8(item);
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + crlf << LineBreak::CrLf << true << QString::fromUtf8(item);
        QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "A:\n") << LineBreak::Lf << true
                                             << QStringLiteral("\uFEFFA:\n");
        QTest::newRow("no final break") << QByteArray("A:\n  Id: STONE") << LineBreak::Lf << false << QStringLiteral("A:\n  Id: STONE");
        QTest::newRow("trailing spaces and tabs") << QByteArray("A:  \r\n\t Id: STONE\t \r\n") << LineBreak::CrLf << false
                                                  << QStringLiteral("A:  \n\t Id: STONE\t \n");
        QTest::newRow("empty") << QByteArray() << LineBreak::CrLf << false << QString();
        QTest::newRow("only breaks") << QByteArray("\n\n\n") << LineBreak::Lf << false << QStringLiteral("\n\n\n");
        QTest::newRow("outside the BMP") << QByteArray("A: \xF0\x9F\x98\x80\n") << LineBreak::Lf << false
                                         << QString::fromUtf8("A: \xF0\x9F\x98\x80\n");
    }
    void savedUnchangedGivesTheSameBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LineBreak, lineBreak);
        QFETCH(bool, bom);
        QFETCH(QString, text);
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY2(file.refusal.isEmpty(), qPrintable(file.refusal));
        QCOMPARE(file.text, text);
        QCOMPARE(file.format.lineBreak, lineBreak);
        QCOMPARE(file.format.byteOrderMark, bom);
        QVERIFY(!file.format.mixedBreaks);
        QCOMPARE(file.format.encoding, Encoding::Utf8);
        QCOMPARE(document::EncodeFileText(file.text, file.format), bytes);
        // The box gives its text back with CR LF breaks: the file's own kind still comes out.
        QString boxText = file.text;
        boxText.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QCOMPARE(document::EncodeFileText(boxText, file.format), bytes);
    }

    // A file opened, one place changed as the box holds it (lines ending in U+2029), and
    // written back: only the changed lines' bytes differ; a line that is new takes the
    // file's main kind of break (the more common one).
    void unchangedLinesKeepTheirBreaks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("mixed, a line edited") << QByteArray("a: 1\nb: 2\r\nc: 3\n") << u"b: 2"_s << u"b: 22"_s
                                               << QByteArray("a: 1\nb: 22\r\nc: 3\n");
        QTest::newRow("mixed, a line added") << QByteArray("a: 1\r\nb: 2\nc: 3\r\n") << u"b: 2\n"_s << u"b: 2\nx: 9\n"_s
                                              << QByteArray("a: 1\r\nb: 2\nx: 9\r\nc: 3\r\n");
        QTest::newRow("mixed, a line removed") << QByteArray("a: 1\r\nb: 2\nc: 3\r\n") << u"b: 2\n"_s << QString()
                                                << QByteArray("a: 1\r\nc: 3\r\n");
        QTest::newRow("a final lone CR stays") << QByteArray("a: 1\nb: 2\r") << u"a: 1"_s << u"a: 7"_s
                                                << QByteArray("a: 7\nb: 2\r");
        QTest::newRow("a lone CR inside") << QByteArray("a: 1\rb: 2\n") << u"b: 2"_s << u"b: 3"_s
                                           << QByteArray("a: 1\rb: 3\n");
        QTest::newRow("U+2029 as a break") << QByteArray("a: 1\xE2\x80\xA9" "b: 2\n") << u"b: 2"_s << u"b: 3"_s
                                            << QByteArray("a: 1\xE2\x80\xA9" "b: 3\n");
        QTest::newRow("U+2028 and U+0085 are characters") << QByteArray("a: 'x\xE2\x80\xA8y\xC2\x85z'\r\nb: 2\r\n")
                                                          << u"b: 2"_s << u"b: 3"_s
                                                          << QByteArray("a: 'x\xE2\x80\xA8y\xC2\x85z'\r\nb: 3\r\n");
        QTest::newRow("the last line edited, then a new one") << QByteArray("a: 1\r\nb: 2\nc: 3") << u"c: 3"_s << u"c: 4\nd: 5"_s
                                                              << QByteArray("a: 1\r\nb: 2\nc: 4\r\nd: 5");
        // A line added near the start of a large file: every line after it keeps its break.
        QByteArray large, changed;
        for (int n = 0; n < 3000; ++n) {
            const QByteArray line = "k" + QByteArray::number(n) + ": v" + (n % 3 == 0 ? "\r\n" : "\n");
            large += line;
            changed += line + (n == 1 ? QByteArray("new: 1\n") : QByteArray());
        }
        QTest::newRow("large, a line added") << large << u"k1: v\n"_s << u"k1: v\nnew: 1\n"_s << changed;
    }
    void unchangedLinesKeepTheirBreaks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, expected);
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY2(file.refusal.isEmpty(), qPrintable(file.refusal));
        QString text = file.text;
        const qsizetype at = text.indexOf(from);
        QVERIFY(at >= 0);
        text.replace(at, from.size(), to);
        text.replace(u'\n', QChar::ParagraphSeparator); // as the box holds its lines
        QCOMPARE(document::EncodeFileText(text, file.format), expected);
    }

    void gb18030IsReadAndWrittenBackAsUtf8()
    {
        // "A:\n  Display: 神剑\n" as a Chinese Windows editor saves it ("ANSI"): 神剑 is
        // C9 F1 BD A3 in GB18030. The bytes are written out, as Qt on Windows has no
        // GB18030 encoder.
        const QString text = QStringLiteral("A:\n  Display: 神剑\n");
        const QByteArray bytes("A:\n  Display: \xC9\xF1\xBD\xA3\n");
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY2(file.refusal.isEmpty(), qPrintable(file.refusal));
        QCOMPARE(file.text, text);
        QCOMPARE(file.format.encoding, Encoding::Gb18030);
        QCOMPARE(file.format.lineBreak, LineBreak::Lf);
        QCOMPARE(file.format.firstForeignLine, 2);
        QCOMPARE(file.format.firstForeignColumn, 12);
        QCOMPARE(document::EncodeFileText(file.text, file.format), text.toUtf8());
    }

    void bytesThatAreNoTextAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL byte") << QByteArray("A:\n  Id: STONE\0\n", 16);
        QTest::newRow("byte order mark, then not UTF-8") << QByteArray("\xEF\xBB\xBF" "A: \xC4\xE3\n");
        QTest::newRow("neither UTF-8 nor GB18030") << QByteArray("A: \x81\x20\n");
    }
    void bytesThatAreNoTextAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY(!file.refusal.isEmpty());
        QVERIFY(file.text.isEmpty());
    }

    void filesThatCannotBeOpenedAreRefusedNamingThem()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("items"));
        QVERIFY(QDir().mkdir(folder));
        const QString missing = dir.filePath(QStringLiteral("missing.yml"));
        const QString large = dir.filePath(QStringLiteral("large.yml"));
        QFile big(large);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(document::kMaxFileBytes + 1));
        big.close();
        for (const QString &path : {folder, missing, large}) {
            const document::FileText file = document::ReadFileText(path);
            QVERIFY2(file.refusal.contains(QDir::toNativeSeparators(path)), qPrintable(file.refusal));
        }
        const QString fine = dir.filePath(QStringLiteral("fine.yml"));
        QFile out(fine);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("A:\r\n  Id: STONE\r\n");
        out.close();
        const document::FileText file = document::ReadFileText(fine);
        QVERIFY(file.refusal.isEmpty());
        QCOMPARE(file.text, QStringLiteral("A:\n  Id: STONE\n"));
    }
};

QTEST_GUILESS_MAIN(FileTextTest)
#include "file_text_test.moc"
