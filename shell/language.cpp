#include "shell/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace shell {

namespace {

Language g_current = Language::Chinese;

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
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    g_current = Language::Chinese;
    if (language == Language::Chinese)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromUtf16(kEnglishTranslation)))
        return false;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    g_current = language;
    return true;
}

Language CurrentLanguage()
{
    return g_current;
}

} // namespace shell
