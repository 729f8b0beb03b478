/*
 * Keeps two maps keyed by exercise type in one function-local static instance: one holds starters
 * and the other holds options-window makers. Register always emits Changed after it stores a
 * starter, and Unregister emits it only when it removes one. Changes to option makers emit
 * nothing.
 */
#include "app/CExerciseRegistry.h"

#include "exercises/ExerciseCatalogue.h"

void CExerciseRegistry::Register(int testType, ExerciseFactory factory)
{
    if (!IsTestType(testType) || !factory)
        return;
    m_factories[testType] = std::move(factory);
    emit Changed();
}

void CExerciseRegistry::Unregister(int testType)
{
    // erase returns the number of entries removed, so unregistering a type that has no starter
    // emits nothing.
    if (m_factories.erase(testType) > 0)
        emit Changed();
}

bool CExerciseRegistry::Has(int testType) const
{
    return m_factories.count(testType) > 0;
}

ExerciseFactory CExerciseRegistry::Factory(int testType) const
{
    const auto it = m_factories.find(testType);
    // The starter is returned by value, so a later Register for the same type does not change a
    // function the caller already holds.
    return it == m_factories.end() ? ExerciseFactory() : it->second;
}

void CExerciseRegistry::RegisterOptions(int testType, OptionsWindowMaker maker)
{
    if (IsTestType(testType) && maker)
        m_options[testType] = std::move(maker);
}

OptionsWindowMaker CExerciseRegistry::Options(int testType) const
{
    const auto it = m_options.find(testType);
    return it == m_options.end() ? OptionsWindowMaker() : it->second;
}

CExerciseRegistry& ExerciseRegistry()
{
    // This instance is created on the first call, and every caller after that gets the same one.
    static CExerciseRegistry registry;
    return registry;
}

void RegisterExercise(int testType, ExerciseFactory factory)
{
    ExerciseRegistry().Register(testType, std::move(factory));
}

int WindowTypeArgument(int testType)
{
    return TypeWrittenAfterLoading(testType) ? testType : -1;
}
