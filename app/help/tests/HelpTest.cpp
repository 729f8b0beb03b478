/*
 * Tests the help system against the built help pages. It covers the window-to-topic table, that
 * each topic page exists in both languages and is well formed, and that links between pages
 * resolve. It also covers how ShowHelp picks a page or falls back to the contents, the caching of
 * the chosen folder, the search-root order, and the viewer's buttons and Escape key. The fixture
 * points the search roots at the built pages and feeds the language through SetLangSource, so
 * setLang switches language the way a language change in the program would.
 */
#include "app/help/HelpFiles.h"
#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The folder of built pages, supplied by the build. Each test starts with it as the only search
// root.
const QString kBuiltHelp = QStringLiteral(AURILO_BUILT_HELP_DIR);

struct Topic {
    const char* window;
    const char* topic;
};

// Every window with a help topic of its own.
const Topic kTopics[] = {
    {"frmICOptions", "\\002-004\\002b.htm"},  {"frmICTest", "\\002-004\\002c.htm"},
    {"frmIIOptions", "\\002-004\\002e.htm"},  {"frmIITest", "\\002-004\\002f.htm"},
    {"frmIEOptions", "\\002-004\\002h.htm"},  {"frmIETest", "\\002-004\\002i.htm"},
    {"frmKSOptions", "\\002-004\\003b.htm"},  {"frmKSCTest", "\\002-004\\003c.htm"},
    {"frmKSITest", "\\002-004\\003e.htm"},    {"frmSOptions", "\\002-004\\003g.htm"},
    {"frmSCTest", "\\002-004\\003h.htm"},     {"frmSITest", "\\002-004\\003j.htm"},
    {"frmSETest", "\\002-004\\003l.htm"},     {"frmSEOptions", "\\002-004\\003m.htm"},
    {"frmMEOptions", "\\002-004\\003o.htm"},  {"frmMETest", "\\002-004\\003p.htm"},
    {"frmCCOptions", "\\002-004\\004b.htm"},  {"frmCCTest", "\\002-004\\004c.htm"},
    {"frmCFOptions", "\\002-004\\004e.htm"},  {"frmCFCTest", "\\002-004\\004f.htm"},
    {"frmCITest", "\\002-004\\004h.htm"},     {"frmCFITest", "\\002-004\\004j.htm"},
    {"frmCEOptions", "\\002-004\\004l.htm"},  {"frmCETest", "\\002-004\\004m.htm"},
    {"frmHPEOptions", "\\002-004\\004o.htm"}, {"frmHPETest", "\\002-004\\004p.htm"},
    {"frmAnalysis", "\\002-004\\004p.htm"},   {"frmICTool", "\\005\\005a.htm"},
    {"frmSCTool", "\\005\\005b.htm"},         {"frmCCTool", "\\005\\005c.htm"},
    {"frmFormula", "\\006-014\\011.htm"},     {"frmScoreDetails", "\\006-014\\014.htm"},
    {"frmOptions", "\\015\\015.htm"},         {"frmProgress", "\\016\\016.htm"},
};

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString relativePage(const QString& topic)
{
    QString page = topic;
    page.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Drops only the first character, the leading separator, so "\015\015.htm" becomes
    // "015/015.htm", matching the hrefs on the contents page.
    return page.mid(1);
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The lambda reads the fixture's lang member, so changing it changes CurrentLang at once.
        // The help folder still follows only after SetHelpFile.
        SetLangSource([this] { return lang; });
        SetHelpSearchRoots({kBuiltHelp});
        SetHelpFile();
    }
    void TearDown() override
    {
        // Deleting the viewer clears the pointer ShowHelp keeps, so the next test builds a fresh
        // window. The default roots and language source are then restored.
        delete HelpWindow();
        SetHelpSearchRoots({});
        SetLangSource(nullptr);
    }
    void setLang(int l)
    {
        lang = l;
        SetHelpFile();
    }
    int lang = Lang::English;
};

} // namespace

