#include "document/line_breaks.h"

namespace document {

namespace {

bool isSeparator(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// How many characters turning every line break into CR LF adds. A line break is CR LF,
// a lone CR, a lone LF or a paragraph or line separator; CR LF stays as it is.
qsizetype addedByBreaks(QStringView text)
{
    qsizetype added = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        else if (c == u'\r' || c == u'\n' || isSeparator(c))
            ++added;
    }
    return added;
}

// Turns every line break of a text into CR LF where the text stands. The buffer grows
// once at its end (realloc, which remaps a large block's pages instead of copying them),
// then the text is moved back from its end, breaks expanded on the way. A text without
// a break to expand is left untouched, and so not copied.
void expandBreaksInPlace(QString &text)
{
    const qsizetype rawSize = text.size();
    const qsizetype added = addedByBreaks(text);
    if (added == 0)
        return;
    text.reserve(rawSize + added); // exactly: resize alone would round the capacity up
    text.resize(rawSize + added);
    const QChar *const begin = text.constData();
    QChar *from = text.data() + rawSize;
    QChar *to = from + added;
    // Where the two meet, nothing is left in front to expand and the rest already stands
    // in place.
    while (from != to) {
        const QChar c = *--from;
        if (c == u'\n' && from != begin && from[-1] == u'\r') {
            --from; // CR LF stays one break
            *--to = u'\n';
            *--to = u'\r';
        } else if (c == u'\r' || c == u'\n' || isSeparator(c)) {
            *--to = u'\n';
            *--to = u'\r';
        } else {
            *--to = c;
        }
    }
}

} // namespace

QString WithCrLfBreaks(QString text)
{
    expandBreaksInPlace(text);
    return text;
}

} // namespace document
