#pragma once

#include "exercises/protocol/ExerciseStarter.h"

#include <QObject>

#include <functional>
#include <map>

struct CatalogueEntry;

// What the main window hands an exercise type's starter.
struct ExerciseStart {
    int testType = 0;
    // The type for option windows that serve several types (3..8, 11..28), -1 otherwise.
    int windowType = -1;
    // The type's catalogue row: its option and exercise window names.
    const CatalogueEntry* entry = nullptr;
    bool fromNavigator = false;
};

// Starts one exercise of its type: loads the options window, shows it when the profile wants
// the options first, and opens the exercise window. May throw; the caller reports it.
using ExerciseFactory = std::function<void(const ExerciseStart&)>;

// One starter per exercise type. Menu entries, navigator leaves and the toolbar offer a type
// only while it has a starter here, so families join by registering.
class CExerciseRegistry : public QObject {
    Q_OBJECT
public:
    // Replaces any starter of the type; numbers outside 1..28 and empty starters are ignored.
    void Register(int testType, ExerciseFactory factory);
    void Unregister(int testType);
    bool Has(int testType) const;
    // An empty function when the type has none.
    ExerciseFactory Factory(int testType) const;

    // The maker of the type's options window, which the options dialog opens on its own.
    void RegisterOptions(int testType, OptionsWindowMaker maker);
    // An empty function when the type has none.
    OptionsWindowMaker Options(int testType) const;

signals:
    void Changed();

private:
    std::map<int, ExerciseFactory> m_factories;
    std::map<int, OptionsWindowMaker> m_options;
};

// The run's registry.
CExerciseRegistry& ExerciseRegistry();
void RegisterExercise(int testType, ExerciseFactory factory);

// The type argument of the starting routine: the type itself for types 3..8 and 11..28,
// whose windows serve several types or load libraries, -1 for every other type.
int WindowTypeArgument(int testType);
