#pragma once

#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPointer>

// Options windows of TOptions opened over a private store, in English; windows that serve
// several types get their type written after loading.
template <class TOptions> class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        setLanguage(Lang::English);
        LoadAppTitle();
    }
    void TearDown() override
    {
        for (auto& w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLangSource(nullptr);
    }
    void setLanguage(int lang)
    {
        language = lang;
        SetLangSource([this] { return language; });
    }
    TOptions& open(int type = -1)
    {
        auto* w = new TOptions;
        w->setOptionsStore(&store);
        w->Load();
        if (type != -1)
            w->setTestType(type);
        windows << w;
        return *w;
    }
    template <class T> static T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QWidget& w, const char* name) { child<QAbstractButton>(w, name)->click(); }
    static QString levelLabel(QWidget& w) { return child<QLabel>(w, "lblLevelVal")->text(); }
    // A record of type written straight into the store, as an older or foreign profile holds it.
    void storeRecord(int type, const QList<qint32>& values)
    {
        COptionsWriter writer(StoredOptions::Key(type));
        for (const qint32 v : values)
            writer.AddLong(v);
        StoredOptions::Replace(store, writer.Record());
    }
    // The stored record of type, item by item.
    QList<qint32> storedItems(int type) const
    {
        QList<qint32> items;
        if (const auto record = StoredOptions::Find(store, StoredOptions::Key(type)))
            for (qint16 i = 1; i <= record->Count(); ++i)
                items << record->Item(i).lVal();
        return items;
    }

    int language = Lang::English;
    CAllExeOpts store;
    QList<QPointer<TOptions>> windows;
};
