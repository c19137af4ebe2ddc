#include "shell/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <utility>

namespace shell {

namespace {

// The English translation while English is spoken; none for the forms' own Chinese.
QTranslator *g_installed = nullptr;

// Where the build puts the compiled English translation.
constexpr char16_t kEnglishTranslation[] = u":/i18n/ostravane_en.qm";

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
    if (language == Language::Chinese)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromUtf16(kEnglishTranslation)))
        return false;
    g_installed = translator.release();
    QCoreApplication::installTranslator(g_installed);
    return true;
}

Language CurrentLanguage()
{
    return g_installed ? Language::English : Language::Chinese;
}

} // namespace shell
