#include "shell/texts.h"

#include "document/line_breaks.h"
#include "document/text_edits.h"
#include "shell/fatal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <new>

namespace shell {

namespace {

// The text that read() gives, every line break as CR LF; the absent text when empty.
template<typename Read>
QString readWithCrLfBreaks(Read read)
{
    return ObtainOrFail([&read] {
        QString text = document::WithCrLfBreaks(read());
        return text.isEmpty() ? QString() : text;
    });
}

// A present text of the given size whose characters are still to be written.
QString allocateText(qsizetype size)
{
    return ObtainOrFail([size] { return QString(size, Qt::Uninitialized); });
}

} // namespace

QString JoinTexts(std::span<const QStringView> pieces)
{
    qsizetype total = 0;
    for (QStringView piece : pieces)
        total += piece.size();
    QString joined = allocateText(total);
    QChar *out = joined.data();
    for (QStringView piece : pieces)
        out = std::copy(piece.begin(), piece.end(), out);
    return joined;
}

QString JoinTexts(std::initializer_list<QStringView> pieces)
{
    return JoinTexts(std::span<const QStringView>(pieces.begin(), pieces.size()));
}

QString ReadText(const QLineEdit *box)
{
    // Qt's strings share their data: the copy handed out costs no second buffer unless
    // a pasted line break has to become CR LF (a lone CR at the end of one value and a
    // lone LF at the start of the next stay two breaks when the values are joined).
    return readWithCrLfBreaks([box] { return box->text(); });
}

QString ReadText(const QPlainTextEdit *box)
{
    return ObtainOrFail([box] { return document::DocumentText(box->document()); });
}

QString ReadSelectedText(const QPlainTextEdit *box)
{
    // selectedText keeps every character as stored, paragraph breaks as U+2029.
    return readWithCrLfBreaks([box] { return box->textCursor().selectedText(); });
}

int ReadSelection(const QComboBox *list)
{
    return list->currentIndex();
}

QStringView PieceAt(std::span<const QStringView> table, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= table.size())
        return {};
    return table[static_cast<std::size_t>(position)];
}

} // namespace shell
