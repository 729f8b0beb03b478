#pragma once

// One text of the compiled table; entries are sorted by id.
struct TextEntry {
    int id;
    const char* utf8;
};

extern const TextEntry kTextEntries[];
extern const int kTextEntryCount;
