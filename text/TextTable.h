#pragma once

#include <QList>
#include <QString>

#include <functional>

// Language offsets added to every English text id.
namespace Lang {
constexpr int English = 0;
constexpr int Spanish = 1000;
constexpr int NotConfigured = -1;
} // namespace Lang

constexpr int kAppTitleTextId = 1017;

// The text with number id + CurrentLang(); an empty text, reported through the hook, when absent.
QString LoadText(int id);

// The language in force, asked anew at every call (profile first, then program options).
int CurrentLang();
void SetLangSource(std::function<int()> source);

// The ui installs a message box here; without one a miss is silent.
void SetTextErrorHook(std::function<void(const QString& message)> hook);

// Looks a raw table number up without the language offset and without reporting.
bool TextExists(int tableId);
QString RawText(int tableId);
QList<int> AllTextIds();

// The program title, loaded once after the language is known.
const QString& AppTitle();
void LoadAppTitle();
