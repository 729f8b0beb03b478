/*
 * Defines the subsystem categories under the aurilo prefix; a rule such as
 * "aurilo.store.debug=true" turns one of them on.
 */
#include "base/LogCategories.h"

Q_LOGGING_CATEGORY(lcText, "aurilo.text")
Q_LOGGING_CATEGORY(lcTheory, "aurilo.theory")
Q_LOGGING_CATEGORY(lcGenerate, "aurilo.generate")
Q_LOGGING_CATEGORY(lcNotation, "aurilo.notation")
Q_LOGGING_CATEGORY(lcMidi, "aurilo.midi")
Q_LOGGING_CATEGORY(lcStore, "aurilo.store")
Q_LOGGING_CATEGORY(lcScore, "aurilo.score")
Q_LOGGING_CATEGORY(lcExercises, "aurilo.exercises")
Q_LOGGING_CATEGORY(lcApp, "aurilo.app")