TEST_F(HelpTest, EveryWindowTopicHasAPageInBothLanguagesListedOnTheContents)
{
    struct Language {
        const char* folder;
        const char* htmlLang;
    };
    for (const Language& l : {Language{"aureng", "en"}, Language{"auresp", "es"}}) {
        const QString folder = kBuiltHelp + QLatin1Char('/') + QLatin1String(l.folder);
        const QString contents = readFile(folder + QStringLiteral("/index.htm"));
        ASSERT_FALSE(contents.isEmpty()) << l.folder;
        for (const Topic& t : kTopics) {
            const QString topic = QString::fromLatin1(t.topic);
            EXPECT_EQ(HelpTopicFor(QString::fromLatin1(t.window)), topic) << t.window;
            const QString page = readFile(folder + QLatin1Char('/') + relativePage(topic));
            ASSERT_FALSE(page.isEmpty()) << l.folder << " " << t.topic;
            EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(l.htmlLang)))
                << l.folder << " " << t.topic;
            EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))))
                << t.topic;
            // Topic pages sit one folder below the language folder, so their way back to the
            // contents is ../index.htm.
            EXPECT_TRUE(page.contains(QStringLiteral("href=\"../index.htm\""))) << t.topic;
            EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(relativePage(topic))))
                << l.folder << " " << t.topic;
        }
    }
    // The main window has no entry, so it has no topic of its own.
    EXPECT_EQ(HelpTopicFor(QStringLiteral("frmMain")), QString());
}

TEST_F(HelpTest, EveryLinkBetweenPagesLeadsToAnExistingPage)
{
    // Targets containing '#' or ':' are skipped, so anchors and addresses with a scheme such as
    // https or mailto are not checked as files.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)\""));
    int pages = 0;
    int links = 0;
    QDirIterator it(kBuiltHelp, {QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        ++pages;
        const QDir folder = QFileInfo(page).dir();
        for (const auto& match : href.globalMatch(readFile(page))) {
            ++links;
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(match.captured(1))))
                << page.toStdString() << " -> " << match.captured(1).toStdString();
        }
    }
    // Each language has 33 distinct topic pages (34 windows, with frmAnalysis sharing a page) plus
    // one contents page, which gives 68 in all.
    EXPECT_EQ(pages, 2 * 33 + 2);
    EXPECT_GT(links, pages);
}

TEST_F(HelpTest, ShowHelpOpensTheTopicOfTheCurrentLanguageOrItsContents)
{
    struct Case {
        int lang;
        const char* topic;
        const char* page;
    };
    const Case cases[] = {
        {Lang::English, "\\015\\015.htm", "aureng/015/015.htm"},
        {Lang::Spanish, "\\015\\015.htm", "auresp/015/015.htm"},
        {Lang::Spanish, "\\002-004\\004p.htm", "auresp/002-004/004p.htm"},
        {Lang::English, "", "aureng/index.htm"},
        {Lang::Spanish, "", "auresp/index.htm"},
        {Lang::English, "\\099\\nothing.htm", "aureng/index.htm"},
        {Lang::English, "\\..\\auresp\\015\\015.htm", "aureng/index.htm"},
    };
    // The last two cases, a missing page and a path escaping into the Spanish folder, both fall
    // back to the English contents page.
    for (const Case& c : cases) {
        setLang(c.lang);
        ShowHelp(QString::fromLatin1(c.topic));
        frmHelp* window = HelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->CurrentPage(), kBuiltHelp + QLatin1Char('/') + QLatin1String(c.page))
            << c.topic;
        // The title must be the page's own rather than the program-title fallback, so every shown
        // page needs a <title>.
        EXPECT_EQ(window->windowTitle(), window->Browser()->documentTitle());
        EXPECT_FALSE(window->windowTitle().isEmpty()) << c.page;
    }
}

