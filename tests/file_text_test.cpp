// Opening a file's bytes as text and writing the text back: the same bytes for a file
// opened and saved unchanged, other encodings read as what they are and written as UTF-8,
// and bytes that are no text refused.

#include "document/encoding_guess.h"
#include "document/file_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using document::Encoding;
using document::FileFormat;
using document::LineBreak;

using namespace Qt::StringLiterals;

// Declaring the enums as metatypes lets QTest::addColumn and QFETCH carry them as test data.
Q_DECLARE_METATYPE(document::LineBreak)
Q_DECLARE_METATYPE(document::Encoding)

namespace {

// Bytes written out whole, NUL bytes too.
template <size_t N>
QByteArray Bytes(const char (&bytes)[N])
{
    // N counts the literal's closing NUL, so N - 1 drops only that one. Because the length is
    // given, NUL bytes inside are kept: Bytes("A\0") gives two bytes, where QByteArray("A\0")
    // would stop at the first NUL.
    return QByteArray(bytes, N - 1);
}

// An item with a few lines of text in the language of each encoding. Its bytes are
// written out: Qt on Windows has no encoder for any of these.
QString Sample(const QString &name, const QString &lore1, const QString &lore2)
{
    return u"A:\n  Display: '&b"_s + name + u"'\n  Lore:\n  - '"_s + lore1 + u"'\n  - '"_s + lore2 + u"'\n"_s;
}

} // namespace

class FileTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedUnchangedGivesTheSameBytes_data()
    {
        // Each row holds the file's bytes, the break kind and byte order mark they must be read
        // as, and the text they must decode to, which always has LF breaks.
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
        // Only the first mark is taken as the byte order mark. The second stays in the text as
        // U+FEFF and must be written back as bytes again.
        QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "A:\n") << LineBreak::Lf << true
                                             << QStringLiteral("\uFEFFA:\n");
        QTest::newRow("no final break") << QByteArray("A:\n  Id: STONE") << LineBreak::Lf << false << QStringLiteral("A:\n  Id: STONE");
        QTest::newRow("trailing spaces and tabs") << QByteArray("A:  \r\n\t Id: STONE\t \r\n") << LineBreak::CrLf << false
                                                  << QStringLiteral("A:  \n\t Id: STONE\t \n");
        // With no break to go by, an empty file is expected to report CR LF, and it still writes
        // back as zero bytes.
        QTest::newRow("empty") << QByteArray() << LineBreak::CrLf << false << QString();
        QTest::newRow("only breaks") << QByteArray("\n\n\n") << LineBreak::Lf << false << QStringLiteral("\n\n\n");
        // A four-byte UTF-8 character becomes a surrogate pair in QString and must still come back
        // as the same four bytes.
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
        // The round trip uses the decoded format unchanged, so line break kind, byte order mark
        // and encoding must together rebuild every byte.
        QCOMPARE(document::EncodeFileText(file.text, file.format), bytes);
        // The box gives its text back with CR LF breaks: the file's own kind still comes out.
        QString boxText = file.text;
        boxText.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        // This needs the encoder to take each CR LF in the text as one break, not as a CR and then
        // an LF.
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
        // Only line b changes, so it keeps its CR LF while the lines around it keep their LF.
        QTest::newRow("mixed, a line edited") << QByteArray("a: 1\nb: 2\r\nc: 3\n") << u"b: 2"_s << u"b: 22"_s
                                               << QByteArray("a: 1\nb: 22\r\nc: 3\n");
        // The file has two CR LF and one LF, so the new line "x: 9" takes CR LF.
        QTest::newRow("mixed, a line added") << QByteArray("a: 1\r\nb: 2\nc: 3\r\n") << u"b: 2\n"_s << u"b: 2\nx: 9\n"_s
                                              << QByteArray("a: 1\r\nb: 2\nx: 9\r\nc: 3\r\n");
        QTest::newRow("mixed, a line removed") << QByteArray("a: 1\r\nb: 2\nc: 3\r\n") << u"b: 2\n"_s << QString()
                                                << QByteArray("a: 1\r\nc: 3\r\n");
        // A file ending in a lone CR keeps it, even though the edit is on another line.
        QTest::newRow("a final lone CR stays") << QByteArray("a: 1\nb: 2\r") << u"a: 1"_s << u"a: 7"_s
                                                << QByteArray("a: 7\nb: 2\r");
        QTest::newRow("a lone CR inside") << QByteArray("a: 1\rb: 2\n") << u"b: 2"_s << u"b: 3"_s
                                           << QByteArray("a: 1\rb: 3\n");
        // A U+2029 in the file already counts as a break, and its three bytes come back unchanged.
        QTest::newRow("U+2029 as a break") << QByteArray("a: 1\xE2\x80\xA9" "b: 2\n") << u"b: 2"_s << u"b: 3"_s
                                            << QByteArray("a: 1\xE2\x80\xA9" "b: 3\n");
        // U+2028 and U+0085 must stay inside line a as characters, so this file has only two
        // lines.
        QTest::newRow("U+2028 and U+0085 are characters") << QByteArray("a: 'x\xE2\x80\xA8y\xC2\x85z'\r\nb: 2\r\n")
                                                          << u"b: 2"_s << u"b: 3"_s
                                                          << QByteArray("a: 'x\xE2\x80\xA8y\xC2\x85z'\r\nb: 3\r\n");
        // The old last line had no break. Its edit adds one break, which comes out as CR LF when
        // the file has one CR LF and one LF, and the file still ends without a break.
        QTest::newRow("the last line edited, then a new one") << QByteArray("a: 1\r\nb: 2\nc: 3") << u"c: 3"_s << u"c: 4\nd: 5"_s
                                                              << QByteArray("a: 1\r\nb: 2\nc: 4\r\nd: 5");
        // A line added near the start of a large file: every line after it keeps its break.
        QByteArray large, changed;
        // Every third line (n = 0, 3, 6, …) ends in CR LF, giving 1000 CR LF against 2000 LF, so
        // the inserted line takes LF. All 2998 lines after k1 must keep their own break even
        // though they now stand one place later.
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
        // Only the first occurrence of from is replaced, and a row whose from is not in the
        // decoded text fails here.
        const qsizetype at = text.indexOf(from);
        QVERIFY(at >= 0);
        text.replace(at, from.size(), to);
        // Every break is turned into U+2029, so the encoder has to map paragraph separators back
        // to the file's breaks.
        text.replace(u'\n', QChar::ParagraphSeparator); // as the box holds its lines
        QCOMPARE(document::EncodeFileText(text, file.format), expected);
    }

    void otherEncodingsAreReadAndWrittenBackAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Encoding>("encoding");
        // Line and column count from 1, as the Sample rows' 2 and 15 show.
        QTest::addColumn<int>("line"); // where the first character that is not UTF-8 stands
        QTest::addColumn<int>("column");
        // Each row pairs a file's bytes with the Sample text they must decode to and the encoding
        // that must be detected.
        QTest::newRow("GB18030 (simplified Chinese Windows)")
            << QByteArray("A:\n  Display: '&b\xC9\xF1\xBD\xA3'\n  Lore:\n  - '\xCA\xAF\xCD\xB7\xD7\xF6\xB5\xC4\xBD\xA3'\n"
                          "  - '\xB4\xAB\xCB\xB5\xD6\xD0\xB5\xC4\xCE\xE4\xC6\xF7'\n")
            << Sample(u"神剑"_s, u"石头做的剑"_s, u"传说中的武器"_s) << Encoding::Gb18030 << 2 << 15;
        QTest::newRow("Big5 (traditional Chinese Windows)")
            << QByteArray("A:\n  Display: '&b\xAF\xAB\xBC" "C'\n  Lore:\n  - '\xA5\xDB\xC0Y\xB0\xB5\xAA\xBA\xBC" "C'\n"
                          "  - '\xB6\xC7\xBB\xA1\xA4\xA4\xAA\xBA\xAAZ\xBE\xB9'\n")
            << Sample(u"神劍"_s, u"石頭做的劍"_s, u"傳說中的武器"_s) << Encoding::Big5 << 2 << 15;
        QTest::newRow("Shift-JIS (Japanese Windows)")
            << QByteArray("A:\n  Display: '&b\x93\xFA\x96{\x8C\xEA'\n  Lore:\n  - '\x90\xCE\x82\xCC\x8C\x95'\n"
                          "  - '\x93`\x90\xE0\x82\xCC\x95\x90\x8A\xED'\n")
            << Sample(u"日本語"_s, u"石の剣"_s, u"伝説の武器"_s) << Encoding::ShiftJis << 2 << 15;
        QTest::newRow("EUC-KR (Korean Windows)")
            << QByteArray("A:\n  Display: '&b\xC7\xD1\xB1\xB9\xBE\xEE'\n  Lore:\n  - '\xB5\xB9\xB7\xCE \xB8\xB8\xB5\xE7 \xB0\xCB'\n"
                          "  - '\xC0\xFC\xBC\xB3\xC0\xC7 \xB9\xAB\xB1\xE2'\n")
            << Sample(u"한국어"_s, u"돌로 만든 검"_s, u"전설의 무기"_s) << Encoding::EucKr << 2 << 15;
        // Here "Caf" follows the 14-character prefix, so é, the first character that is not UTF-8,
        // comes at column 18.
        QTest::newRow("Windows-1252 (Western Windows)")
            << QByteArray("A:\n  Display: '&bCaf\xE9'\n  Lore:\n  - 'Cr\xE8me br\xFBl\xE9" "e'\n  - '\xDC" "ber die Stra\xDF" "e'\n")
            << Sample(u"Café"_s, u"Crème brûlée"_s, u"Über die Straße"_s) << Encoding::Windows1252 << 2 << 18;
        // "A:\n  Display: 神剑\n": 神 is U+795E, 剑 U+5251.
        const QString utf16 = u"A:\n  Display: 神剑\n"_s;
        QTest::newRow("UTF-16LE with byte order mark")
            << Bytes("\xFF\xFE" "A\0:\0\n\0 \0 \0D\0i\0s\0p\0l\0a\0y\0:\0 \0^yQR\n\0") << utf16 << Encoding::Utf16Le << 1 << 1;
        QTest::newRow("UTF-16BE with byte order mark")
            << Bytes("\xFE\xFF" "\0A\0:\0\n\0 \0 \0D\0i\0s\0p\0l\0a\0y\0:\0 y^RQ\0\n") << utf16 << Encoding::Utf16Be << 1 << 1;
        // Without a mark, UTF-16 must still be recognised, and its byte order must still come out
        // right.
        QTest::newRow("UTF-16LE without byte order mark")
            << Bytes("A\0:\0\n\0 \0 \0D\0i\0s\0p\0l\0a\0y\0:\0 \0^yQR\n\0") << utf16 << Encoding::Utf16Le << 1 << 1;
        QTest::newRow("UTF-16BE without byte order mark")
            << Bytes("\0A\0:\0\n\0 \0 \0D\0i\0s\0p\0l\0a\0y\0:\0 y^RQ\0\n") << utf16 << Encoding::Utf16Be << 1 << 1;
    }
    void otherEncodingsAreReadAndWrittenBackAsUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(Encoding, encoding);
        QFETCH(int, line);
        QFETCH(int, column);
        // CanDecode depends on the system's codecs, so an encoding the system lacks skips its row
        // instead of failing it.
        if (!document::CanDecode(encoding))
            QSKIP("this system cannot decode the encoding");
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY2(file.refusal.isEmpty(), qPrintable(file.refusal));
        // Comparing names instead of the enums makes a failure print readable encoding names.
        QCOMPARE(document::EncodingName(file.format.encoding), document::EncodingName(encoding));
        QCOMPARE(file.text, text);
        // These samples must be read as certain, unlike the short sample in the next test, which
        // is read as a guess.
        QVERIFY(!file.format.encodingGuessed);
        QCOMPARE(file.format.lineBreak, LineBreak::Lf);
        QCOMPARE(file.format.firstForeignLine, line);
        QCOMPARE(file.format.firstForeignColumn, column);
        // Written as UTF-8, without the byte order mark of UTF-16.
        QCOMPARE(document::EncodeFileText(file.text, file.format), text.toUtf8());
        // What is said of it names the encoding.
        QVERIFY2(document::ForeignEncodingWarning(file.format).contains(document::EncodingName(encoding)),
                 qPrintable(document::ForeignEncodingWarning(file.format)));
    }

    // A few characters that are not ASCII read cleanly in several encodings: the likeliest
    // is read, as a guess, and the others are offered, each with its reading of the line.
    void aShortSampleIsAGuessAmongSeveral()
    {
        // 神剑 in GB18030, which Big5 reads as other characters.
        const QByteArray bytes("A:\r\n  Id: STONE\r\n  Display: '\xC9\xF1\xBD\xA3'\r\n");
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY2(file.refusal.isEmpty(), qPrintable(file.refusal));
        QCOMPARE(file.format.encoding, Encoding::Gb18030);
        QVERIFY(file.format.encodingGuessed);
        QCOMPARE(file.text, u"A:\n  Id: STONE\n  Display: '神剑'\n"_s);
        // The guess leads the list of two to four offered encodings, and Big5 must be among them
        // as a reading that is also clean.
        QVERIFY2(file.encodings.size() >= 2 && file.encodings.size() <= 4, qPrintable(QString::number(file.encodings.size())));
        QCOMPARE(file.encodings.first(), Encoding::Gb18030);
        QVERIFY(file.encodings.contains(Encoding::Big5));
        // FirstNonAsciiLine decodes the first line with bytes that are not ASCII and drops its
        // leading spaces and its CR LF, as the expected text shows.
        QCOMPARE(document::FirstNonAsciiLine(bytes, Encoding::Gb18030), u"Display: '神剑'"_s);
        QVERIFY(document::FirstNonAsciiLine(bytes, Encoding::Big5) != u"Display: '神剑'"_s);
        // A guessed encoding is expected to make the warning contain 猜测.
        QVERIFY(document::ForeignEncodingWarning(file.format).contains(u"猜测"_s));

        // Read again in another, it is the user's choice and no longer a guess.
        const document::FileText big5 = document::DecodeFileTextAs(bytes, Encoding::Big5);
        QVERIFY(big5.refusal.isEmpty());
        QCOMPARE(big5.format.encoding, Encoding::Big5);
        QVERIFY(!big5.format.encodingGuessed);
        QCOMPARE(big5.format.lineBreak, LineBreak::CrLf);
    }

    void bytesThatAreNoTextAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length 16 is given so that the NUL before the final LF is kept.
        QTest::newRow("NUL byte") << QByteArray("A:\n  Id: STONE\0\n", 16);
        // After a UTF-8 byte order mark, bytes that are not valid UTF-8 are refused instead of
        // being tried in another encoding.
        QTest::newRow("byte order mark, then not UTF-8") << QByteArray("\xEF\xBB\xBF" "A: \xC4\xE3\n");
        // This byte pair decodes cleanly in none of the encodings tried, so the file is refused.
        QTest::newRow("in no encoding tried") << QByteArray("A: \x81\x20\n");
        // The five bytes after the UTF-16 mark are an odd count, so the last unit is incomplete.
        QTest::newRow("UTF-16 byte order mark, then a byte too many") << Bytes("\xFF\xFE" "A\0:\0\n");
    }
    void bytesThatAreNoTextAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const document::FileText file = document::DecodeFileText(bytes);
        QVERIFY(!file.refusal.isEmpty());
        // A refusal leaves the text empty, so nothing partly decoded reaches the caller.
        QVERIFY(file.text.isEmpty());
    }

    // Three paths that cannot be read (a folder, a missing file, and a file one byte over
    // kMaxFileBytes) must each be refused with a message naming the path in native separators.
    void filesThatCannotBeOpenedAreRefusedNamingThem()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("items"));
        QVERIFY(QDir().mkdir(folder));
        const QString missing = dir.filePath(QStringLiteral("missing.yml"));
        const QString large = dir.filePath(QStringLiteral("large.yml"));
        QFile big(large);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing gives the file its size without writing any content, which is enough to go over
        // the limit.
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
        // A readable file goes through the same decoding, so its CR LF breaks show as LF in the
        // text.
        const document::FileText file = document::ReadFileText(fine);
        QVERIFY(file.refusal.isEmpty());
        QCOMPARE(file.text, QStringLiteral("A:\n  Id: STONE\n"));
    }
};

QTEST_GUILESS_MAIN(FileTextTest)
#include "file_text_test.moc"
