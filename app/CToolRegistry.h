#pragma once

#include "app/MainMenuTable.h"

#include <QObject>

#include <functional>
#include <map>

class QWidget;

// Creates a construction tool window under parent; the main window shows it.
using ToolFactory = std::function<QWidget*(QWidget* parent)>;

// One factory per construction tool; the Learn entries offer a tool only while it has one.
class CToolRegistry : public QObject {
    Q_OBJECT
public:
    // Replaces any factory of the tool; an empty factory is ignored.
    void Register(ToolKind tool, ToolFactory factory);
    void Unregister(ToolKind tool);
    bool Has(ToolKind tool) const;
    ToolFactory Factory(ToolKind tool) const;

signals:
    void Changed();

private:
    std::map<ToolKind, ToolFactory> m_factories;
};

CToolRegistry& ToolRegistry();
void RegisterTool(ToolKind tool, ToolFactory factory);
