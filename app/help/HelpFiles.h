#pragma once

#include <QString>
#include <QStringList>

// Where the help pages are found; this is the one place that decides it.
// Each language has its own folder of pages: "aureng" for English, "auresp" for every other
// language. The folders are looked for under these roots, in this order:
//   1. <folder of the executable>/help          (the build tree and portable installs)
//   2. <install prefix>/share/aurilo/help       (a system-wide install)
// The first root whose language folder holds the contents page wins.
QStringList HelpSearchRoots();
// Replaces the roots (tests point them at the built pages); an empty list restores the above.
void SetHelpSearchRoots(const QStringList& roots);

// "aureng" for English (0), "auresp" for any other language value.
QString HelpFileName(int lang);

// Points the help at the folder of the current language; called at start-up and on every
// language change.
void SetHelpFile();
// The folder SetHelpFile chose (chosen on first use when it never ran); empty when not found.
QString HelpFile();

// The page file of a topic path such as "\015\015.htm" inside the help folder; the contents
// page when the topic is empty or has no page; empty when there is no help at all.
QString HelpPage(const QString& topic);
QString HelpContentsPage();
