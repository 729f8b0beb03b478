/*
 * Chooses the locale for an interface language and installs Qt's own translations for it. The one
 * translator in use is owned by a function-local static, so a later call can remove it. The
 * translations folder is overridden through another such static.
 */
#include "text/InterfaceLanguage.h"

#include "text/TextTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

QString& translationsOverride()
{
    static QString folder;
    return folder;
}

std::unique_ptr<QTranslator>& installedTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeTranslator()
{
    // Removed from the application before it is destroyed, so Qt never keeps a pointer to a
    // deleted translator.
    if (installedTranslator())
        QCoreApplication::removeTranslator(installedTranslator().get());
    installedTranslator().reset();
}

} // namespace

QLocale InterfaceLocale(int lang, const QLocale& system)
{
    if (lang == Lang::Spanish)
        return system.language() == QLocale::Spanish ? system : QLocale(QLocale::Spanish, QLocale::Spain);
    // The C locale writes English conventions already.
    if (system.language() == QLocale::English || system.language() == QLocale::C)
        return system;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool ApplyInterfaceLanguage(int lang)
{
    const QLocale locale = InterfaceLocale(lang);
    QLocale::setDefault(locale);
    removeTranslator();
    // The old translator is already gone at this check, so switching to English leaves none
    // installed.
    if (lang != Lang::Spanish || QCoreApplication::instance() == nullptr)
        return true;
    auto translator = std::make_unique<QTranslator>();
    // On failure the default locale is already set and no translator remains installed.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QtTranslationsFolder()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installedTranslator() = std::move(translator);
    return true;
}

QString QtTranslationsFolder()
{
    const QString& folder = translationsOverride();
    return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

void SetQtTranslationsFolder(const QString& folder)
{
    translationsOverride() = folder;
}
