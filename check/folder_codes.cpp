/*
 * Keeps, for each folder, the file and line that first defined each item code, and warns when a
 * later file in the same folder defines that code again. Files must be passed in the order they
 * are checked, since the earliest file to define a code is the one cited.
 */
#include "check/folder_codes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace check {

QList<item_reader::Finding> FolderCodes::take(const QString &path, const QList<item_reader::Item> &items)
{
    const QFileInfo file(path);
    // Qt gives an empty canonical path for a file that does not exist, such as standard input, so
    // the absolute path groups it instead.
    const QString folder = file.canonicalPath().isEmpty() ? file.absolutePath() : file.canonicalPath();
    QHash<QString, Place> &codes = m_codes[folder];
    QHash<QString, Place> mine; // a code twice in this file is the reader's own warning
    QList<item_reader::Finding> findings;
    for (const item_reader::Item &item : items) {
        if (mine.contains(item.code))
            continue;
        mine.insert(item.code, {path, item.firstLine});
        const auto before = codes.constFind(item.code);
        if (before == codes.cend())
            continue;
        item_reader::Finding finding;
        finding.mark = {item.firstLine, 1};
        finding.message = QCoreApplication::translate(
                              "FolderCodes", "物品代号「%1」在同一文件夹的 %2 第 %3 行也有：插件把一个文件夹里的物品文件读成一套，两处只有一处生效。")
                              .arg(item.code, before->file, QString::number(before->line));
        findings.append(finding);
    }
    for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
        if (!codes.contains(it.key())) // the first file to define a code stays the one named
            codes.insert(it.key(), it.value());
    }
    return findings;
}

} // namespace check
