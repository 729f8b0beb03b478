/*
 * Tests the text table as a whole and LoadText through a language source and an error hook that
 * the fixture installs. The hook collects reports so tests can check them. The whole-table tests
 * pair each English id with its Spanish twin 1000 higher, and check that the empty ids listed in a
 * file hold no text. The fixture tests cover switching the language, an unconfigured language,
 * missing ids and a program title loaded once.
 */
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace {

QSet<int> emptyIds()
{
    QSet<int> ids;
    // The path comes from a build macro; one id per line, blank lines skipped. An unreadable file
    // gives an empty set, which then fails the count of 89.
    QFile f(QStringLiteral(AURILO_EMPTY_IDS_FILE));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                ids.insert(line.trimmed().toInt());
    return ids;
}

// Counts spaces only, not tabs.
int leadingBlanks(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[n] == u' ')
        ++n;
    return n;
}

int trailingBlanks(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == u' ')
        ++n;
    return n;
}

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLangSource([this] { return lang; });
        SetTextErrorHook([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        SetLangSource(nullptr);
        SetTextErrorHook(nullptr);
    }
    int lang = Lang::English;
    QStringList reports;
};

} // namespace

TEST(TextTableWhole, EveryEnglishTextHasItsSpanishTwinWithTheSameBlanksAndBreaks)
{
    const QList<int> ids = AllTextIds();
    ASSERT_GT(ids.size(), 3);
    for (int id : ids) {
        // English ids lie in 1000–1999 and Spanish ones in 2000–2999; a Spanish id maps back by
        // −1000, so 2034 gives 1034.
        ASSERT_TRUE((id >= 1000 && id <= 1999) || (id >= 2000 && id <= 2999)) << id;
        const int en = id < 2000 ? id : id - 1000;
        ASSERT_TRUE(TextExists(en)) << "Spanish text without English twin: " << id;
        ASSERT_TRUE(TextExists(en + 1000)) << "English text without Spanish twin: " << id;
        const QString e = RawText(en), s = RawText(en + 1000);
        EXPECT_FALSE(e.isEmpty()) << en;
        EXPECT_FALSE(s.isEmpty()) << en + 1000;
        EXPECT_EQ(leadingBlanks(e), leadingBlanks(s)) << en;
        EXPECT_EQ(trailingBlanks(e), trailingBlanks(s)) << en;
        // CRLF pairs, lone LFs and lone CRs are counted apart, so the twins must match in each
        // kind of break.
        EXPECT_EQ(e.count(QStringLiteral("\r\n")), s.count(QStringLiteral("\r\n"))) << en;
        EXPECT_EQ(e.count(u'\n'), s.count(u'\n')) << en;
        EXPECT_EQ(e.count(u'\r'), s.count(u'\r')) << en;
    }
}

TEST(TextTableWhole, TheIdsWithoutTextHoldNothingInEitherLanguage)
{
    const QSet<int> empty = emptyIds();
    ASSERT_EQ(empty.size(), 89);
    for (int id : empty) {
        EXPECT_FALSE(TextExists(id)) << id;
        EXPECT_FALSE(TextExists(id + 1000)) << id + 1000;
    }
}

TEST_F(TextTableTest, SwitchingTheLanguageChangesEveryLoadedText)
{
    for (int id : AllTextIds()) {
        // Spanish ids are skipped, because each English id is checked in both languages.
        if (id >= 2000)
            continue;
        lang = Lang::English;
        const QString en = LoadText(id);
        lang = Lang::Spanish;
        const QString es = LoadText(id);
        EXPECT_EQ(en, RawText(id)) << id;
        EXPECT_EQ(es, RawText(id + 1000)) << id;
    }
    EXPECT_TRUE(reports.isEmpty());
    lang = Lang::English;
    EXPECT_EQ(LoadText(1034), QStringLiteral("Close"));
    lang = Lang::Spanish;
    EXPECT_EQ(LoadText(1034), QStringLiteral("Cerrar"));
}

TEST_F(TextTableTest, TextsKeepTheirBlanksBreaksAndAccentsThroughTheBuild)
{
    const struct {
        int id;
        int lang;
        const char* text;
    } cases[] = {
        {1017, Lang::English, "aurilo"},
        {1102, Lang::English, " of "},
        {1102, Lang::Spanish, " de "},
        {1618, Lang::English, "Major keys\r\nw/accidentals"},
        {1684, Lang::English, "Did you heard a sound?"},
        {1660, Lang::Spanish, "No se puede leer el archivo de configuración"},
        {1419, Lang::Spanish, "¿Desea borrar la puntuación seleccionada?"},
    };
    for (const auto& c : cases) {
        lang = c.lang;
        EXPECT_EQ(LoadText(c.id), QString::fromUtf8(c.text)) << c.id << " + " << c.lang;
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(TextTableTest, CurrentLangIsAskedAtEveryCall)
{
    EXPECT_EQ(CurrentLang(), Lang::English);
    lang = Lang::Spanish;
    EXPECT_EQ(CurrentLang(), Lang::Spanish);
    SetLangSource(nullptr);
    // With no source the language falls back to English.
    EXPECT_EQ(CurrentLang(), Lang::English);
}

TEST_F(TextTableTest, AMissingIdReportsTheRequestedNumberAndGivesAnEmptyText)
{
    // Unconfigured, 1010 looks up the empty 1009 and still names 1010.
    const struct {
        int lang;
        int id;
    } cases[] = {{Lang::English, 1009}, {Lang::Spanish, 1009}, {Lang::NotConfigured, 1010}};
    for (const auto& c : cases) {
        lang = c.lang;
        reports.clear();
        EXPECT_EQ(LoadText(c.id), QString());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0], QStringLiteral("Error accessing program string resources. ID: ") +
                                  QString::number(c.id));
    }
}

TEST_F(TextTableTest, AnUnconfiguredLanguageReadsTheIdBelow)
{
    lang = Lang::NotConfigured;
    // NotConfigured reads the id one below: 1035 gives the text of 1034.
    EXPECT_EQ(LoadText(1035), RawText(1034));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(TextTableTest, AppTitleIsLoadedOnceInTheLanguageOfTheMoment)
{
    // The title is read once, here in English; switching to Spanish later leaves it unchanged.
    LoadAppTitle();
    EXPECT_EQ(AppTitle(), QStringLiteral("aurilo"));
    lang = Lang::Spanish;
    EXPECT_EQ(AppTitle(), QStringLiteral("aurilo"));
}
