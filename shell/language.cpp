#include "shell/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <utility>

namespace shell {

namespace {

// The program's English while English is spoken; Qt's own Chinese while Chinese is (the
// forms' own language needs no translation, Qt's dialogs and menus do).
QTranslator *g_installed = nullptr;
Language g_language = Language::Chinese;

// Where the build puts the compiled translations.
constexpr char16_t kEnglishTranslation[] = u":/i18n/ostravane_en.qm";
constexpr char16_t kQtChinese[] = u":/i18n/qtbase_zh_CN.qm";

} // namespace

Language LanguageFor(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        // "zh", "zh-CN", "zh-Hans-CN", "en", "en-GB", …: the language is the first part.
        const QStringView code = QStringView(language).left(language.indexOf(u'-'));
        if (code.compare(u"zh", Qt::CaseInsensitive) == 0)
            return Language::Chinese;
        if (code.compare(u"en", Qt::CaseInsensitive) == 0)
            return Language::English;
    }
    return Language::Chinese;
}

bool UseLanguage(Language language)
{
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete std::exchange(g_installed, nullptr);
    }
    g_language = Language::Chinese;
    auto translator = std::make_unique<QTranslator>();
    const bool english = language == Language::English;
    if (!translator->load(QString::fromUtf16(english ? kEnglishTranslation : kQtChinese)))
        return false; // Chinese all the same: the forms' own
    g_language = language;
    g_installed = translator.release();
    QCoreApplication::installTranslator(g_installed);
    return true;
}

Language CurrentLanguage()
{
    return g_language;
}

} // namespace shell
