#pragma once

#include <QLocale>
#include <QString>

// Qt's own texts (standard buttons, print and file dialogs) and the conventions for numbers,
// dates and times follow the interface language. Stored files keep their own formats.

// The conventions of an interface language: the system's own when it speaks that language
// (es_MX stays es_MX), else the language's main country.
QLocale InterfaceLocale(int lang, const QLocale& system = QLocale::system());

// Makes InterfaceLocale(lang) the default locale and loads Qt's translations for it (none for
// English); switching again replaces them. Returns false when Qt's catalogue was not found.
bool ApplyInterfaceLanguage(int lang);

// Where Qt's translation catalogues are read from; tests point it elsewhere, empty restores.
QString QtTranslationsFolder();
void SetQtTranslationsFolder(const QString& folder);
