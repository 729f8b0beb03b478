/*
 * Builds the help text of aurilo-tool from one fixed header and a table of per-subcommand blocks.
 * ToolUsage walks the table in its listed order. With no name it returns the header followed by
 * every block. With a name it returns only the matching block, prefixed by "usage:". A name that
 * matches no entry gives an empty string, so callers can treat an empty result as an unknown
 * subcommand.
 */
#include "tool/ToolRunner.h"

#include <map>

namespace {

// Printed only in front of the full listing, never in front of a single subcommand's block. Its
// last line, "Subcommands:", leads straight into the blocks ToolUsage appends after it, so it must
// keep its trailing newline.
const char* const kHeader =
    "usage: aurilo-tool SUBCOMMAND [ARGUMENTS]\n"
    "       aurilo-tool --help | SUBCOMMAND --help\n"
    "\n"
    "Each subcommand prints JSON on stdout (history --csv prints CSV). Errors go to\n"
    "stderr, one line each. The exit code is 0 when done, 2 for bad arguments or a file\n"
    "dump cannot read, 1 when compile-library fails (a bad source, a full disk), history\n"
    "finds no history it can read, or the output cannot be written.\n"
    "NOTE is a letter, an accidental (#, x, b, bb) and an octave: C5 (middle C), Eb4.\n"
    "\n"
    "Subcommands:\n";

// Synopsis and description of each subcommand, in the order the usage lists them.
const std::pair<const char*, const char*> kCommands[] = {
    {"text", "  text ID [en|es]\n"
             "      The text of the text table with that number, in English (en, the\n"
             "      default) or Spanish (es).\n"},
    {"interval", "  interval NOTE ID DIRECTION\n"
                 "      The interval of type ID (1..26) built on NOTE upwards (1) or\n"
                 "      downwards (-1).\n"},
    {"identify", "  identify NOTE NOTE\n"
                 "      The interval between two notes.\n"},
    {"chord", "  chord ID NOTE [INVERSION]\n"
              "      The chord of type ID (1..38) on NOTE, in inversion 1..5 (1, root\n"
              "      position, by default).\n"},
    {"scale", "  scale ID NOTE\n"
              "      The scale of type ID (1..25) on NOTE.\n"},
    {"function", "  function SCALE_TYPE TONIC FAMILY DEGREE [--limit-key] [--identification]\n"
                 "      The harmonic-function question on TONIC in scale type 1..4 (major,\n"
                 "      natural, harmonic, melodic minor), family 0..5 (triads, sevenths,\n"
                 "      secondary dominants, secondary diminished sevenths, augmented\n"
                 "      sixths, Neapolitan sixth) and degree 1..7, after the exercise's\n"
                 "      respelling and adjustments; --limit-key keeps the key under five\n"
                 "      accidentals, --identification adds identification's rule.\n"
                 "      key_signature is 1 sharps, -1 flats, 0 none.\n"},
    {"score", "  score TYPE NOTES HITS ERRORS REPEAT SECONDS [FERRORS FREPEAT MINNOTES\n"
              "        USEDEDUCTION DEDUCTION]\n"
              "      The mark of an exercise of TYPE (1..28) from its counters, by the\n"
              "      type's default formula or by the five formula values given.\n"},
    {"generate", "  generate interval|chord|scale|melody|function [OPTIONS]\n"
                 "      Questions as an exercise asks them, one JSON object a line.\n"
                 "      --count N          how many questions (1..1000000, default 1)\n"
                 "      --seed S           a fixed random seed (0..4294967295)\n"
                 "      --min MIDI         the lowest note (0..127)\n"
                 "      --max MIDI         the highest note (0..127)\n"
                 "    interval:\n"
                 "      --intervals LIST   interval types, as 1,5,6 (default all of 1..26)\n"
                 "      --accidentals N    the accidental rule (-100..100, default 1)\n"
                 "      --direction D      1, -1 or both (default 1)\n"
                 "    chord:\n"
                 "      --chords LIST      chord types (default 1,2,3,4)\n"
                 "      --inversions LIST  inversions 1..5 (default 1)\n"
                 "      --accidentals N    the accidental rule (-100..100, default 1)\n"
                 "    scale:\n"
                 "      --scales LIST      scale types (default 1)\n"
                 "      --side N           key signature side: 1 sharps, -1 flats, 2 both\n"
                 "      --limit-key        key signatures under five accidentals only\n"
                 "    melody:\n"
                 "      --keys K           selected, major, minor, both or chromatic\n"
                 "                         (default selected)\n"
                 "      --key N            the key when --keys is selected (0..23)\n"
                 "      --notes N          notes in the melody (1..100, default 4)\n"
                 "      --tempo MS         milliseconds a beat (2..65535, default 1000)\n"
                 "    function (only --count and --seed of the above):\n"
                 "      --scales LIST      scale types 1..4 (default 1,2,3,4)\n"
                 "      --families LIST    function families 0..5 (default 0,1,2,3,4,5)\n"
                 "      --limit-key        keys under five accidentals only\n"
                 "      --identification   the identification exercise's questions\n"},
    {"dump", "  dump FILE\n"
             "      The whole content of any file of the program (system file, options,\n"
             "      profile, instrument names, sequence, progression library, analysis).\n"},
    {"compile-library", "  compile-library SOURCE OUT.slb\n"
                        "      Compiles a progression-library source (UTF-8 text) into a\n"
                        "      library file and prints its name, pack count and flags.\n"},
    {"history", "  history USER|FILE [--type N] [--csv]\n"
                "      The practice history of USER (the file beside the user's profile) or\n"
                "      of a history FILE: every finished exercise, oldest first, one JSON\n"
                "      object a line; --type keeps exercise type N (1..28) only, --csv\n"
                "      prints CSV with a header line instead.\n"},
};

} // namespace

// Names are compared exactly and case-sensitively against the table, so "Chord" or "chord " match
// nothing and give the empty, unknown-subcommand result.
QString ToolUsage(const QString& subcommand)
{
    // Collects the matching blocks in table order. The table's names are all distinct, so a
    // non-empty name matches at most one block.
    QString usage;
    // Each entry is a (name, text) pair of C strings. The text already carries its own indentation
    // and trailing newline, so blocks are joined with nothing between them.
    for (const auto& [name, text] : kCommands) {
        if (subcommand.isEmpty() || subcommand == QLatin1String(name))
            usage += QLatin1String(text);
    }
    // An empty name selects every block, and only then does the general header with the exit-code
    // rules come first.
    if (subcommand.isEmpty())
        return QLatin1String(kHeader) + usage;
    // An unknown name returns a null QString rather than a bare "usage:\n", which keeps empty
    // meaning unknown. For example, ToolUsage("dump") gives "usage:\n  dump FILE\n      The whole
    // content..." and ToolUsage("dumps") gives an empty string.
    return usage.isEmpty() ? QString() : QStringLiteral("usage:\n") + usage;
}
