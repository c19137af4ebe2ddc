// The windows in the user's language: which language a list of preferences picks, and in
// English the very same output, the preview in the game's English and the reference
// picture drawn in English.

#include "gui_helpers.h"
#include "item_editor/item_preview.h"
#include "item_editor/main_window.h"
#include "shell/language.h"
#include "shell/output_box.h"
#include "shell/texts.h"
#include "skill_combiner/note_window.h"
#include "skill_combiner/skill_window.h"
#include "skill_line_examples.h"
#include "wiring.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;
using shell::Language;
using test::click;
using test::pick;
using test::type;

// Registers Language with Qt's meta-type system, so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(shell::Language)

namespace {

// The main window as the program shows it, in the language in use.
std::unique_ptr<item_editor::MainWindow> openMainWindow()
{
    auto window = std::make_unique<item_editor::MainWindow>();
    WireWindows(window.get());
    window->show();
    // Returns null when the window never becomes active; every caller checks the pointer with
    // QVERIFY.
    if (!test::waitUntilActive(window.get()))
        return nullptr;
    return window;
}

// Every kind of fragment, then 一键复制: what the clipboard holds.
QString wholeItemCopied(item_editor::MainWindow &w)
{
    // The clicks are left to buildWholeItem; the result is read from the system clipboard
    // afterwards.
    test::buildWholeItem(w);
    return QGuiApplication::clipboard()->text();
}

} // namespace

// cleanup switches back to Chinese after each test, so a test that chose English does not change
// the language of the next one.
class LanguageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void languageFollowsTheUsersList_data();
    void languageFollowsTheUsersList();
    void englishWritesTheSameBytes();
    void englishSkillLinesAreTheSame_data();
    void englishSkillLinesAreTheSame();
    void previewSpeaksTheGamesLanguage_data();
    void previewSpeaksTheGamesLanguage();
    void longItemsShowWhole();
    void referencePictureIsInTheWindowsLanguage_data();
    void referencePictureIsInTheWindowsLanguage();
};

void LanguageTest::cleanup()
{
    QVERIFY(shell::UseLanguage(Language::Chinese));
}

void LanguageTest::languageFollowsTheUsersList_data()
{
    // uiLanguages lists the user's preferences in order, best first, as QLocale reports them.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    // As QLocale::system().uiLanguages() gives them for LANG, LC_ALL and LANGUAGE.
    QTest::newRow("C and POSIX") << QStringList{u"C"_s} << Language::Chinese;
    QTest::newRow("none") << QStringList{} << Language::Chinese;
    QTest::newRow("en_US") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << Language::English;
    // Case does not matter: "EN-GB" still picks English.
    QTest::newRow("en_GB, upper case") << QStringList{u"EN-GB"_s} << Language::English;
    QTest::newRow("zh_CN") << QStringList{u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s} << Language::Chinese;
    QTest::newRow("zh_TW") << QStringList{u"zh-TW"_s, u"zh-Hant-TW"_s, u"zh"_s} << Language::Chinese;
    // The first supported language in the list wins, so Chinese ahead of English picks Chinese.
    QTest::newRow("Chinese, then English")
        << QStringList{u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s, u"en"_s, u"en-US"_s} << Language::Chinese;
    // French is not offered, so the next supported entry, English, is used.
    QTest::newRow("French, then English")
        << QStringList{u"fr"_s, u"fr-Latn-FR"_s, u"fr-FR"_s, u"en"_s, u"en-US"_s} << Language::English;
    // With no supported language in the list, the choice is Chinese, as for "C" and an empty list.
    QTest::newRow("German only") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << Language::Chinese;
    // "enq" begins with the letters "en" but is another language, so it does not count as English.
    QTest::newRow("a language starting with en") << QStringList{u"enq"_s} << Language::Chinese;
}

void LanguageTest::languageFollowsTheUsersList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(shell::LanguageFor(uiLanguages), language);
}

// The same clicks in either language copy the same bytes; the English window does speak
// English.
void LanguageTest::englishWritesTheSameBytes()
{
    auto chinese = openMainWindow();
    QVERIFY(chinese);
    const QString copiedInChinese = wholeItemCopied(*chinese);
    const QString chineseCaption = test::control<QPushButton>(*chinese, u"按钮12")->text();
    // The Chinese window is destroyed before the language changes, so the two windows never exist
    // together.
    chinese.reset();

    QVERIFY(shell::UseLanguage(Language::English));
    QCOMPARE(shell::CurrentLanguage(), Language::English);
    auto english = openMainWindow();
    QVERIFY(english);
    // A different caption on 按钮12 shows that the English window's texts really changed.
    QVERIFY(test::control<QPushButton>(*english, u"按钮12")->text() != chineseCaption);
    QCOMPARE(test::control<QComboBox>(*english, u"组合框3")->itemText(23), u"Sharpness"_s);
    const QString copiedInEnglish = wholeItemCopied(*english);
    // The copied item uses the enchantment name Sharpness even in Chinese, so equal bytes in both
    // languages mean the output is never translated.
    QVERIFY(copiedInChinese.contains(u"  - Sharpness:5\r\n"_s));
    QCOMPARE(copiedInEnglish, copiedInChinese);
}