TEST_F(HelpTest, TheHelpFileChangesOnlyWhenSetHelpFileFollowsTheLanguage)
{
    EXPECT_EQ(HelpFileName(Lang::English), QStringLiteral("aureng"));
    EXPECT_EQ(HelpFileName(Lang::Spanish), QStringLiteral("auresp"));
    EXPECT_EQ(HelpFileName(Lang::NotConfigured), QStringLiteral("auresp"));

    EXPECT_EQ(HelpFile(), kBuiltHelp + QStringLiteral("/aureng"));
    lang = Lang::Spanish;
    // Changing the language alone leaves the cached folder in place; only SetHelpFile picks the
    // Spanish one.
    EXPECT_EQ(HelpFile(), kBuiltHelp + QStringLiteral("/aureng"));
    SetHelpFile();
    EXPECT_EQ(HelpFile(), kBuiltHelp + QStringLiteral("/auresp"));
}

TEST_F(HelpTest, PagesAreSoughtNextToTheExecutableFirstThenInTheShareFolder)
{
    SetHelpSearchRoots({});
    const QStringList roots = HelpSearchRoots();
    ASSERT_EQ(roots.size(), 3);
    const QString exe = QCoreApplication::applicationDirPath();
    EXPECT_EQ(roots[0], exe + QStringLiteral("/help"));
    EXPECT_EQ(roots[1], QDir::cleanPath(exe + QStringLiteral("/../share/aurilo/help")));
    // The third root comes from the build's install setting, so only its ending is fixed.
    EXPECT_TRUE(roots[2].endsWith(QStringLiteral("/share/aurilo/help"))) << roots[2].toStdString();

    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    // An empty index.htm is enough, because the search checks only that the contents page exists.
    auto addContents = [](const QTemporaryDir& root, const char* language) {
        QDir(root.path()).mkpath(QLatin1String(language));
        QFile f(root.filePath(QLatin1String(language) + QStringLiteral("/index.htm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // The first root holds only Spanish pages and the second holds both. Spanish therefore stops
    // at the first root, while English passes over it to the second.
    addContents(first, "auresp");
    addContents(second, "aureng");
    addContents(second, "auresp");
    SetHelpSearchRoots({first.path(), second.path()});
    struct Case {
        int lang;
        QString folder;
    };
    const Case cases[] = {{Lang::Spanish, first.filePath(QStringLiteral("auresp"))},
                          {Lang::English, second.filePath(QStringLiteral("aureng"))}};
    for (const Case& c : cases) {
        setLang(c.lang);
        EXPECT_EQ(HelpFile(), QDir::cleanPath(c.folder)) << c.lang;
    }
}

TEST_F(HelpTest, WithNoHelpInstalledNothingOpens)
{
    QTemporaryDir empty;
    SetHelpSearchRoots({empty.path()});
    ShowHelp(QStringLiteral("\\015\\015.htm"));
    ShowHelp(QString());
    // With no contents page under the only root, HelpPage returns empty and ShowHelp returns
    // before creating a viewer.
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpTest, TheWindowGoesToTheContentsAndBackAndClosesWithEscape)
{
    ShowHelp(QStringLiteral("\\005\\005a.htm"));
    frmHelp* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    const QString topicPage = window->CurrentPage();
    auto* back = window->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    auto* contents = window->findChild<QPushButton*>(QStringLiteral("cmdContents"));
    ASSERT_TRUE(back && contents);
    EXPECT_EQ(contents->text(), QStringLiteral("Help Topics"));
    // Only one page has been shown, so there is no history to go back to.
    EXPECT_FALSE(back->isEnabled());

    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage(), kBuiltHelp + QStringLiteral("/aureng/index.htm"));
    // Going to the contents adds a history step, which enables Back; pressing Back returns to the
    // topic page.
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage(), topicPage);

    QTest::keyClick(window, Qt::Key_Escape);
    // Escape with no modifier closes the viewer, leaving it hidden.
    EXPECT_FALSE(window->isVisible());
}
