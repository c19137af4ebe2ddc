// The installed game in the main window, with a small game folder of the test's own: the
// Chinese names in completion (typed in Chinese, taken as the code), in the preview and
// beside a warning's suggestion; the item's picture; and, without a game or with a damaged
// one, the English names shipped and a note in the release row's tooltip.

#include "game_folder_fixture.h"
#include "gui_helpers.h"
#include "installed_game/installed_game.h"
#include "item_editor/game_folder_choice.h"
#include "item_editor/item_preview.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "item_editor/name_completion.h"
#include "shell/save_output.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The rows of the box's open list as shown, and the names they write.
struct Offered {
    QStringList shown, names;
    bool pictured = false; // the first row has its picture
};

Offered offered(const QLineEdit *box)
{
    Offered rows;
    const QCompleter *completer = box->findChild<item_editor::NameOffer *>()->completer();
    if (!completer || !completer->popup()->isVisible())
        return rows;
    const QAbstractItemModel *model = completer->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.shown.append(model->index(row, 0).data().toString());
        rows.names.append(model->index(row, 0).data(Qt::UserRole).toString());
    }
    rows.pictured = model->rowCount() > 0 && !model->index(0, 0).data(Qt::DecorationRole).isNull();
    return rows;
}

const QString kItems = u"sword:\n  Id: DIAMOND_SWORD\n  Enchantments:\n  - Sharpness:5\n  - VANISHING_CURSE:1\n"
                       u"old:\n  Id: GOLD_SWORD\n"_s;

} // namespace

class InstalledGameWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Beside a Chinese launcher, in a folder named in Chinese: the path reaches the jar
    // whole on every platform.
    void initTestCase() { test::MakeGameFolder(gameFolder()); }

    void init()
    {
        shell::ProgramSettings().remove(u"game"_s);
        shell::ProgramSettings().setValue(u"game/version"_s, u"1.21.4"_s);
        shell::ProgramSettings().setValue(u"game/folder"_s, gameFolder());
    }

    void cleanup() { m_window.reset(); }

    void chineseNamesAreOfferedAndTheCodeIsWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the whole name") << u"钻石剑"_s;
        QTest::newRow("its start") << u"钻石"_s;
        QTest::newRow("a part") << u"石剑"_s;
    }
    void chineseNamesAreOfferedAndTheCodeIsWritten()
    {
        QFETCH(QString, typed);
        openWindow();
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        // Typed before the names are read: offered once they are.
        test::typeInto(box, typed);
        QTRY_COMPARE(offered(box).names.value(0), u"DIAMOND_SWORD"_s);
        QCOMPARE(offered(box).shown.value(0), u"DIAMOND_SWORD　钻石剑"_s);
        QTRY_VERIFY(offered(box).pictured);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCOMPARE(box->text(), u"DIAMOND_SWORD"_s);
    }

    // Nothing of the game is made at start; the release row's tooltip, asked for, says
    // where the names will come from.
    void nothingOfTheGameAtStart()
    {
        openWindow();
        QVERIFY(!m_window->findChild<item_editor::GameFolderChoice *>());
        auto *release = test::control<QComboBox>(*m_window, u"gameVersionList"_s);
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), release->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(release, &hover);
        QVERIFY(m_window->findChild<item_editor::GameFolderChoice *>());
        QVERIFY2(release->toolTip().contains(QDir::toNativeSeparators(gameFolder())), qPrintable(release->toolTip()));
        QVERIFY(!m_window->gameFolder()->game()->isReading()); // asked for nothing yet
    }

    // A list of hundreds of names reads the pictures of the rows it shows, not of all.
    void onlyThePicturesShownAreRead()
    {
        openWindow();
        auto *game = m_window->gameFolder()->game();
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3"_s);
        box->setFocus();
        QTest::keyClicks(box, u"s"_s);
        QTRY_VERIFY(game->names());
        QTRY_VERIFY(offered(box).names.size() > 200);
        QTest::qWait(100);
        QVERIFY2(game->picturesAskedFor() > 0 && game->picturesAskedFor() <= 30,
                 qPrintable(QString::number(game->picturesAskedFor())));
    }

    void theEnchantmentBoxMatchesChineseNames()
    {
        openWindow();
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框7");
        box->setFocus();
        test::typeInto(box, u"锋"_s);
        QTRY_COMPARE(offered(box).names, QStringList{u"Sharpness"_s});
        QCOMPARE(offered(box).shown, QStringList{u"Sharpness　锋利"_s});
        // English typing still finds English names, with the Chinese beside them.
        box->clear();
        QTest::keyClicks(box, u"sharp"_s);
        QCOMPARE(offered(box).shown.value(0), u"Sharpness　锋利"_s);
    }

    void thePreviewAndTheWarningsSpeakTheGamesNames()
    {
        openWindow();
        auto *output = test::control<QPlainTextEdit>(*m_window, u"编辑框1");
        output->setPlainText(kItems);
        output->moveCursor(QTextCursor::Start);
        auto *preview = m_window->findChild<item_editor::ItemPreview *>();
        QTRY_COMPARE(preview->lines().value(0).text, u"钻石剑"_s);
        QCOMPARE(preview->lines().value(1).text, u"锋利 V"_s);
        QCOMPARE(preview->lines().value(2).text, u"消失诅咒"_s);
        // The game's picture, drawn at 32 pixels beside the name.
        QTRY_VERIFY(!preview->picture().isNull());
        QCOMPARE(preview->picture().size(), QSize(16, 16));
        QVERIFY(preview->widget()->width() >= 32 + 4);
        // A former name's suggestion with the player's name for it.
        const auto warnings = [this] {
            const auto latest = m_window->liveCheck().check().latest();
            return latest ? latest->reading.warnings : QList<item_reader::Warning>();
        };
        QTRY_COMPARE(warnings().size(), 1);
        QTRY_VERIFY2(warnings().first().message.contains(u"GOLDEN_SWORD（金剑）"_s),
                     qPrintable(warnings().first().message));
        auto *release = test::control<QComboBox>(*m_window, u"gameVersionList");
        QVERIFY2(release->toolTip().contains(u"1.21.4"_s) && release->toolTip().contains(u"zh_cn"_s),
                 qPrintable(release->toolTip()));
    }

    // No game, or a damaged one: the names shipped, and the tooltip says why.
    void withoutAGameNothingChanges_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("tooltipHolds");
        QTest::newRow("no folder") << u"no folder"_s << u"没有找到游戏文件夹"_s;
        QTest::newRow("a damaged language file") << u"object"_s << u"语言文件"_s;
    }
    void withoutAGameNothingChanges()
    {
        QFETCH(QString, damage);
        QTemporaryDir broken;
        if (damage == u"no folder") {
            shell::ProgramSettings().setValue(u"game/folder"_s, broken.filePath(u"nowhere"_s));
        } else {
            test::MakeGameFolder(broken.path());
            QFile object(test::ChineseObjectPath(broken.path()));
            QVERIFY(object.open(QIODevice::WriteOnly | QIODevice::Truncate));
            object.write("{");
            object.close();
            shell::ProgramSettings().setValue(u"game/folder"_s, broken.path());
        }
        openWindow();
        auto *output = test::control<QPlainTextEdit>(*m_window, u"编辑框1");
        output->setPlainText(kItems);
        output->moveCursor(QTextCursor::Start);
        auto *release = test::control<QComboBox>(*m_window, u"gameVersionList");
        QFETCH(QString, tooltipHolds);
        QTRY_VERIFY2(release->toolTip().contains(tooltipHolds), qPrintable(release->toolTip()));
        auto *preview = m_window->findChild<item_editor::ItemPreview *>();
        QCOMPARE(preview->lines().value(0).text, u"Diamond Sword"_s);
        // The pictures are the jar's: a damaged language file leaves them shown.
        if (damage == u"no folder")
            QVERIFY(preview->picture().isNull());
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        QTest::keyClicks(box, u"diamond_sw"_s);
        QCOMPARE(offered(box).shown.value(0), u"DIAMOND_SWORD"_s);
    }

    // The folder chosen is remembered; the standard one is taken again on request.
    void thePickedFolderIsRemembered()
    {
        shell::ProgramSettings().remove(u"game/folder"_s);
        openWindow();
        auto *choice = m_window->gameFolder();
        QVERIFY(choice->standardFolder()->isChecked());
        choice->useFolder(gameFolder());
        QVERIFY(!choice->standardFolder()->isChecked());
        openWindow();
        choice = m_window->gameFolder();
        QCOMPARE(QDir(choice->game()->folder()), QDir(gameFolder()));
        QVERIFY(!choice->standardFolder()->isChecked());
        choice->standardFolder()->trigger();
        QVERIFY(choice->standardFolder()->isChecked());
        QVERIFY(!shell::ProgramSettings().contains(u"game/folder"_s));
    }

private:
    QString gameFolder() const { return m_game.filePath(u"我的启动器/.minecraft"_s); }

    void openWindow()
    {
        m_window.reset();
        m_window = std::make_unique<item_editor::MainWindow>();
        m_window->show();
        QVERIFY(test::waitUntilActive(m_window.get()));
    }

    QTemporaryDir m_game;
    std::unique_ptr<item_editor::MainWindow> m_window;
};

QTEST_MAIN(InstalledGameWindowTest)
#include "installed_game_window_test.moc"
