#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The maker's host, a placeholder until the real site exists; the site and the mail use it.
#define AURILO_MAKER_HOST "aurilo.example"
// The maker's site: every web page is a path on this address.
inline constexpr char kWebHost[] = "https://www." AURILO_MAKER_HOST;
inline constexpr char kMakerMail[] = "aurilo@" AURILO_MAKER_HOST;

// Results of opening an address, as the desktop reports them: above kOpenedAbove is success.
inline constexpr int kOpenedAbove = 32;
inline constexpr int kOpenOk = 42;
inline constexpr int kOpenOutOfMemory = 8;
inline constexpr int kOpenNoProgram = 31;
inline constexpr int kOpenFailed = 2;

// The address of web page 0..9 in language lang (English for 0, Spanish otherwise); page 9 is
// a new mail to the maker. Any other page has an empty address.
QString WebAddress(int page, int lang);

// Opens an address and reports one of the results above. Tests install their own opener;
// nullptr restores the desktop's.
using UrlOpener = std::function<int(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// Opens web page `page` in the current language; a failure is shown in the error report.
void auriloWWW(int page);
