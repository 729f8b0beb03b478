#pragma once

#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/CToolRegistry.h"
#include "app/frmMain.h"
#include "app/help/WebLinks.h"
#include "exercises/ExerciseCatalogue.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <memory>

// Records the key presses that reach a window: their characters and their key codes.
class KeyRecorder : public QObject {
public:
    QString typed;
    QList<int> keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            typed += static_cast<QKeyEvent*>(event)->text();
            keys << static_cast<QKeyEvent*>(event)->key();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A main window in a known language and profile, with the web opener and every registry
// under the test's control.
class MainFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        SetLangSource([this] { return lang; });
        LoadAppTitle();
        profile = std::make_shared<CUserProf>();
        profile->setEditOpts(false);
        RunState().SetCurrentUserProf(profile);
        SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return kOpenOk;
        });
        main = std::make_unique<frmMain>();
    }

    void TearDown() override
    {
        main.reset();
        for (int type = TestTypes::First; type <= TestTypes::Last; ++type)
            ExerciseRegistry().Unregister(type);
        for (ToolKind tool : {ToolKind::Interval, ToolKind::Scale, ToolKind::Chord})
            ToolRegistry().Unregister(tool);
        RunState().SetCurrentUserProf(nullptr);
        SetUrlOpener(nullptr);
        SetLangSource(nullptr);
    }

    QAction* entry(const char* name) const { return main->Menus()->Entry(QLatin1String(name)); }

    // A child window of the MDI area, shown, under its own name.
    QWidget* addChild(const QString& name)
    {
        auto* window = new QWidget;
        window->setObjectName(name);
        window->setWindowTitle(name);
        window->resize(300, 120);
        main->mdiArea()->addSubWindow(window)->show();
        return window;
    }

    // An exercise window whose cmdClose records itself and ends the exercise.
    QWidget* startFakeExercise(const QString& name, QStringList* log)
    {
        QWidget* window = addChild(name);
        auto* close = new QPushButton(window);
        close->setObjectName(QStringLiteral("cmdClose"));
        QObject::connect(close, &QPushButton::clicked, window, [this, window, log, name] {
            if (log)
                *log << QStringLiteral("close ") + name;
            main->NotifyEndTest();
            window->parentWidget()->close();
        });
        main->NotifyStartTest(window);
        return window;
    }

    int lang = Lang::English;
    std::shared_ptr<CUserProf> profile;
    QStringList opened;
    std::unique_ptr<frmMain> main;
};
