/*
 * Maps each construction tool to the factory that builds its window, in one function-local static
 * instance. Register emits Changed for any non-empty factory. Unregister emits it only when a
 * factory was actually removed.
 */
#include "app/CToolRegistry.h"

void CToolRegistry::Register(ToolKind tool, ToolFactory factory)
{
    if (!factory)
        return;
    m_factories[tool] = std::move(factory);
    emit Changed();
}

void CToolRegistry::Unregister(ToolKind tool)
{
    if (m_factories.erase(tool) > 0)
        emit Changed();
}

bool CToolRegistry::Has(ToolKind tool) const
{
    return m_factories.count(tool) > 0;
}

ToolFactory CToolRegistry::Factory(ToolKind tool) const
{
    const auto it = m_factories.find(tool);
    return it == m_factories.end() ? ToolFactory() : it->second;
}

CToolRegistry& ToolRegistry()
{
    static CToolRegistry registry;
    return registry;
}

void RegisterTool(ToolKind tool, ToolFactory factory)
{
    ToolRegistry().Register(tool, std::move(factory));
}
