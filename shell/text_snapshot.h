#pragma once
// A copy of a text document's whole text, taken in slices between events so that even a
// text of many megabytes never holds the window still for long. The copy is the text as
// the clipboard gets it: every line break as CR LF.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTextDocument;

namespace shell {

class TextSnapshot : public QObject
{
    Q_OBJECT
public:
    // Copies from document, which must outlive the snapshot.
    explicit TextSnapshot(QTextDocument *document, QObject *parent = nullptr);

    // Starts copying the text as it stands now; a copy under way starts over. The first
    // slice is taken on the next pass of the event loop, never inside this call.
    void start();
    // Drops the copy under way, if any.
    void abort();
    bool isCopying() const { return m_copying; }

Q_SIGNALS:
    // The whole text, line breaks as CR LF; line n (from 1) starts at text[lineStarts[n - 1]].
    // The text is the document's as it stood at start(): any change meanwhile aborts the copy.
    void finished(const QString &text, const QList<qsizetype> &lineStarts);
    // A change of the document stopped a copy under way.
    void aborted();

private:
    void copySlice();
    void appendWithCrLfBreaks(QStringView stretch);
    void documentChanged();

    QTextDocument *m_document;
    QTimer m_sliceTimer; // one slice of copying per pass of the event loop
    bool m_copying = false;
    int m_position = 0; // the next character to copy
    int m_end = -1;     // where the text ends; -1 before the first slice
    QString m_text;
    QList<qsizetype> m_lineStarts;
};

} // namespace shell
