/*
 * Checks how page numbers become web addresses and how auriloWWW opens them. The fixture swaps the
 * language source and the URL opener for lambdas that read and write its own members, so a test
 * sets lang and result and then inspects opened. reportReader answers the error report that
 * auriloWWW shows when opening fails, copying its two label texts into a Report. A test builds the
 * driver before calling auriloWWW, and ran() afterwards tells whether a report appeared.
 */
#include "app/help/WebLinks.h"
#include "text/MainWindowRef.h"
#include "text/TextTable.h"
#include "text/frmError.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

class WebLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before the language source, the title and the opener
        // are set up.
        TestApplication();
        // The lambda reads lang on every call, so a test that assigns lang changes the language
        // for the next lookup.
        SetLangSource([this] { return lang; });
        LoadAppTitle();
        // Each open is recorded, and the opener returns whatever result the test has set, which
        // stands in for success or a failure code.
        SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return result;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this, so they are cleared before the fixture is destroyed.
        SetUrlOpener(nullptr);
        SetLangSource(nullptr);
    }
    int lang = Lang::English;
    int result = kOpenOk;
    QStringList opened;
};

QString onHost(const char* path)
{
    return QLatin1String(kWebHost) + QLatin1String(path);
}

// Reads message and details off the error report, if one opens, and closes it.
struct Report {
    QString message;
    QString details;
};

// The driver holds report by reference, so report must be declared before the driver and outlive
// it, as every test here does.
ModalDriver<frmError> reportReader(Report& report)
{
    return ModalDriver<frmError>([&report](frmError* box) {
        report.message = box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
        report.details = box->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
        // Rejecting the report closes it, which lets the auriloWWW call under test return.
        box->reject();
    });
}

} // namespace

TEST_F(WebLinksTest, EveryPageHasItsAddressInEachLanguage)
{
    const QString mail = QStringLiteral("mailto:") + QLatin1String(kMakerMail);
    struct Case {
        int page;
        QString english;
        QString spanish;
    };
    const Case cases[] = {
        {0, onHost("/software/aurilo20"), onHost("/programa/aurilo20")},
        {1, onHost("/reference"), onHost("/referencia")},
        {2, onHost("/questions"), onHost("/preguntas/")},
        {3, onHost("/links"), onHost("/links")},
        {4, onHost("/articles/index.htm"), onHost("/articles/index.htm")},
        {5, onHost("/"), onHost("/indice.htm")},
        {6, onHost("/reference/intervals.htm"), onHost("/referencia/intervalos.htm")},
        {7, onHost("/reference/scales.htm"), onHost("/referencia/escalas.htm")},
        {8, onHost("/reference/chords.htm"), onHost("/referencia/acordes.htm")},
        {9, mail, mail},
        {10, QString(), QString()},
        {-1, QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebAddress(c.page, Lang::English), c.english) << c.page;
        EXPECT_EQ(WebAddress(c.page, Lang::Spanish), c.spanish) << c.page;
        // An unconfigured language gets the Spanish addresses, and pages 10 and -1 get an empty
        // address in every language.
        EXPECT_EQ(WebAddress(c.page, Lang::NotConfigured), c.spanish) << c.page;
    }
}

TEST_F(WebLinksTest, TheSiteAndTheMailLiveOnTheOneMakerHost)
{
    const QString host = QStringLiteral(AURILO_MAKER_HOST);
    for (int page : {0, 5, 8})
        for (int l : {Lang::English, Lang::Spanish})
            EXPECT_EQ(QUrl(WebAddress(page, l)).host(), QStringLiteral("www.") + host) << page;
    // A mailto URL has no host, so the mailbox sits in its path.
    EXPECT_EQ(QUrl(WebAddress(9, Lang::English)).path(), QStringLiteral("aurilo@") + host);
}

TEST_F(WebLinksTest, OpensThePageOfTheCurrentLanguageWithoutAReportOnSuccess)
{
    struct Case {
        int lang;
        int page;
        QString url;
    };
    const Case cases[] = {{Lang::Spanish, 1, onHost("/referencia")},
                          {Lang::English, 1, onHost("/reference")},
                          {Lang::English, 6, onHost("/reference/intervals.htm")}};
    for (const Case& c : cases) {
        lang = c.lang;
        opened.clear();
        Report report;
        auto driver = reportReader(report);
        auriloWWW(c.page);
        EXPECT_EQ(opened, QStringList{c.url});
        // A successful open must not raise the error report.
        EXPECT_FALSE(driver.ran()) << c.page;
    }
}

TEST_F(WebLinksTest, AFailureShowsItsMessageInTheErrorReport)
{
    struct Case {
        int result;
        QString message;
    };
    const Case cases[] = {
        {0, QStringLiteral("The operating system is out of memory or resources.")},
        {8, QStringLiteral("The operating system is out of memory or resources.")},
        {31, QStringLiteral("You need to have a Browser and Mail Program installed to be able "
                            "to connect to the Internet.")},
        {2, QStringLiteral("Unable to establish Internet connection.")},
        {32, QStringLiteral("Unable to establish Internet connection.")},
    };
    for (const Case& c : cases) {
        // The opener returns this value, and each value in the table picks the message the report
        // shows.
        result = c.result;
        Report report;
        auto driver = reportReader(report);
        auriloWWW(0);
        ASSERT_TRUE(driver.ran()) << c.result;
        EXPECT_EQ(report.message, c.message) << c.result;
        // The details line is the same for every failure.
        EXPECT_EQ(report.details, QStringLiteral(" (0)\r\n : modUtilities : auriloWWW"));
    }
}

TEST_F(WebLinksTest, AnUnknownPageHasNoAddressAndTheDesktopOpenerReportsIt)
{
    // With no opener installed, auriloWWW uses the desktop opener, and page 12's empty address
    // makes that open fail.
    SetUrlOpener(nullptr);
    Report report;
    auto driver = reportReader(report);
    auriloWWW(12);
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(report.message, QStringLiteral("Unable to establish Internet connection."));
}
