#pragma once

#include <QLoggingCategory>

// One category per subsystem, so a user or a test can turn each on or off
// (QT_LOGGING_RULES="aurilo.midi.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcText)
Q_DECLARE_LOGGING_CATEGORY(lcTheory)
Q_DECLARE_LOGGING_CATEGORY(lcGenerate)
Q_DECLARE_LOGGING_CATEGORY(lcNotation)
Q_DECLARE_LOGGING_CATEGORY(lcMidi)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcScore)
Q_DECLARE_LOGGING_CATEGORY(lcExercises)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
