/*
 * Keeps a device name and one name record per program number, filled from the fixed standard table
 * when the set is built. Lookups and changes go through isProgram, so a number outside the table's
 * range gives an empty text or is ignored. Serialize writes the device name and then every record
 * in array order. Deserialize reads the same number of records and places each one by the number
 * it carries, not by its position in the file.
 */
#include "store/CPrgNames.h"

#include "base/IArchive.h"

namespace {

// General MIDI program order; these spellings are the names shown and stored.
const char* const kStandardNames[CPrgNames::kProgramCount] = {
    "Piano 1",
    "Piano 2",
    "Piano 3",
    "Honky -tonk",
    "Elec. Piano 1",
    "Elec. Piano 2",
    "Harpsichord",
    "Clavichord",
    "Celesta",
    "Glockenspiel",
    "Music Box",
    "Vibraphone",
    "Marimba",
    "Xylophone",
    "Tubular-bell",
    "Santur",
    "Organ 1",
    "Organ 2",
    "Organ 3",
    "Church Organ 1",
    "Reed Organ",
    "Accordion",
    "Harmonica",
    "Bandoneon",
    "Nylon-str Guitar",
    "Steel-str Guitar",
    "Jazz Guitar",
    "Clean Guitar",
    "Muted Guitar",
    "Overdrive Guitar",
    "Distortion Guitar",
    "Guitar Harmonics",
    "Acoustic Bass",
    "Fingered Bass",
    "Picked Bass",
    "Fretless Bass",
    "Slap Bass 1",
    "Slap Bass 2",
    "Synth Bass 1",
    "Synth Bass 2",
    "Violin",
    "Viola",
    "Cello",
    "Contrabass",
    "Tremolo String",
    "Pizzicato String",
    "Harp",
    "Timpani",
    "Strings1",
    "Slow Strings2",
    "Synth Strings 1",
    "Synth Strings 2",
    "Choir Aahs",
    "Voice Oohs",
    "SynVox",
    "Orchestra Hit",
    "Trumpet",
    "Trombone",
    "Tuba",
    "Muted Trumpet",
    "French Horn",
    "Brass",
    "Synth Brass 1",
    "Synth Brass 2",
    "Soprano Sax",
    "Alto Sax",
    "Tenor Sax",
    "Baritone Sax",
    "Oboe",
    "English Horn",
    "Basson",
    "Clarinet",
    "Piccolo",
    "Flute",
    "Recorder",
    "Pan Flute",
    "Bottle Blow",
    "Shakuhachi",
    "Whistle",
    "Ocarina",
    "Square Wave",
    "Saw Wave",
    "Synth Calliope",
    "Chiffer Lead",
    "Charang",
    "Solo Vox",
    "5th Saw Wave",
    "Bass & Lead",
    "Fantasia",
    "Warn Pad",
    "Polysynth",
    "Space Voice",
    "Bowed Glass",
    "Metal Pad",
    "Halo Pad",
    "Sweep Pad",
    "Ice Raina",
    "Soundtrack",
    "Crystal",
    "Atmosphere",
    "Brightness",
    "Goblin",
    "Echo Drops",
    "Star Theme",
    "Sitari",
    "Banjo",
    "Shamisen",
    "Koto",
    "Kalimba",
    "Bag Pipe",
    "Fiddle",
    "Shanai",
    "Tinkle Bell",
    "Agogo",
    "Steel Drums",
    "Woodblock",
    "Taiko",
    "Melo. Tom 1",
    "Synth Drum",
    "Reverse Cymbal",
    "Guitar Fret Noise",
    "Breath Noise",
    "Seashore",
    "Bird",
    "Telephone",
    "Helicopter",
    "Applause",
    "Gun Shot",
};

} // namespace

CPrgNames::CPrgNames() {
    // Slot i gets number i, and setPrgName changes only names, so each slot's number stays equal
    // to its index.
    for (int number = 0; number < kProgramCount; ++number)
        m_names[number] = CPrgName(qint16(number), StandardName(number));
}

QString CPrgNames::StandardName(int lNumber) {
    // The number is checked before the table is indexed; e.g. 0 gives the first entry as Latin-1
    // text, and 128 or -1 gives an empty text.
    return isProgram(lNumber) ? QString::fromLatin1(kStandardNames[lNumber]) : QString();
}

QString CPrgNames::PrgName(int lNumber) const {
    return isProgram(lNumber) ? m_names[lNumber].Name() : QString();
}

void CPrgNames::setPrgName(int lNumber, const QString& name) {
    if (isProgram(lNumber))
        m_names[lNumber].setName(name);
}

void CPrgNames::Serialize(IArchive& arch) const {
    arch.setArcString(m_devName);
    for (const CPrgName& name : m_names)
        name.Serialize(arch);
}

void CPrgNames::Deserialize(IArchive& arch) {
    m_devName = arch.arcString();
    // Exactly kProgramCount records are read whatever their numbers. A number out of range is read
    // and dropped, a repeated number leaves the later name, and a slot that no record names keeps
    // the name it had before, which is the standard one for a new set.
    for (int record = 0; record < kProgramCount; ++record) {
        CPrgName name;
        name.Deserialize(arch);
        setPrgName(name.Number(), name.Name());
    }
}
