#pragma once
// One file judged as the verdict line judges the box: read as the editor opens files,
// then read as the server reads it.

#include "document/file_text.h"
#include "item_reader/findings.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace check {

struct FileCheck {
    QString refusal;                      // not empty: the file could not be read, and why
    item_reader::Reading reading;         // of the file's text, when it was read
    QList<item_reader::Finding> findings; // the problem and the warnings, by place
    int warnings = 0;                     // warnings among the findings
};

// Standard input read whole, decoded as document::ReadFileText decodes a file; refused,
// naming it `name`, when it cannot be read (closed, say: an open one that is empty gives
// an empty text), is larger than document::kMaxFileBytes or is no text.
document::FileText ReadStandardInput(QIODevice &in, const QString &name);

// The file's text read as the server reads it, names checked against the game's
// `release`; a file read as GB18030 gets the warning that the server reads UTF-8 only, at
// the first character that is not UTF-8.
FileCheck CheckFileText(const document::FileText &file, int release);

} // namespace check
