// A tiny program that meets one fatal failure, named by its argument. It answers the
// error box itself (printing the box's text, in UTF-8 on every system) so that no run waits for a person.

#include "shell/fatal.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

namespace {

void answerTheErrorBoxWhenItShows()
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("error box: %s\n", box->text().toUtf8().constData());
            std::fflush(stdout);
            box->accept();
        }
    });
    poll->start(20);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray failure = argc > 1 ? argv[1] : "";
    answerTheErrorBoxWhenItShows();
    QTimer::singleShot(0, &app, [&] {
        if (failure == "out-of-memory") {
            shell::FailNextAllocation();
            const QString joined = shell::JoinTexts({u"a", u"b"});
            std::printf("not reached: %s\n", joined.toUtf8().constData());
        } else if (failure == "out-of-memory-appending" || failure == "out-of-memory-setting") {
            QPlainTextEdit box;
            shell::FailNextAllocation();
            if (failure == "out-of-memory-appending")
                shell::AppendOutput(&box, QStringLiteral("  Lore:\r\n"));
            else
                shell::SetOutput(&box, QStringLiteral("  - skill{s=}"));
            std::printf("not reached: %s\n", box.toPlainText().toUtf8().constData());
        } else if (failure == "window-not-created") {
            shell::FailNextWindowCreation();
            auto *window = shell::CreateMainWindowOrFail([] { return new QWidget; });
            std::printf("not reached: %p\n", static_cast<void *>(window));
        }
        QApplication::exit(0);
    });
    return QApplication::exec();
}
