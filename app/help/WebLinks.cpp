/*
 * Builds web addresses from a page number and a language, then opens them through a replaceable
 * opener and turns a failed open into an error message. The opener returns a number: anything
 * above kOpenedAbove counts as success, and failureText picks the message for every other result.
 */
#include "app/help/WebLinks.h"

#include "text/MainWindowRef.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QDesktopServices>

namespace {

constexpr int kNoBrowserText = TextId::YouNeedToHaveABrowser;
constexpr int kOutOfMemoryText = TextId::TheOperatingSystemIsOutOf;
constexpr int kNoConnectionText = TextId::UnableToEstablishInternetConnection;

struct WebPage {
    const char* english;
    const char* spanish;
};

// Paths on the host by page number; page 9 is the mail address instead.
constexpr WebPage kPages[] = {
    {"/software/aurilo20", "/programa/aurilo20"},
    {"/reference", "/referencia"},
    {"/questions", "/preguntas/"},
    {"/links", "/links"},
    {"/articles/index.htm", "/articles/index.htm"},
    {"/", "/indice.htm"},
    {"/reference/intervals.htm", "/referencia/intervalos.htm"},
    {"/reference/scales.htm", "/referencia/escalas.htm"},
    {"/reference/chords.htm", "/referencia/acordes.htm"},
};
// Page numbers index kPages from 0. Page 9 lies one past the end of kPages, so it is checked
// before the bounds test.
constexpr int kMailPage = 9;

int desktopOpener(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid())
        return kOpenFailed;
    // The desktop only says whether some program took the address.
    return QDesktopServices::openUrl(url) ? kOpenOk : kOpenNoProgram;
}

UrlOpener& opener()
{
    static UrlOpener current = desktopOpener;
    return current;
}

int failureText(int result)
{
    // A zero result is treated like running out of memory. kOpenFailed and any other unlisted
    // value fall through to the connection message.
    if (result == 0 || result == kOpenOutOfMemory)
        return kOutOfMemoryText;
    if (result == kOpenNoProgram)
        return kNoBrowserText;
    return kNoConnectionText;
}

} // namespace

QString WebAddress(int page, int lang)
{
    if (page == kMailPage)
        return QStringLiteral("mailto:") + QLatin1String(kMakerMail);
    if (page < 0 || page >= int(std::size(kPages)))
        return QString();
    const char* path = lang == Lang::English ? kPages[page].english : kPages[page].spanish;
    return QLatin1String(kWebHost) + QLatin1String(path);
}

void SetUrlOpener(UrlOpener newOpener)
{
    // Calling an empty std::function would throw, so an empty opener is replaced by the desktop
    // opener.
    opener() = newOpener ? std::move(newOpener) : UrlOpener(desktopOpener);
}

void auriloWWW(int page)
{
    // For example, an out-of-range page gives an empty address, so the desktop opener returns
    // kOpenFailed (2). That is not above 32, so the no-connection message is shown.
    const int result = opener()(QUrl(WebAddress(page, CurrentLang())));
    if (result > kOpenedAbove)
        return;
    ShowErr(failureText(result), QStringLiteral("modUtilities"), QStringLiteral("auriloWWW"));
    FocusMainWindow();
}
