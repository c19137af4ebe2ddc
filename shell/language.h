#pragma once
// The language the windows speak: the forms' own Chinese, or English through the
// translation built into the program (resources/translations). The output never changes
// with it: every fragment, the clipboard and saved files are the same in both.

#include <QStringList>

namespace shell {

enum class Language { Chinese, English };

// The first of the user's languages (most wanted first, as QLocale::uiLanguages() gives
// them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the program speaks; Chinese when
// it speaks none of them, the C and POSIX locales included.
Language LanguageFor(const QStringList &uiLanguages);

// Speaks language from now on: installs its translation on the application (for Chinese,
// the forms' own language, Qt's own texts in Chinese). Call it before any window is made.
// False when the translation could not be loaded (the windows then stay Chinese, Qt's
// own texts English).
bool UseLanguage(Language language);

// The language UseLanguage() last set; Chinese before any call.
Language CurrentLanguage();

} // namespace shell
