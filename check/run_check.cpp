#include "check/run_check.h"

#include "check/check_lines.h"
#include "check/file_check.h"

#include <algorithm>

namespace check {

int CheckFiles(const QStringList &files, int release, QIODevice &in, QTextStream &out, QTextStream &err)
{
    int exitCode = kEveryFileLoads;
    for (const QString &argument : files) {
        const bool standardInput = argument == u"-";
        const QString name = standardInput ? QString::fromUtf16(kStandardInputName) : argument;
        const FileCheck result =
            CheckFileText(standardInput ? ReadStandardInput(in, name)
                                        : document::ReadFileText(argument),
                          release);
        if (!result.refusal.isEmpty()) {
            out.flush(); // the message comes after what was printed of the files before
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
    }
    out.flush();
    return exitCode;
}

} // namespace check
