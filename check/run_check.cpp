#include "check/run_check.h"

#include "check/check_lines.h"
#include "check/file_check.h"
#include "check/folder_codes.h"

#include <QCoreApplication>
#include <algorithm>

namespace check {

namespace {

// Whether everything written to `stream` so far has gone out: through the stream's
// buffer, the device's and the C library's.
bool WrittenOut(QTextStream &stream)
{
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

// Warnings found beside the file's reading, merged in by place.
void AddFindings(FileCheck &check, const QList<item_reader::Finding> &warnings)
{
    if (warnings.isEmpty())
        return;
    check.findings.append(warnings);
    item_reader::SortByPlace(check.findings);
    check.warnings += int(warnings.size());
}

} // namespace

int CheckFiles(const QStringList &files, int release, QIODevice &in, QTextStream &out, QTextStream &err,
               FileCheck &last)
{
    int exitCode = kEveryFileLoads;
    FolderCodes folders;
    for (const QString &argument : files) {
        const bool standardInput = argument == u"-";
        const QString name = standardInput ? QString::fromUtf16(kStandardInputName) : argument;
        last = {}; // the file before's reading is not kept while this one is read
        last = CheckFileText(standardInput ? ReadStandardInput(in, name) : document::ReadFileText(argument),
                             release);
        if (!standardInput && last.refusal.isEmpty() && !last.reading.problem)
            AddFindings(last, folders.take(argument, last.reading.items));
        const FileCheck &result = last;
        if (!result.refusal.isEmpty()) {
            // The message comes after what was printed of the files before.
            if (!WrittenOut(out))
                return kCannotCheck;
            err << result.refusal << '\n';
            err.flush();
            exitCode = std::max<int>(exitCode, kCannotCheck);
            continue;
        }
        for (const item_reader::Finding &finding : result.findings)
            out << FindingLine(name, finding) << '\n';
        out << SummaryLine(name, result.reading, result.warnings) << '\n';
        if (result.reading.problem)
            exitCode = std::max<int>(exitCode, kAFileDoesNotLoad);
        // Each file's lines go out before the next file is read: once nobody can read
        // them (a full disk, a closed pipe), checking more is of no use.
        if (!WrittenOut(out))
            return kCannotCheck;
    }
    return exitCode;
}

int FinishOutput(int exitCode, QTextStream &out, QTextStream &err)
{
    const bool outWritten = WrittenOut(out);
    if (!outWritten) {
        err << QCoreApplication::applicationName() << ": "
            << QCoreApplication::translate("CheckLines", "无法写出结果：%1").arg(out.device()->errorString()) << '\n';
    }
    const bool errWritten = WrittenOut(err);
    return outWritten && errWritten ? exitCode : int(kCannotCheck);
}

} // namespace check
