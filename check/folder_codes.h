#pragma once
// The item codes of the files checked so far, by folder. The plugin reads a folder of item
// files into one set of items: a code defined in two of its files is one item, and only
// one of the two definitions takes effect, without a word.

#include "item_reader/findings.h"

#include <QHash>
#include <QList>
#include <QString>

namespace check {

class FolderCodes
{
public:
    // A warning for each of the file's item codes that a file checked before in the same
    // folder defines, at the code's first line here, naming that file and line (as given
    // on the command line); then remembers this file's codes. `path` names the file as
    // given, `items` are its reading's.
    QList<item_reader::Finding> take(const QString &path, const QList<item_reader::Item> &items);

private:
    struct Place {
        QString file;
        int line = 0;
    };
    QHash<QString, QHash<QString, Place>> m_codes; // by folder, then by code
};

} // namespace check
