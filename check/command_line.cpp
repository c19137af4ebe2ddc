#include "check/command_line.h"

#include "game/game_tables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace check {

namespace {

// The texts of the command line, translated under one context.
class CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The program's options, described in the language of the windows.
struct Options {
    QCommandLineOption check{QStringLiteral("check"),
                             CommandLineText::tr("检查每个文件能否被服务器读入，逐条列出错误和提醒，不打开窗口。")};
    QCommandLineOption gameVersion{QStringLiteral("game-version"),
                                   CommandLineText::tr("和 --check 一起用：服务器的游戏版本，物品和附魔的名字按它检查"
                                                       "（默认是最新的 %1）。")
                                       .arg(game::GameTables::releases().last()),
                                   QStringLiteral("X.Y[.Z]")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            CommandLineText::tr("显示这段帮助。")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, CommandLineText::tr("显示版本号。")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            CommandLineText::tr("Ostravane 物品编辑器：生成服务器插件的物品配置，并检查已有的配置文件。"));
        parser.addOption(check);
        parser.addOption(gameVersion);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            CommandLineText::tr("不加 --check：在窗口中打开的文件。加 --check：要检查的文件，- 表示标准输入。"),
            QStringLiteral("[FILE...]"));
    }
};

// Whether an argument Qt took for options looks like a file's name instead: an item file's
// extension or a folder in it. No option of the program's or of Qt's has either.
bool NamedLikeAFile(const QString &argument, bool withFolders)
{
    return argument.endsWith(u".yml", Qt::CaseInsensitive) || argument.endsWith(u".yaml", Qt::CaseInsensitive)
           || (withFolders && (argument.contains(u'/') || argument.contains(u'\\')));
}

// The first argument before "--" that starts with a dash and names no option but looks
// like a file (or is one); empty when there is none.
QString DashedFileName(const QStringList &arguments, const QCommandLineParser &parser)
{
    const QStringList known = parser.optionNames();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        if (argument == u"--game-version") {
            ++i; // its value
            continue;
        }
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        if (known.contains(argument.mid(argument.startsWith(u"--") ? 2 : 1)))
            continue;
        if (NamedLikeAFile(argument, true) || QFileInfo(argument).isFile())
            return argument;
    }
    return {};
}

} // namespace

bool NeedsWindow(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            return true;
        if (argument.startsWith(u"--") || argument == u"-h" || argument == u"-?" || argument == u"-v")
            return false;
        // "-items.yml": a file named without "--" before it, an error to report. Qt's own
        // options may carry a folder ("-stylesheet=dir/a.qss"), never an item file's name.
        if (argument.startsWith(u'-') && NamedLikeAFile(argument, false))
            return false;
    }
    return true;
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Wrong;
        const QStringList unknown = parser.unknownOptionNames();
        // Qt reads "-items.yml" as the options i, t, e, …: the argument itself is named, and
        // how to give such a file.
        const QString file = unknown.isEmpty() ? QString() : DashedFileName(arguments, parser);
        line.error = unknown.isEmpty() ? parser.errorText()
                     : !file.isEmpty()
                         ? CommandLineText::tr("不认识的选项「%1」：如果这是文件名，请在它前面写 --，例如 --check -- %1").arg(file)
                         : CommandLineText::tr("不认识的选项：%1").arg(unknown.join(QStringLiteral(", ")));
        return line;
    }
    line.files = parser.positionalArguments();
    if (parser.isSet(options.help)) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(options.version)) {
        line.action = CommandLine::Action::Version;
    } else if (parser.isSet(options.check)) {
        line.action = line.files.isEmpty() ? CommandLine::Action::Wrong : CommandLine::Action::Check;
        if (line.files.isEmpty())
            line.error = CommandLineText::tr("--check 后面要写至少一个文件（- 表示标准输入）。");
        using game::GameTables;
        line.gameRelease = GameTables::newestRelease();
        if (parser.isSet(options.gameVersion)) {
            const QString version = parser.value(options.gameVersion);
            line.gameRelease = GameTables::releaseIndex(version);
            if (line.gameRelease < 0) {
                line.action = CommandLine::Action::Wrong;
                line.error = CommandLineText::tr("不认识的游戏版本「%1」：认识的版本有 %2。")
                                 .arg(version, GameTables::releases().join(QStringLiteral(", ")));
            }
        }
    } else if (parser.isSet(options.gameVersion)) {
        line.action = CommandLine::Action::Wrong;
        line.error = CommandLineText::tr("--game-version 只能和 --check 一起用。");
    } else if (line.files.size() > 1) {
        line.action = CommandLine::Action::Wrong;
        line.error = CommandLineText::tr("窗口一次只能打开一个文件；要检查几个文件，请加 --check。");
    }
    return line;
}

QString HelpText()
{
    QCommandLineParser parser;
    Options().addTo(parser);
    return parser.helpText()
           + CommandLineText::tr("\n文件名以 - 开头时，在它前面写 --（-- 后面的参数都是文件）：\n"
                                 "  %1 --check -- -items.yml\n")
                 .arg(QCoreApplication::applicationName())
           + CommandLineText::tr("\n--check 的结果（退出码）：\n"
                "  0  每个文件都能读入（可以有提醒）\n"
                "  1  有文件读不进\n"
                "  2  有文件无法打开，参数有误，或结果写不出去（磁盘已满、管道已关闭）\n");
}

QString WrongArgumentsText(const QString &error)
{
    return QCoreApplication::applicationName() + QStringLiteral(": ") + error + u'\n'
           + CommandLineText::tr("用 --help 查看用法。") + u'\n';
}

QString VersionText()
{
    return QCoreApplication::applicationName() + u' ' + ProgramVersion() + u'\n';
}

QString ProgramVersion()
{
    return QStringLiteral(OSTRAVANE_VERSION);
}

} // namespace check