void LanguageTest::englishSkillLinesAreTheSame_data()
{
    // The rows, with Chosen, Typed and the expected line, come from a helper shared with other
    // tests.
    test::addWorkedSkillLines();
}

void LanguageTest::englishSkillLinesAreTheSame()
{
    QFETCH(Chosen, chosen);
    QFETCH(Typed, typed);
    QFETCH(QString, line);
    QVERIFY(shell::UseLanguage(Language::English));
    auto main = openMainWindow();
    QVERIFY(main);
    click(*main, u"按钮10");
    // 按钮10 opens the skill window modally, so it is found as the application's active modal
    // widget.
    auto *skill = qobject_cast<skill_combiner::SkillWindow *>(QApplication::activeModalWidget());
    QVERIFY(skill && test::waitUntilActive(skill));
    // typed pairs a box number with its text, pasted into 编辑框N; chosen pairs a list number with a
    // position in 组合框N.
    for (const auto &[box, text] : typed)
        test::paste(*skill, u"编辑框"_s + QString::number(box), text);
    for (const auto &[list, position] : chosen)
        pick(*skill, u"组合框"_s + QString::number(list), position);
    // 按钮2 of the skill window writes the built line into the main window's output box, which must
    // match the Chinese worked line.
    click(*skill, u"按钮2");
    QCOMPARE(shell::ReadText(main->outputBox()), line);
}

void LanguageTest::previewSpeaksTheGamesLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("enchantment");
    QTest::addColumn<QString>("unbreakable");
    QTest::newRow("Chinese") << Language::Chinese << u"锋利 V"_s << u"无法破坏"_s;
    QTest::newRow("English") << Language::English << u"Sharpness V"_s << u"Unbreakable"_s;
}

void LanguageTest::previewSpeaksTheGamesLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, enchantment);
    QFETCH(QString, unbreakable);
    QVERIFY(shell::UseLanguage(language));
    auto main = openMainWindow();
    QVERIFY(main);
    shell::SetOutput(main->outputBox(),
                     u"sword: \r\n  Id: DIAMOND_SWORD\r\n  Options:\r\n    Unbreakable: true\r\n"
                     "  Enchantments:\r\n  - Sharpness:5\r\n"_s);
    auto *preview = test::control<item_editor::ItemPreview>(*main, u"图片框1");
    // QTRY_COMPARE waits, because the preview may update some time after the output changes.
    // Expected lines: name, enchantment, then unbreakable.
    QTRY_COMPARE(preview->lines().size(), 3);
    // The level "5" shows as "V" in both languages; only the enchantment's name follows the
    // language.
    QCOMPARE(preview->lines().at(1).text, enchantment);
    QCOMPARE(preview->lines().at(2).text, unbreakable);
}

// English items are longer than their lists' fields: the drop-down is as wide as the
// longest, and a chosen item shows its start.
void LanguageTest::longItemsShowWhole()
{
    QVERIFY(shell::UseLanguage(Language::English));
    auto main = openMainWindow();
    QVERIFY(main);
    auto *list = test::control<QComboBox>(*main, u"组合框3");
    pick(*main, u"组合框3", 4); // Curse of Vanishing
    QCOMPARE(list->currentText(), u"Curse of Vanishing"_s);
    // Cursor position 0 keeps the start of a long name visible in the narrow field.
    QCOMPARE(list->lineEdit()->cursorPosition(), 0);
    list->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
    // The popup's viewport must be at least as wide as its widest item, so no English name is cut
    // off.
    QVERIFY(list->view()->viewport()->width() >= list->view()->sizeHintForColumn(0));
    list->hidePopup();
}

void LanguageTest::referencePictureIsInTheWindowsLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Chinese") << Language::Chinese << u":/pictures/reference.png"_s;
    QTest::newRow("English") << Language::English << u":/pictures/reference_en.png"_s;
}

void LanguageTest::referencePictureIsInTheWindowsLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, picture);
    QVERIFY(shell::UseLanguage(language));
    // The note window is built on the stack with no parent; it is destroyed at the end of each
    // row.
    skill_combiner::NoteWindow note(nullptr);
    const QImage expected(picture);
    QVERIFY(!expected.isNull());
    const QImage shown = test::control<QLabel>(note, u"图片框1")->pixmap().toImage();
    // Converting to the expected picture's pixel format keeps a format difference alone from
    // failing the comparison.
    QCOMPARE(shown.convertToFormat(expected.format()), expected);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
