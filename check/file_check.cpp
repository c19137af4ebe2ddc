#include "check/file_check.h"

#include "game/name_checks.h"

#include <QCoreApplication>
#include <algorithm>

namespace check {

document::FileText ReadStandardInput(QIODevice &in, const QString &name)
{
    // One byte more than the bound tells a text at the bound from a longer one.
    QByteArray bytes;
    document::FileText file;
    while (bytes.size() <= document::kMaxFileBytes) {
        const qsizetype had = bytes.size();
        const qint64 wanted = std::min<qint64>(1 << 20, document::kMaxFileBytes + 1 - had);
        bytes.resize(had + wanted);
        const qint64 got = in.read(bytes.data() + had, wanted);
        bytes.resize(had + std::max<qint64>(got, 0));
        if (got < 0) {
#ifdef Q_OS_WIN
            // Windows tells a pipe's end as a failed read (its writer is gone): the input
            // ends there. (A closed standard input never opens.)
            break;
#endif
            // Not an empty text: an input that cannot be read (closed, a folder) is no input
            // at all. The words document::ReadFileText uses for a file it could not read.
            file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：读取失败。（%2）").arg(name, in.errorString());
            return file;
        }
        if (got == 0)
            break;
    }
    if (bytes.size() > document::kMaxFileBytes) {
        // The words document::ReadFileText uses for a file over the bound.
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：文件超过了 %2 MB 的上限。")
                           .arg(name, QString::number(document::kMaxFileBytes / (1024 * 1024)));
        return file;
    }
    file = document::DecodeFileText(bytes);
    if (!file.refusal.isEmpty())
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：%2").arg(name, file.refusal);
    return file;
}

FileCheck CheckFileText(const document::FileText &file, int release)
{
    FileCheck result;
    if (!file.refusal.isEmpty()) {
        result.refusal = file.refusal;
        return result;
    }
    QList<item_reader::Finding> extra;
    if (file.format.encoding != document::Encoding::Utf8)
        extra.append({item_reader::Finding::Severity::Warning,
                      {std::max(file.format.firstForeignLine, 1), std::max(file.format.firstForeignColumn, 1)},
                      document::ForeignEncodingWarning(file.format)});
    result.reading = game::ReadItemsForGame(file.text, release);
    result.findings = item_reader::Findings(result.reading, extra);
    result.warnings = static_cast<int>(result.reading.warnings.size() + extra.size());
    return result;
}

} // namespace check
