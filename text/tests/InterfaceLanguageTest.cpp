/*
 * Tests how a language and the system locale choose the interface locale, and how
 * ApplyInterfaceLanguage switches both Qt's translated texts and the default locale. It returns
 * false when Qt's own catalogue is missing. TearDown resets the translations folder, the language
 * and the default locale, so later tests start in English with the system locale.
 */
#include "text/InterfaceLanguage.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class InterfaceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    void TearDown() override
    {
        SetQtTranslationsFolder({});
        ApplyInterfaceLanguage(Lang::English);
        QLocale::setDefault(QLocale::system());
    }

    static QString cancelText()
    {
        // The Cancel caption comes from Qt's own translations, so it shows whether Qt's catalogue
        // was loaded.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
};

TEST_F(InterfaceLanguageTest, TheSystemsConventionsStayWhenTheySpeakTheLanguage)
{
    // The system locale is kept when it speaks the chosen language; otherwise the result is es_ES
    // or en_US. "C" stays for English but becomes es_ES for Spanish.
    const struct {
        int lang;
        const char* system;
        const char* chosen;
    } cases[] = {
        {Lang::Spanish, "es_MX", "es_MX"}, {Lang::Spanish, "en_US", "es_ES"},
        {Lang::Spanish, "C", "es_ES"},     {Lang::English, "en_GB", "en_GB"},
        {Lang::English, "C", "C"},         {Lang::English, "es_AR", "en_US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(InterfaceLocale(c.lang, QLocale(QLatin1String(c.system))).name(),
                  QLatin1String(c.chosen));
    }
}

TEST_F(InterfaceLanguageTest, QtsOwnTextsAndNumbersSwitchWithTheLanguage)
{
    ASSERT_TRUE(ApplyInterfaceLanguage(Lang::Spanish))
        << "qtbase_es not found in " << QtTranslationsFolder().toStdString();
    EXPECT_EQ(cancelText(), QStringLiteral("Cancelar"));
    // The Spanish locale uses a decimal comma: 0.6 prints as "0,6".
    EXPECT_EQ(QLocale().toString(0.6, 'f', 1), QStringLiteral("0,6"));
    EXPECT_EQ(QLocale().toString(QDate(2024, 1, 5), QStringLiteral("d MMMM")),
              QStringLiteral("5 enero"));

    ASSERT_TRUE(ApplyInterfaceLanguage(Lang::English));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().toString(0.6, 'f', 1), QStringLiteral("0.6"));
}

TEST_F(InterfaceLanguageTest, AMissingCatalogueIsReportedAndLeavesQtsTextsInEnglish)
{
    const QTemporaryDir empty;
    // The empty temporary folder holds no catalogue. Applying Spanish then fails and Qt's texts
    // stay English, yet the locale still switches, which the decimal comma shows.
    SetQtTranslationsFolder(empty.path());
    EXPECT_FALSE(ApplyInterfaceLanguage(Lang::Spanish));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

} // namespace
