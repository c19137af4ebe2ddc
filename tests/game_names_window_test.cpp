// The game's names in the main window: the item-id box and the custom enchantment box offer
// the chosen release's names while typing and change nothing until one is taken; the
// release is chosen in the preview's group, remembered, and the check follows it.

#include "game/game_tables.h"
#include "gui_helpers.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "item_editor/name_completion.h"
#include "shell/save_output.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

int Release(const QString &version)
{
    return game::GameTables::instance().releaseIndex(version);
}

// The names the box's open list offers, top to bottom; none when it is closed.
QStringList offered(const QLineEdit *box)
{
    QStringList names;
    const QCompleter *completer = box->findChild<item_editor::NameOffer *>()->completer();
    if (!completer || !completer->popup()->isVisible())
        return names;
    for (int row = 0; row < completer->popup()->model()->rowCount(); ++row)
        names.append(completer->popup()->model()->index(row, 0).data(Qt::UserRole).toString()); // the name taken
    return names;
}

} // namespace

class GameNamesWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        shell::ProgramSettings().remove(u"game"_s);
        m_window = std::make_unique<item_editor::MainWindow>();
        m_window->show();
        QVERIFY(test::waitUntilActive(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void theIdBoxOffersNamesAndTakesOneOnlyWhenAsked()
    {
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        QTest::keyClicks(box, u"stone"_s);
        const QStringList names = offered(box);
        QCOMPARE(names.first(), u"STONE"_s); // the name itself, then those that start with it
        QVERIFY(names.indexOf(u"STONE_AXE"_s) < names.indexOf(u"COBBLESTONE"_s));
        for (const QString &name : names)
            QVERIFY2(name.contains(u"STONE"_s), qPrintable(name));
        QCOMPARE(box->text(), u"stone"_s);

        // Moving through the list changes nothing typed; Enter takes the name, as one undo step.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QCOMPARE(box->text(), u"stone"_s);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCOMPARE(box->text(), names[1]);
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), u"stone"_s);
    }

    void aSpaceStandsForAnUnderscoreAndEscClosesOnlyTheList()
    {
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        QTest::keyClicks(box, u"diamond s"_s);
        QCOMPARE(offered(box).mid(0, 2), (QStringList{u"DIAMOND_SHOVEL"_s, u"DIAMOND_SPEAR"_s}));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(offered(box).isEmpty());
        QVERIFY(m_window->isVisible());
        QCOMPARE(box->text(), u"diamond s"_s);
        // Typed whole, the one name left is what is typed: no list.
        QTest::keyClicks(box, u"word"_s);
        QVERIFY(offered(box).isEmpty());
    }

    void tabLeavesTheBoxWithTheListOpen()
    {
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        QTest::keyClicks(box, u"gold"_s);
        QVERIFY(!offered(box).isEmpty());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"编辑框4"_s);
        QCOMPARE(box->text(), u"gold"_s);
        QVERIFY(offered(box).isEmpty());
    }

    // A slip in what is typed, or the game's "minecraft:" before it, still finds the name;
    // taking it writes the name.
    void slipsAndTheGamesPrefixFindTheName_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("a letter left out") << u"编辑框3"_s << u"diamnd_sw"_s << u"DIAMOND_SWORD"_s;
        QTest::newRow("two letters swapped") << u"编辑框3"_s << u"golden_swrod"_s << u"GOLDEN_SWORD"_s;
        QTest::newRow("the game's prefix") << u"编辑框3"_s << u"minecraft:golden_sw"_s << u"GOLDEN_SWORD"_s;
        QTest::newRow("an enchantment with a slip") << u"编辑框7"_s << u"sharpnss"_s << u"Sharpness"_s;
        QTest::newRow("an enchantment with the prefix") << u"编辑框7"_s << u"minecraft:mend"_s << u"Mending"_s;
    }
    void slipsAndTheGamesPrefixFindTheName()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, first);
        auto *field = test::control<QLineEdit>(*m_window, box);
        field->setFocus();
        QTest::keyClicks(field, typed);
        QCOMPARE(offered(field).value(0), first);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCOMPARE(field->text(), first);
    }

    // The list opens under its box and stays inside the window, for the item box at the top
    // of the form and the enchantment box near its left edge alike.
    void theListOpensUnderTheBoxInsideTheWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("物品ID") << u"编辑框3"_s << u"sword"_s;
        QTest::newRow("自定义附魔属性") << u"编辑框7"_s << u"prot"_s;
    }
    void theListOpensUnderTheBoxInsideTheWindow()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        auto *field = test::control<QLineEdit>(*m_window, box);
        field->setFocus();
        QTest::keyClicks(field, typed);
        QWidget *list = QApplication::activePopupWidget();
        QVERIFY(list);
        const QRect shown(list->mapToGlobal(QPoint(0, 0)), list->size());
        const QRect window(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
        QVERIFY(shown.top() > field->mapToGlobal(QPoint(0, field->height() - 1)).y());
        QVERIFY2(window.contains(shown), qPrintable(u"list %1,%2 %3×%4"_s.arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.height() >= 4 * static_cast<QAbstractItemView *>(list)->sizeHintForRow(0));
    }

    void theEnchantmentBoxOffersEnchantments()
    {
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框7");
        box->setFocus();
        QTest::keyClicks(box, u"prot"_s);
        QCOMPARE(offered(box), (QStringList{u"Protection"_s, u"Blast Protection"_s, u"Fire Protection"_s,
                                            u"Projectile Protection"_s}));
    }

    // The choice: newest by default, remembered, and both the check and the names offered follow it.
    void theChosenReleaseRulesTheCheckAndTheNames()
    {
        auto *list = test::control<QComboBox>(*m_window, u"gameVersionList");
        const game::GameTables &tables = game::GameTables::instance();
        QCOMPARE(list->currentText(), tables.releases().last());
        QCOMPARE(list->count(), tables.releases().size());
        // Outside the form's Tab order, reached with its label's Alt+V.
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list);

        auto *output = test::control<QPlainTextEdit>(*m_window, u"编辑框1");
        output->setPlainText(u"m:\n  Id: MACE\n"_s);
        const auto warnings = [this] {
            const auto latest = m_window->liveCheck().check().latest();
            return latest ? latest->reading.warnings : QList<item_reader::Warning>{{-1, {}, 0}};
        };
        QTRY_VERIFY(warnings().isEmpty());

        list->setCurrentIndex(list->findText(u"1.20.4"_s));
        QTRY_COMPARE(warnings().size(), 1);
        QCOMPARE(warnings().first().message, u"MACE 不是 1.20.4 的物品：1.20.5 起才有。"_s);
        auto *box = test::control<QLineEdit>(*m_window, u"编辑框3");
        box->setFocus();
        QTest::keyClicks(box, u"mac"_s);
        QVERIFY(!offered(box).contains(u"MACE"_s));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);

        // The next start remembers it.
        m_window = std::make_unique<item_editor::MainWindow>();
        QCOMPARE(test::control<QComboBox>(*m_window, u"gameVersionList")->currentText(), u"1.20.4"_s);
        QCOMPARE(Release(u"1.20.4"_s), int(tables.releases().indexOf(u"1.20.4"_s)));
    }

    // A release the tables no longer hold falls back to the newest.
    void anUnknownRememberedReleaseIsTheNewest()
    {
        shell::ProgramSettings().setValue(u"game/version"_s, u"0.9"_s);
        m_window = std::make_unique<item_editor::MainWindow>();
        QCOMPARE(test::control<QComboBox>(*m_window, u"gameVersionList")->currentText(),
                 game::GameTables::instance().releases().last());
    }

private:
    std::unique_ptr<item_editor::MainWindow> m_window;
};

QTEST_MAIN(GameNamesWindowTest)
#include "game_names_window_test.moc"
